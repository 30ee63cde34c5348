/*
 * Both lookups go through firstOwnUnit, so they share its order and return null when there is no
 * own player.
 */
#include "build/Lookups.h"

BWAPI::Unit* findFreeWorker() {
  return firstOwnUnit([](BWAPI::Unit* unit) {
    return unit->exists() && unit->getType().isWorker() && !unit->isConstructing();
  });
}

BWAPI::Unit* findOwnUnit(int unitTypeId) {
  return firstOwnUnit([unitTypeId](BWAPI::Unit* unit) { return unit->getType().getID() == unitTypeId; });
}
