#include "build/Lookups.h"

BWAPI::Unit* findFreeWorker() { return nullptr; }
BWAPI::Unit* findOwnUnit(int) { return nullptr; }
