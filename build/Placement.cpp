#include "build/Placement.h"

#include "build/BuildManager.h"

std::unique_ptr<BWAPI::TilePosition> findEdgeDepotTile() { return nullptr; }
bool fitsHomeRegion(BWAPI::TilePosition, BWAPI::UnitType) { return false; }
bool hasSideClearance(BWAPI::UnitType, BWAPI::TilePosition) { return false; }
std::unique_ptr<BWAPI::TilePosition> BuildManager::findBuildTile(BWAPI::UnitType) { return nullptr; }
