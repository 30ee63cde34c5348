#pragma once
#include <BWAPI.h>

// The first own worker that exists and is not constructing, or null.
BWAPI::Unit* findFreeWorker();
// The first own unit of the type id (no test of existence, completion or state), or null.
BWAPI::Unit* findOwnUnit(int unitTypeId);
