#include "host/rules/Abilities.h"

#include <algorithm>

#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Stim Packs: 10 hit points for about 12 seconds of speed and rate of fire.
constexpr int kStimHitPointCost = 10;
constexpr int kStimFrames = 37 * 8;

bool usable(const HostUnit& unit, BWAPI::TechType tech) {
  const auto users = tech.whatUses();
  if (std::find(users.begin(), users.end(), unit.getType()) == users.end()) return false;
  // Techs nobody researches (Scanner Sweep, Defensive Matrix ...) are known from the start.
  const bool known = tech.whatResearches() == BWAPI::UnitTypes::None || unit.owner()->hasResearched(tech);
  return known && unit.isCompleted() && unit.getEnergy() >= tech.energyCost();
}

}  // namespace

bool useTech(World& world, HostUnit& unit, const Command& command) {
  const BWAPI::TechType tech = command.tech;
  // Burrowing answers to its own rules: a Lurker goes down without the research.
  if (tech == BWAPI::TechTypes::Burrowing) return command.kind == OrderKind::UseTech && startBurrow(world, unit);
  if (!usable(unit, tech)) return false;
  if (tech == BWAPI::TechTypes::Nuclear_Strike) {
    // Only with a missile ready in a silo; a strike on a unit falls where the unit stands now. A
    // ghost already painting a spot lets that missile go.
    if (armedSilo(world, *unit.owner()) == nullptr) return false;
    if (command.kind == OrderKind::UseTechOnUnit && (command.target == nullptr || !command.target->alive()))
      return false;
    if (command.kind == OrderKind::UseTech) return false;
    const BWAPI::Position spot =
        command.kind == OrderKind::UseTechOnUnit ? command.target->getPosition() : command.position;
    combatState(world, unit).nukeLandsAt = -1;
    unit.setActivity(Activity::CastAtPosition, nullptr, spot);
    unit.setOrderTech(tech);
    return true;
  }
  switch (command.kind) {
    case OrderKind::UseTech:
      if (tech == BWAPI::TechTypes::Personnel_Cloaking || tech == BWAPI::TechTypes::Cloaking_Field)
        return startCloaking(world, unit, tech);
      if (tech != BWAPI::TechTypes::Stim_Packs || unit.getHitPoints() <= kStimHitPointCost) return false;
      unit.setHitPoints(unit.getHitPoints() - kStimHitPointCost);
      unit.effects().stim = kStimFrames;
      return true;
    case OrderKind::UseTechOnUnit:
      if (!tech.targetsUnit() || command.target == nullptr || !command.target->alive()) return false;
      unit.setActivity(Activity::CastAtUnit, command.target, command.target->getPosition());
      unit.setOrderTech(tech);
      return true;
    case OrderKind::UseTechAtPosition:
      if (!tech.targetsPosition()) return false;
      unit.setActivity(Activity::CastAtPosition, nullptr, command.position);
      unit.setOrderTech(tech);
      return true;
    default:
      return false;
  }
}

}  // namespace host::rules
