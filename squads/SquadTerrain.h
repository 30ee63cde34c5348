#pragma once
// The squad's two terrain questions: where a unit stands, and where a path first leaves a region.
#include <vector>

#include <BWAPI.h>
#include <BWTA.h>

namespace squad_terrain {

// Whether the terrain kit's region of the unit's tile is the region; never for a null region.
inline bool standsIn(BWAPI::Unit* unit, const BWTA::Region* region) {
  return region != nullptr && BWTA::getRegion(unit->getTilePosition()) == region;
}

// The region of the first path tile that lies in a region other than the given one, or null when
// the path never leaves it. Tiles that belong to no region are passed over: the squad's regions,
// once set, must never become null.
inline BWTA::Region* firstRegionAfter(const std::vector<BWAPI::TilePosition>& path, const BWTA::Region* region) {
  for (const BWAPI::TilePosition& tile : path) {
    BWTA::Region* here = BWTA::getRegion(tile);
    if (here != nullptr && here != region) return here;
  }
  return nullptr;
}

inline BWAPI::TilePosition centreTile(const BWTA::Region* region) { return BWAPI::TilePosition(region->getCenter()); }

}  // namespace squad_terrain
