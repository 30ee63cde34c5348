// Repair: an SCV mends a damaged mechanical unit or Terran building at the target's construction
// rate (0.9 * max hit points / build time per frame), paying as it goes so that a full repair costs
// about a third of the target's price; it stops when the target is whole or the stock runs out.
#include <algorithm>
#include <cmath>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool repairable(const HostUnit& worker, const HostUnit& target) {
  const BWAPI::UnitType type = target.getType();
  if (&worker == &target || !target.isCompleted() || target.owner() != worker.owner()) return false;
  return type.isMechanical() && (!type.isBuilding() || type.getRace() == BWAPI::Races::Terran);
}

void becomeIdle(World& world, HostUnit& worker) {
  halt(world, worker);
  worker.setActivity(Activity::Idle);
}

}  // namespace

bool startRepair(World& world, HostUnit& worker, HostUnit& target) {
  if (worker.getType() != BWAPI::UnitTypes::Terran_SCV || !worker.isCompleted() || !repairable(worker, target))
    return false;
  halt(world, worker);
  worker.setActivity(Activity::Repair, &target, target.getPosition());
  return true;
}

void stepRepair(World& world, HostUnit& worker) {
  HostUnit* target = worker.orderTarget();
  if (target == nullptr || !target->alive() || target->isLoaded()) return becomeIdle(world, worker);
  const BWAPI::UnitType type = target->getType();
  if (target->getHitPoints() >= type.maxHitPoints() || type.buildTime() <= 0) return becomeIdle(world, worker);
  if (approachUnit(world, worker, *target, kRepairReach) != MoveStatus::Arrived) return;
  // Pay for this frame's hit points before adding them; out of stock, the repair stops.
  UnitState& state = unitState(world, worker);
  const double hitPoints = kConstructionRateFactor * type.maxHitPoints() / type.buildTime();
  const double share = hitPoints / (type.maxHitPoints() * static_cast<double>(kRepairCostDivisor));
  state.repairMinerals += share * type.mineralPrice();
  state.repairGas += share * type.gasPrice();
  HostPlayer& owner = *worker.owner();
  const int minerals = static_cast<int>(state.repairMinerals), gas = static_cast<int>(state.repairGas);
  if (!canPay(owner, minerals, gas)) return becomeIdle(world, worker);
  pay(owner, minerals, gas);
  state.repairMinerals -= minerals, state.repairGas -= gas;
  UnitState& targetState = unitState(world, *target);
  targetState.hitPointFraction += static_cast<int>(std::lround(hitPoints * kFixedOne));
  target->setHitPoints(std::min(type.maxHitPoints(), target->getHitPoints() + targetState.hitPointFraction / kFixedOne));
  targetState.hitPointFraction %= kFixedOne;
  if (target->getHitPoints() >= type.maxHitPoints()) becomeIdle(world, worker);
}

}  // namespace host::rules
