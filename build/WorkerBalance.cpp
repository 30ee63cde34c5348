// The worker balance: keeps a few workers on gas once a Refinery is finished and the rest on
// minerals. It only moves idle workers, gas workers and miners; builders, repairers and the scout
// are left alone.
#include "build/BuildManager.h"
#include "build/Gathering.h"

namespace {

namespace Types = BWAPI::UnitTypes;

// With this many finished SCVs or fewer, every one of them mines minerals.
constexpr int kMineralsOnlyWorkers = 5;
constexpr int kGasWorkers = 4;
// When gas piles up beyond minerals, one worker on gas is enough.
constexpr int kGasWorkersWhenGasRich = 1;

}  // namespace

void BuildManager::balanceWorkers() {
  BWAPI::Player* self = BWAPI::Broodwar->self();
  const int gasTarget = self->gas() > self->minerals() ? kGasWorkersWhenGasRich : kGasWorkers;
  // Counts up only: each gas worker met once the target is passed goes back to minerals.
  int gasCount = 0;
  const bool mineralsOnly = self->completedUnitCount(Types::Terran_SCV) <= kMineralsOnlyWorkers;
  const bool hasRefinery = self->completedUnitCount(Types::Terran_Refinery) > 0;
  for (BWAPI::Unit* worker : self->getUnits()) {
    if (!worker->getType().isWorker()) continue;
    if (mineralsOnly) {
      if (worker->isGatheringGas() || worker->isIdle()) gatherMinerals(worker);
      continue;
    }
    if (worker->isGatheringGas()) ++gasCount;
    if (hasRefinery && gasCount < gasTarget) {
      if (worker->isIdle() || worker->isGatheringMinerals()) {
        ++gasCount;
        gatherGas(worker);
      }
    } else if (worker->isIdle()) {
      gatherMinerals(worker);
    } else if (worker->isGatheringGas() && gasCount > gasTarget) {
      gatherMinerals(worker);
    }
  }
}
