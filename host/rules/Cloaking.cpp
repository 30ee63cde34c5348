// Cloaking and burrowing: a Ghost or Wraith with its cloaking researched pays 25 energy to cloak and
// then a little every frame until it decloaks or runs dry; a Zerg ground unit with Burrowing (a
// Lurker needs no research) stops and hides in the ground, and comes up again when told to unburrow.
// Either way only detection shows it.
#include <algorithm>

#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/Movement.h"
#include "host/world/World.h"

namespace host::rules {

bool startCloaking(World& world, HostUnit& unit, BWAPI::TechType tech) {
  const auto users = tech.whatUses();
  if (tech != BWAPI::TechTypes::Personnel_Cloaking && tech != BWAPI::TechTypes::Cloaking_Field) return false;
  if (std::find(users.begin(), users.end(), unit.getType()) == users.end() || unit.isCloaked()) return false;
  if (!unit.owner()->hasResearched(tech) || unit.getEnergy() < tech.energyCost()) return false;
  unit.setEnergy(unit.getEnergy() - tech.energyCost());
  unit.setCloaked(true);
  combatState(world, unit).cloakedBySpell = true;
  return true;
}

void decloak(World& world, HostUnit& unit) {
  CombatUnitState& state = combatState(world, unit);
  if (!state.cloakedBySpell) return;
  state.cloakedBySpell = false;
  unit.setCloaked(false);
}

bool startBurrow(World& world, HostUnit& unit) {
  const BWAPI::UnitType type = unit.getType();
  if (!type.isBurrowable() || unit.isBurrowed() || !unit.isCompleted() || unit.isLoaded()) return false;
  if (type != BWAPI::UnitTypes::Zerg_Lurker && !unit.owner()->hasResearched(BWAPI::TechTypes::Burrowing)) return false;
  halt(world, unit);
  unit.setActivity(Activity::Idle);
  unit.setAttackTarget(nullptr);
  unit.setBurrowed(true);
  return true;
}

bool unburrow(World& world, HostUnit& unit) {
  if (!unit.isBurrowed()) return false;
  halt(world, unit);
  unit.setActivity(Activity::Idle);
  unit.setBurrowed(false);
  unit.setAttackTarget(nullptr);
  return true;
}

}  // namespace host::rules
