// One frame of the world: every living unit, in id order, counts down its timed effects, then its
// production (construction, eggs, larvae, training, research, energy), then carries out its
// activity; then the fights (spells, bullets, attacks, detection); last, the supply of units that
// died this frame is given back.
#include <vector>

#include "host/rules/Activities.h"
#include "host/rules/CombatRules.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

void countDownEffects(HostUnit& unit) {
  StatusEffects& effects = unit.effects();
  for (int* timer : {&effects.stim, &effects.lockdown, &effects.ensnare, &effects.irradiate, &effects.plague,
                     &effects.defensiveMatrix, &effects.healedThisFrame})
    if (*timer > 0) --*timer;
}

bool isEgg(BWAPI::UnitType type) {
  return type == BWAPI::UnitTypes::Zerg_Egg || type == BWAPI::UnitTypes::Zerg_Lurker_Egg;
}

void produce(World& world, HostUnit& unit) {
  const BWAPI::UnitType type = unit.getType();
  if (isEgg(type)) return stepEgg(world, unit);
  if (!unit.isCompleted()) {
    if (type.isBuilding()) stepBuildingProgress(world, unit);
    // A morphing Zerg building keeps growing larvae.
    if (type.producesLarva()) stepLarvae(world, unit);
    return;
  }
  if (type.producesLarva()) stepLarvae(world, unit);
  stepTraining(world, unit);
  stepResearch(world, unit);
  stepEnergy(world, unit);
}

void act(World& world, HostUnit& unit) {
  switch (unit.activity()) {
    case Activity::Move:
    case Activity::AttackMove:
    case Activity::AttackUnit:
    case Activity::Follow:
      return stepMoveOrder(world, unit);
    case Activity::MoveToMinerals:
    case Activity::MiningMinerals:
    case Activity::ReturnMinerals:
    case Activity::ReturnGas:
      return stepMinerals(world, unit);
    case Activity::MoveToGas:
    case Activity::HarvestingGas:
      return stepGas(world, unit);
    case Activity::MoveToBuild:
      return stepMoveToBuild(world, unit);
    case Activity::Constructing:
      return stepConstructing(world, unit);
    case Activity::Repair:
      return stepRepair(world, unit);
    case Activity::Sieging:
    case Activity::Unsieging:
      return stepSiege(world, unit);
    case Activity::Load:
      return stepLoad(world, unit);
    default:
      return;
  }
}

}  // namespace

void advanceFrame(World& world) {
  // A snapshot: units made or killed during the frame do not disturb the walk.
  std::vector<HostUnit*> units;
  units.reserve(world.liveUnits().size());
  for (BWAPI::Unit* handle : world.liveUnits()) units.push_back(static_cast<HostUnit*>(handle));
  for (HostUnit* unit : units) {
    if (!unit->alive()) continue;
    countDownEffects(*unit);
    if (unit->isLoaded()) {
      stepEnergy(world, *unit);  // casters inside a bunker or transport still regain energy
      if (!unit->transport()->alive()) stepTransport(world, *unit->transport());
      continue;
    }
    produce(world, *unit);
    // Locked-down and burrowed units stand still, even in the middle of an order.
    if (unit->alive() && !isDisabled(*unit) && !unit->isBurrowed()) act(world, *unit);
  }
  advanceFightRules(world);
  stepSupply(world);
}

}  // namespace host::rules
