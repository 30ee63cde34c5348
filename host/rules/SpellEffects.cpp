// Timed effects: every 8-frame tick Irradiate burns the organic units around its bearer and Plague eats
// at its bearer (never to death); a spent or expired Defensive Matrix goes; cloaking drains energy
// until it runs out; a Scanner Sweep lives out its time; a Psionic Storm hits what stands in it once
// a tick, never twice in one tick however many storms overlap.
#include <algorithm>
#include <vector>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool isEggOrLarva(BWAPI::UnitType type) {
  return type == BWAPI::UnitTypes::Zerg_Larva || type == BWAPI::UnitTypes::Zerg_Egg ||
         type == BWAPI::UnitTypes::Zerg_Lurker_Egg;
}

void irradiateTick(World& world, HostUnit& bearer) {
  const int damage = BWAPI::WeaponTypes::Irradiate.damageAmount() * kFixedOne / kIrradiateTicks;
  std::vector<HostUnit*> victims;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (unit->isLoaded() || !type.isOrganic() || type.isBuilding() || isEggOrLarva(type)) continue;
    if (unit != &bearer && (unit->isBurrowed() || edgeDistance(bearer, *unit) > kIrradiateReach)) continue;
    victims.push_back(unit);
  }
  for (HostUnit* unit : victims) dealPlainDamage(world, *unit, damage, false);
}

void plagueTick(World& world, HostUnit& bearer) {
  const int damage = BWAPI::WeaponTypes::Plague.damageAmount() * kFixedOne / kPlagueTicks;
  dealPlainDamage(world, bearer, damage, false, damage);
}

// Whether a timer that the frame step counts down just finished a tick.
bool ticks(int timer) { return timer > 0 && timer % kStatusTick == 0; }

void drainCloak(World& world, HostUnit& unit) {
  CombatUnitState& state = combatState(world, unit);
  if (!state.cloakedBySpell) return;
  const int drain = unit.getType() == BWAPI::UnitTypes::Terran_Wraith ? kWraithCloakDrain : kGhostCloakDrain;
  if (!spendEnergy(world, unit, drain)) decloak(world, unit);
}

}  // namespace

void stepSpellEffects(World& world, HostUnit& unit) {
  StatusEffects& effects = unit.effects();
  if (effects.defensiveMatrix <= 0 && effects.defensiveMatrixHitPoints > 0) {
    effects.defensiveMatrixHitPoints = 0;
    combatState(world, unit).matrixFraction = 0;
  }
  drainCloak(world, unit);
  if (unit.getType().isSpell()) {
    CombatUnitState& state = combatState(world, unit);
    if (--state.lifetime <= 0) world.killUnit(&unit);
    return;
  }
  if (ticks(effects.irradiate)) irradiateTick(world, unit);
  if (unit.alive() && ticks(effects.plague)) plagueTick(world, unit);
}

void stepStorm(World& world, HostBullet& storm) {
  if (!ticks(storm.framesLeft)) return;
  const BWAPI::WeaponType weapon = BWAPI::WeaponTypes::Psionic_Storm;
  const int halfSide = weapon.outerSplashRadius();
  const BWAPI::Position centre = storm.targetPosition;
  std::vector<HostUnit*> victims;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (unit->isLoaded() || unit->getType().isBuilding() || unit->getType().isSpell()) continue;
    if (unit->right() <= centre.x - halfSide || unit->left() > centre.x + halfSide ||
        unit->bottom() <= centre.y - halfSide || unit->top() > centre.y + halfSide)
      continue;
    CombatUnitState& state = combatState(world, *unit);
    if (state.stormTickFrame >= 0 && world.frame() - state.stormTickFrame < kStatusTick) continue;
    state.stormTickFrame = world.frame();
    victims.push_back(unit);
  }
  for (HostUnit* unit : victims) dealPlainDamage(world, *unit, weaponDamage(nullptr, weapon), true);
}

}  // namespace host::rules
