// Siege Mode: a tank with the tech researched stops and, after the switch time, changes type
// between tank mode (5) and siege mode (30); the host reports each change as a morph.
#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {

bool startSiege(World& world, HostUnit& tank, bool siege) {
  const BWAPI::UnitType from = siege ? BWAPI::UnitTypes::Terran_Siege_Tank_Tank_Mode : BWAPI::UnitTypes::Terran_Siege_Tank_Siege_Mode;
  if (tank.getType() != from || !tank.isCompleted()) return false;
  if (tank.activity() == Activity::Sieging || tank.activity() == Activity::Unsieging) return false;
  if (!tank.owner()->hasResearched(BWAPI::TechTypes::Tank_Siege_Mode)) return false;
  halt(world, tank);
  tank.setActivity(siege ? Activity::Sieging : Activity::Unsieging);
  tank.setAttackTarget(nullptr);
  unitState(world, tank).timer = kSiegeFrames;
  return true;
}

void stepSiege(World& world, HostUnit& tank) {
  if (--unitState(world, tank).timer > 0) return;
  const bool siege = tank.activity() == Activity::Sieging;
  world.morphUnit(&tank, siege ? BWAPI::UnitTypes::Terran_Siege_Tank_Siege_Mode : BWAPI::UnitTypes::Terran_Siege_Tank_Tank_Mode);
  tank.setActivity(Activity::Idle);
}

}  // namespace host::rules
