#include "build/Gathering.h"

namespace {
namespace Types = BWAPI::UnitTypes;
}  // namespace

void gatherMinerals(BWAPI::Unit* worker) {
  if (worker == nullptr) {
    BWAPI::Broodwar->printf("el worker es null");
    return;
  }
  // The best distance is kept in whole pixels, so a later field must beat the truncated figure:
  // one at 100.4 does not replace one stored at 100.9 (kept as 100).
  BWAPI::Unit* choice = nullptr;
  int bestDistance = 0;
  for (BWAPI::Unit* depot : BWAPI::Broodwar->self()->getUnits()) {
    if (depot->getType() != Types::Terran_Command_Center) continue;
    for (BWAPI::Unit* field : BWAPI::Broodwar->getMinerals()) {
      const double distance = depot->getDistance(field);
      if (choice == nullptr || distance < static_cast<double>(bestDistance)) {
        choice = field;
        bestDistance = static_cast<int>(distance);
      }
    }
  }
  if (choice != nullptr) worker->rightClick(choice);
}

void gatherGas(BWAPI::Unit* worker) {
  // The first Refinery is the fallback; any later one that still holds gas takes over, so the
  // choice ends on the last one with gas after the first.
  BWAPI::Unit* choice = nullptr;
  for (BWAPI::Unit* unit : BWAPI::Broodwar->self()->getUnits()) {
    if (!unit->getType().isRefinery()) continue;
    if (choice == nullptr || unit->getResources() > 0) choice = unit;
  }
  if (choice != nullptr) worker->rightClick(choice);
}
