// Mineral gathering: a worker walks to its patch, waits while another worker mines it (or moves to a
// free patch nearby), mines for the mining time, carries 8 minerals to the nearest completed resource
// depot and goes back. A patch serves one worker at a time and vanishes when it runs out.
#include <limits>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Whether someone other than `worker` is mining the patch right now (or has claimed it on arrival).
bool takenByOther(World& world, const HostUnit& patch, const HostUnit& worker) {
  const HostUnit* user = unitState(world, patch).resourceUser;
  return user != nullptr && user != &worker && user->alive() && user->orderTarget() == &patch &&
         (user->activity() == Activity::MiningMinerals || user->activity() == Activity::HarvestingGas);
}

// Whether another worker that left a busy patch for this one is still on its way.
bool reservedByOther(World& world, const HostUnit& patch, const HostUnit& worker) {
  const HostUnit* other = unitState(world, patch).reservedBy;
  return other != nullptr && other != &worker && other->alive() && other->orderTarget() == &patch &&
         other->activity() == Activity::MoveToMinerals;
}

// A patch near `around` that nobody mines and nobody is heading for, nearest first; null if none.
HostUnit* freePatchNear(World& world, const HostUnit& worker, const HostUnit& around) {
  HostUnit* best = nullptr;
  double bestDistance = std::numeric_limits<double>::max();
  for (BWAPI::Unit* handle : world.minerals()) {
    auto* patch = static_cast<HostUnit*>(handle);
    if (patch == &around || !patch->alive()) continue;
    const double distance = edgeDistance(*patch, around);
    if (distance > kMineralSwitchRange || distance >= bestDistance) continue;
    if (takenByOther(world, *patch, worker) || reservedByOther(world, *patch, worker)) continue;
    best = patch, bestDistance = distance;
  }
  return best;
}

HostUnit* nearestPatch(World& world, const HostUnit& worker) {
  HostUnit* best = nullptr;
  double bestDistance = kMineralSwitchRange;
  for (BWAPI::Unit* handle : world.minerals()) {
    auto* patch = static_cast<HostUnit*>(handle);
    const double distance = edgeDistance(*patch, worker);
    if (patch->alive() && distance < bestDistance) best = patch, bestDistance = distance;
  }
  return best;
}

void goMine(World& world, HostUnit& worker, HostUnit& patch) {
  unitState(world, worker).gatherTarget = &patch;
  unitState(world, worker).waiting = false;
  unitState(world, worker).timer = kWorkerOrderDelayFrames;  // spent on arrival, before the patch is taken
  worker.setActivity(Activity::MoveToMinerals, &patch, patch.getPosition());
}

void becomeIdle(World& world, HostUnit& worker) {
  halt(world, worker);
  worker.setActivity(Activity::Idle);
}

void arriveAtPatch(World& world, HostUnit& worker, HostUnit& patch) {
  UnitState& state = unitState(world, worker);
  if (!takenByOther(world, patch, worker)) {
    state.waiting = false;
    state.timer = kMiningFrames;
    unitState(world, patch).resourceUser = &worker;
    worker.setActivity(Activity::MiningMinerals, &patch, patch.getPosition());
    return;
  }
  // A waiting worker looks around for a free patch on arrival and then every few frames.
  const bool look = !state.waiting || (world.frame() + worker.getID()) % kWaitingLookFrames == 0;
  if (HostUnit* other = look ? freePatchNear(world, worker, patch) : nullptr) {
    unitState(world, *other).reservedBy = &worker;
    return goMine(world, worker, *other);
  }
  state.waiting = true;  // stands by the patch until it is free
  worker.setMoving(false);
}

void finishMining(World& world, HostUnit& worker, HostUnit& patch) {
  const int amount = std::min(kMineralsPerTrip, patch.getResources());
  patch.setResources(patch.getResources() - amount);
  unitState(world, patch).resourceUser = nullptr;
  worker.setCarried(amount, 0);
  if (patch.getResources() <= 0) world.killUnit(&patch);
  if (!returnCargo(world, worker)) becomeIdle(world, worker);
}

void deliver(World& world, HostUnit& worker) {
  HostPlayer& owner = *worker.owner();
  owner.setMinerals(owner.minerals() + worker.carriedMinerals());
  owner.setGas(owner.gas() + worker.carriedGas());
  owner.gatheredMinerals += worker.carriedMinerals();
  owner.gatheredGas += worker.carriedGas();
  unitState(world, worker).carriedGas = worker.carriedGas() > 0;
  unitState(world, worker).timer = kWorkerOrderDelayFrames;
  worker.setCarried(0, 0);
}

// After the hand-over: back to the patch or refinery the worker came from, or the nearest patch.
void goBack(World& world, HostUnit& worker) {
  const bool wasGas = unitState(world, worker).carriedGas;
  HostUnit* back = unitState(world, worker).gatherTarget;
  if (back != nullptr && back->alive()) {
    if (wasGas && back->getType().isRefinery()) return (void)startGas(world, worker, *back);
    if (!wasGas && back->getType().isMineralField()) return goMine(world, worker, *back);
  }
  if (!wasGas) {
    if (HostUnit* patch = nearestPatch(world, worker)) return goMine(world, worker, *patch);
  }
  becomeIdle(world, worker);
}

}  // namespace

HostUnit* nearestDepot(World& world, const HostUnit& unit) {
  HostUnit* best = nullptr;
  double bestDistance = std::numeric_limits<double>::max();
  for (BWAPI::Unit* handle : unit.owner()->ownUnits()) {
    auto* depot = static_cast<HostUnit*>(handle);
    if (!worksAsDepot(*depot)) continue;
    const double distance = edgeDistance(*depot, unit);
    if (distance < bestDistance) best = depot, bestDistance = distance;
  }
  (void)world;
  return best;
}

bool returnCargo(World& world, HostUnit& worker) {
  HostUnit* depot = nearestDepot(world, worker);
  if (depot == nullptr || (worker.carriedMinerals() == 0 && worker.carriedGas() == 0)) return false;
  worker.setActivity(worker.carriedGas() > 0 ? Activity::ReturnGas : Activity::ReturnMinerals, depot,
                     depot->getPosition());
  return true;
}

bool startMining(World& world, HostUnit& worker, HostUnit& patch) {
  if (!worker.isCompleted()) return false;
  halt(world, worker);
  unitState(world, worker).gatherTarget = &patch;
  // Cargo in hand goes home first; the worker then comes to this patch.
  if (worker.carriedMinerals() > 0 && returnCargo(world, worker)) return true;
  goMine(world, worker, patch);
  return true;
}

void stepMinerals(World& world, HostUnit& worker) {
  HostUnit* target = worker.orderTarget();
  switch (worker.activity()) {
    case Activity::MoveToMinerals: {
      if (target == nullptr || !target->alive()) {
        HostUnit* patch = nearestPatch(world, worker);
        return patch != nullptr ? goMine(world, worker, *patch) : becomeIdle(world, worker);
      }
      if (approachUnit(world, worker, *target, kGatherReach) != MoveStatus::Arrived) return;
      if (UnitState& state = unitState(world, worker); state.timer > 0) {
        --state.timer;
        return;
      }
      arriveAtPatch(world, worker, *target);
      return;
    }
    case Activity::MiningMinerals: {
      if (target == nullptr || !target->alive()) {
        HostUnit* patch = nearestPatch(world, worker);
        return patch != nullptr ? goMine(world, worker, *patch) : becomeIdle(world, worker);
      }
      if (--unitState(world, worker).timer <= 0) finishMining(world, worker, *target);
      return;
    }
    case Activity::ReturnMinerals:
    case Activity::ReturnGas: {
      if (target == nullptr || !worksAsDepot(*target)) {
        if (!returnCargo(world, worker)) becomeIdle(world, worker);
        return;
      }
      if (worker.carriedMinerals() == 0 && worker.carriedGas() == 0) {
        // Cargo handed over: the worker stands by the depot a moment before it turns back.
        if (--unitState(world, worker).timer <= 0) goBack(world, worker);
        return;
      }
      if (approachUnit(world, worker, *target, kGatherReach) == MoveStatus::Arrived) deliver(world, worker);
      return;
    }
    default:
      return;
  }
}

}  // namespace host::rules
