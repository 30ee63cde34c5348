#include "build/Gathering.h"

void gatherMinerals(BWAPI::Unit*) {}
void gatherGas(BWAPI::Unit*) {}
