#pragma once
#include <BWAPI.h>

// The first unit of the own player's set (in the host's order) for which `test` holds, or null.
// Every "first own unit that ..." walk of the bot goes through here, so they all share one order.
// Null too when there is no own player (a replay).
template <class Test>
BWAPI::Unit* firstOwnUnit(Test&& test) {
  BWAPI::Player* self = BWAPI::Broodwar->self();
  if (self == nullptr) return nullptr;
  for (BWAPI::Unit* unit : self->getUnits())
    if (test(unit)) return unit;
  return nullptr;
}

// The first own worker that exists and is not constructing, or null. Gathering, moving, repairing
// and scouting workers all qualify.
BWAPI::Unit* findFreeWorker();
// The first own unit of the type id (no test of existence, completion or state), or null.
BWAPI::Unit* findOwnUnit(int unitTypeId);
