// Gas: a worker goes into its player's completed refinery (one worker inside at a time, the others
// wait at the door), spends the harvest time inside, and carries 8 gas (2 once the geyser is dry) to
// the nearest completed resource depot.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool occupiedByOther(World& world, const HostUnit& refinery, const HostUnit& worker) {
  const HostUnit* user = unitState(world, refinery).resourceUser;
  return user != nullptr && user != &worker && user->alive() && user->orderTarget() == &refinery &&
         user->activity() == Activity::HarvestingGas;
}

void becomeIdle(World& world, HostUnit& worker) {
  halt(world, worker);
  worker.setActivity(Activity::Idle);
}

void finishHarvest(World& world, HostUnit& worker, HostUnit& refinery) {
  const int left = refinery.getResources();
  const int amount = left >= kGasPerTrip ? kGasPerTrip : kDepletedGasPerTrip;
  refinery.setResources(std::max(0, left - amount));
  unitState(world, refinery).resourceUser = nullptr;
  worker.setCarried(0, amount);
  if (!returnCargo(world, worker)) becomeIdle(world, worker);
}

}  // namespace

bool startGas(World& world, HostUnit& worker, HostUnit& refinery) {
  if (!worker.isCompleted() || !refinery.isCompleted() || refinery.owner() != worker.owner()) return false;
  halt(world, worker);
  unitState(world, worker).gatherTarget = &refinery;
  if (worker.carriedGas() > 0 && returnCargo(world, worker)) return true;
  worker.setActivity(Activity::MoveToGas, &refinery, refinery.getPosition());
  return true;
}

void stepGas(World& world, HostUnit& worker) {
  HostUnit* refinery = worker.orderTarget();
  if (refinery == nullptr || !refinery->alive() || !refinery->getType().isRefinery())
    return becomeIdle(world, worker);
  UnitState& state = unitState(world, worker);
  if (worker.activity() == Activity::MoveToGas) {
    if (approachUnit(world, worker, *refinery, kGatherReach) != MoveStatus::Arrived) return;
    if (occupiedByOther(world, *refinery, worker)) {
      worker.setMoving(false);  // waits at the door
      return;
    }
    unitState(world, *refinery).resourceUser = &worker;
    state.timer = kGasHarvestFrames;
    worker.setActivity(Activity::HarvestingGas, refinery, refinery->getPosition());
    return;
  }
  if (worker.activity() == Activity::HarvestingGas && --state.timer <= 0) finishHarvest(world, worker, *refinery);
}

}  // namespace host::rules
