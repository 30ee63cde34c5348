#pragma once
// Where the bot's buildings go. The ring search for every building the production pass places is
// BuildManager::findBuildTile (BuildManager.h); the Supply Depot's edge search and the two tests
// the searches share are here. All of them run on the game thread.
#include <memory>

#include <BWAPI.h>

// A Supply Depot tile in the band along the map edge nearest the home region's centre, walking away
// from the home entrance: a new tile owned by the caller, or null (before the analysis, without a
// home entrance, a free worker or an own Command Center, or when no line has room).
std::unique_ptr<BWAPI::TilePosition> findEdgeDepotTile();
// Whether every footprint tile's top-left corner lies inside the home region's polygon; false when
// there is no home region.
bool fitsHomeRegion(BWAPI::TilePosition tile, BWAPI::UnitType type);
// Whether the two columns on each side of the footprint are free of buildings (and, on the right,
// on the map and buildable). Column 0 is never examined on the left.
bool hasSideClearance(BWAPI::UnitType type, BWAPI::TilePosition tile);
