// Orders: which the game accepts, and the activity each one starts. The frame step then carries the
// activity out (FrameStep.cpp).
#include "host/rules/Abilities.h"
#include "host/rules/Activities.h"
#include "host/rules/CombatRules.h"
#include "host/rules/Movement.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool alive(const HostUnit* unit) { return unit != nullptr && unit->alive(); }

// Addons are left out because they rise by themselves, with no worker building them.
bool isTerranWorkerOnUnfinished(const HostUnit& worker, const HostUnit& target) {
  return worker.getType().isWorker() && worker.getType().getRace() == BWAPI::Races::Terran &&
         target.getType().isBuilding() && !target.getType().isAddon() && !target.isCompleted() &&
         target.owner() == worker.owner() && target.getType().getRace() == BWAPI::Races::Terran;
}

// Picks the first order that fits, in this order: a worker's gathering, resuming or cargo return;
// healing; loading into an own transport; attacking an enemy; else following. A target the owner
// does not know is refused. A worker whose click fits no gathering case falls through to the rest.
bool rightClickUnit(World& world, HostUnit& unit, HostUnit* target) {
  if (!alive(target) || !world.knows(unit.owner(), target)) return false;
  const BWAPI::UnitType type = unit.getType();
  if (type.isWorker()) {
    if (target->getType().isMineralField()) return startMining(world, unit, *target);
    // An unfinished refinery is a building to finish before it is a place to gather.
    if (isTerranWorkerOnUnfinished(unit, *target)) return startResume(world, unit, *target);
    if (target->getType().isRefinery() && target->owner() == unit.owner()) return startGas(world, unit, *target);
    // A worker carrying nothing that right-clicks its own depot falls through and, unless another
    // case takes it, follows the depot.
    if (target->getType().isResourceDepot() && target->owner() == unit.owner() &&
        (unit.carriedMinerals() > 0 || unit.carriedGas() > 0))
      return returnCargo(world, unit);
  }
  // False for a unit that is no medic, or a friend needing nothing, so the click goes on to the
  // cases below.
  if (startHealing(world, unit, *target)) return true;
  if (target->owner() == unit.owner() && target->getType().spaceProvided() > 0 && type.spaceRequired() > 0 &&
      target != &unit)
    return startLoad(world, unit, *target);
  // Units with no owner, such as mineral fields and geysers, are never attacked from a
  // right-click.
  if (target->owner() != nullptr && unit.owner()->isEnemy(target->owner()) && type.canAttack()) {
    unit.setActivity(Activity::AttackUnit, target, target->getPosition());
    unit.setAttackTarget(target);
    return true;
  }
  // A unit that cannot move, is burrowed or clicked itself rejects the order.
  if (!type.canMove() || unit.isBurrowed() || target == &unit) return false;
  unit.setActivity(Activity::Follow, target, target->getPosition());
  return true;
}

bool moveOrder(World& world, HostUnit& unit, Activity activity, BWAPI::Position position) {
  // A burrowed unit has to come up before it can walk.
  if (!unit.getType().canMove() || !unit.isCompleted() || unit.isBurrowed()) return false;
  // Stops the current move before the new one starts; the old attack target is dropped so it is
  // not chased again.
  halt(world, unit);
  unit.setActivity(activity, nullptr, position);
  unit.setAttackTarget(nullptr);
  return true;
}

}  // namespace

// Both prices must be covered; a price of 0 always passes.
bool canPay(const HostPlayer& player, int minerals, int gas) {
  return player.minerals() >= minerals && player.gas() >= gas;
}

// Checks nothing: callers test canPay first, or the stock goes below zero.
void pay(HostPlayer& player, int minerals, int gas) {
  player.setMinerals(player.minerals() - minerals);
  player.setGas(player.gas() - gas);
}

// Busy while unfinished, training, researching, upgrading or building an addon.
bool isBusy(const HostUnit& unit) {
  return !unit.isCompleted() || !unit.trainingQueue().empty() || unit.isResearching() || unit.isUpgrading() ||
         unit.activity() == Activity::BuildingAddon;
}

// A loaded unit takes only Stop, and a locked-down unit takes no order at all; the switch then
// hands each kind to its starter, which gives the result.
bool applyCommand(World& world, HostUnit& unit, const Command& command) {
  const BWAPI::UnitType type = unit.getType();
  if (unit.isLoaded() && command.kind != OrderKind::Stop) return false;
  if (unit.isLockedDown()) return false;
  switch (command.kind) {
    case OrderKind::Move:
    case OrderKind::RightClickPosition:
      return moveOrder(world, unit, Activity::Move, command.position);
    case OrderKind::AttackMove:
      return moveOrder(world, unit, Activity::AttackMove, command.position);
    case OrderKind::AttackUnit:
      // A unit its player does not see cannot be named as a target.
      if (!type.canAttack() || !alive(command.target) || command.target == &unit ||
          !world.knows(unit.owner(), command.target))
        return false;
      unit.setActivity(Activity::AttackUnit, command.target, command.target->getPosition());
      unit.setAttackTarget(command.target);
      return true;
    case OrderKind::RightClickUnit:
      return rightClickUnit(world, unit, command.target);
    case OrderKind::Build:
      return startBuild(world, unit, command.tile, command.unitType);
    case OrderKind::BuildAddon:
      return startAddon(world, unit, command.unitType);
    case OrderKind::Train:
      return startTraining(world, unit, command.unitType);
    case OrderKind::Research:
      return startResearch(world, unit, command.tech);
    case OrderKind::Upgrade:
      return startUpgrade(world, unit, command.upgrade);
    case OrderKind::Repair:
      return alive(command.target) && startRepair(world, unit, *command.target);
    case OrderKind::Siege:
      return startSiege(world, unit, true);
    case OrderKind::Unsiege:
      return startSiege(world, unit, false);
    case OrderKind::Unburrow:
      return unburrow(world, unit);
    case OrderKind::Load:
      if (!alive(command.target)) return false;
      // A transport told to load a unit calls the unit in; a unit told to load goes in.
      if (type.spaceProvided() > 0) return startLoad(world, *command.target, unit);
      return startLoad(world, unit, *command.target);
    case OrderKind::HoldPosition:
      // Refused only for a type that can neither move nor attack.
      if (!type.canMove() && !type.canAttack()) return false;
      halt(world, unit);
      unit.setActivity(Activity::HoldPosition);
      return true;
    case OrderKind::Stop:
      // A loaded unit is not halted, only set idle with no target.
      if (!unit.isLoaded()) halt(world, unit);
      unit.setActivity(Activity::Idle);
      unit.setAttackTarget(nullptr);
      return true;
    case OrderKind::UseTech:
    case OrderKind::UseTechOnUnit:
    case OrderKind::UseTechAtPosition:
      return useTech(world, unit, command);
  }
  // Reached only for an order kind the switch does not name.
  return false;
}

}  // namespace host::rules
