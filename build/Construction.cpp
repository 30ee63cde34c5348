#include "build/Construction.h"

#include "build/BuildManager.h"

void BuildManager::buildAt(const BWAPI::TilePosition&, int) {}
void BuildManager::buildRefinery(const BWAPI::TilePosition*) {}
void buildAddon(int) {}
