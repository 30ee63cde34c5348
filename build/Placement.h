#pragma once
#include <memory>

#include <BWAPI.h>

// A Supply Depot tile in the band along the map edge nearest home, or null.
std::unique_ptr<BWAPI::TilePosition> findEdgeDepotTile();
// Whether every footprint tile's top-left corner lies inside the home region's polygon.
bool fitsHomeRegion(BWAPI::TilePosition tile, BWAPI::UnitType type);
// Whether the two columns on each side of the footprint are free of buildings (and, on the right,
// on the map and buildable).
bool hasSideClearance(BWAPI::UnitType type, BWAPI::TilePosition tile);
