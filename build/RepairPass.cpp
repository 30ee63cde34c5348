// Repairs and resumed buildings: the periodic pass over the own units, and the two repair slots.
#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "squads/Scouting.h"

namespace {

// Repairs wait until the stock is above this, so they never starve the build order.
constexpr int kRepairMineralsAbove = 70;

bool canBeRepaired(BWAPI::UnitType type) { return type.isBuilding() || type.isMechanical(); }

// A worker that may be taken off its current job: not repairing and not building.
BWAPI::Unit* findSpareWorker() {
  return firstOwnUnit([](BWAPI::Unit* unit) {
    return unit->getType().isWorker() && !unit->isRepairing() && !unit->isConstructing();
  });
}

bool isRepairCandidate(BWAPI::Unit* unit, int minerals) {
  const BWAPI::UnitType type = unit->getType();
  return minerals > kRepairMineralsAbove && canBeRepaired(type) && unit->isCompleted() &&
         unit->getHitPoints() < type.maxHitPoints();
}

// Repairs are tied to a living scout; the scout itself is never repaired.
bool scoutAllowsRepairOf(BWAPI::Unit* candidate) {
  return scoutUnit != nullptr && scoutUnit->exists() && scoutUnit->getID() != candidate->getID();
}

void printCannotRepair() { BWAPI::Broodwar->printf("No se puede reparar esa unidad"); }

}  // namespace

void BuildManager::repairAndResume() {
  BWAPI::Player* self = BWAPI::Broodwar->self();
  for (BWAPI::Unit* unit : self->getUnits()) {
    if (!unit->exists()) continue;
    if (isRepairCandidate(unit, self->minerals())) {
      if (scoutAllowsRepairOf(unit)) repairUnit(unit);
      continue;
    }
    if (unit->getType().isBuilding() && !unit->isCompleted() && !unit->isBeingConstructed())
      resumeConstruction(unit);
  }
}

void BuildManager::repairUnit(BWAPI::Unit* target) {
  if (target == nullptr || target->getType() == BWAPI::UnitTypes::Terran_SCV) return;
  // A slot whose worker lives and has finished is reused before a free slot is filled.
  for (BWAPI::Unit* repairer : repairers) {
    if (repairer == nullptr || !repairer->exists() || repairer->isRepairing()) continue;
    if (!canBeRepaired(target->getType()))
      printCannotRepair();
    else if (target->exists())
      repairer->repair(target);
    return;
  }
  if (repairers[0] != nullptr && repairers[1] != nullptr) return;
  if (!canBeRepaired(target->getType()) || !target->exists()) {
    printCannotRepair();
    return;
  }
  BWAPI::Unit* worker = findSpareWorker();
  if (worker == nullptr) return;
  BWAPI::Unit*& freeSlot = repairers[0] == nullptr ? repairers[0] : repairers[1];
  freeSlot = worker;
  worker->repair(target);
}

void BuildManager::resumeConstruction(BWAPI::Unit* building) {
  if (BWAPI::Unit* worker = findSpareWorker()) worker->rightClick(building);
}
