#pragma once
#include <BWAPI.h>

// Sends the worker to the mineral field nearest to any own Command Center.
void gatherMinerals(BWAPI::Unit* worker);
// Sends the worker to an own Refinery, preferring one that still holds gas.
void gatherGas(BWAPI::Unit* worker);
