// Nuclear strikes: a Nuclear Silo trains its missile and keeps it; a ghost told to strike a spot walks
// until the spot is within its sight, and its player's first armed silo launches. Every other player
// hears of the launch, with the spot, at once. The ghost stands painting the spot while the missile
// flies; if the ghost dies, is locked down or is given another order meanwhile, the missile is lost.
// Otherwise it lands after the flight time and hurts every unit around the spot, friend or foe, on
// the ground or in the air, by the game's nuclear damage in its three splash bands.
#include <algorithm>
#include <utility>
#include <vector>

#include "host/rules/Activities.h"
#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// The nuclear damage against a unit before its armour and size: the type's, not what is left of it.
int nuclearDamage(BWAPI::UnitType type) {
  const int share = (type.maxHitPoints() + type.maxShields()) * kFixedOne * kNukeShareNumerator / kNukeShareDenominator;
  return std::max(kNukeLeastDamage * kFixedOne, share);
}

void detonate(World& world, BWAPI::Position spot) {
  const BWAPI::WeaponType weapon = BWAPI::WeaponTypes::Nuclear_Strike;
  std::vector<std::pair<HostUnit*, int>> victims;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (unit->isLoaded() || type.isInvincible() || type.isSpell()) continue;
    const int divisor = splashDivisor(weapon, distanceToBox(spot, *unit), unit->isBurrowed());
    if (divisor > 0) victims.emplace_back(unit, divisor);
  }
  for (const auto& [unit, divisor] : victims)
    dealDamage(world, nullptr, *unit, nuclearDamage(unit->getType()) / divisor, weapon);
}

void endStrike(World& world, HostUnit& ghost) {
  combatState(world, ghost).nukeLandsAt = -1;
  halt(world, ghost);
  ghost.setActivity(Activity::Idle);
  ghost.setOrderTech(BWAPI::TechTypes::None);
}

// The silo's missile leaves; the players who did not launch it hear where it will fall.
void launchFrom(World& world, HostUnit& silo, HostUnit& ghost, BWAPI::Position spot) {
  unitState(world, silo).nukeArmed = false;
  releaseSupply(world, silo);
  combatState(world, ghost).nukeLandsAt = world.frame() + kNukeFlightFrames;
  if (world.viewer() != ghost.owner()) world.queueEvent({.kind = EventKind::NukeDetect, .position = spot});
}

}  // namespace

bool siloHasNuke(const World& world, const HostUnit& silo) {
  const UnitState* state = findUnitState(world, silo);
  return state != nullptr && state->nukeArmed && silo.alive();
}

int nukeLandingFrame(const World& world, const HostUnit& ghost) {
  // A ghost that was given another order has let its missile go.
  if (!ghost.alive() || ghost.activity() != Activity::CastAtPosition ||
      ghost.orderTech() != BWAPI::TechTypes::Nuclear_Strike)
    return -1;
  const CombatUnitState* state = findCombatState(world, ghost);
  return state != nullptr ? state->nukeLandsAt : -1;
}

HostUnit* armedSilo(const World& world, const HostPlayer& player) {
  for (BWAPI::Unit* handle : player.ownUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (unit->getType() == BWAPI::UnitTypes::Terran_Nuclear_Silo && siloHasNuke(world, *unit)) return unit;
  }
  return nullptr;
}

void armSilo(World& world, HostUnit& silo) { unitState(world, silo).nukeArmed = true; }

void stepNuclearStrike(World& world, HostUnit& ghost) {
  const BWAPI::Position spot = ghost.orderPosition();
  const int landsAt = combatState(world, ghost).nukeLandsAt;
  if (landsAt >= 0) {
    if (world.frame() < landsAt) return;  // still painting
    detonate(world, spot);
    if (ghost.alive()) endStrike(world, ghost);
    return;
  }
  const MoveStatus status = approachPosition(world, ghost, spot, ghost.getType().sightRange());
  if (status == MoveStatus::Unreachable) return endStrike(world, ghost);
  if (status == MoveStatus::Moving) return;
  halt(world, ghost);
  HostUnit* silo = armedSilo(world, *ghost.owner());
  if (silo == nullptr) return endStrike(world, ghost);  // another ghost took the last missile
  launchFrom(world, *silo, ghost, spot);
}

}  // namespace host::rules
