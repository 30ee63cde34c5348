#pragma once
// Step 5 of the analysis: from walk tiles to build tiles. A build tile is walkable when all 16 of
// its walk tiles are, so that whatever steps on walkable build tiles (paths, ground distances)
// crosses walkable ground only. Its region is the region of most of its four central walk tiles (or,
// failing those, of most of its 16); a walkable build tile left without a region that way takes
// the region of the nearest walkable build tile that has one (eight ways, no cut corners).
#include <cstdint>
#include <vector>

#include "BWTA/MapInput.h"
#include "BWTA/Watershed.h"

namespace BWTA {

struct TileGrid {
  std::vector<std::uint8_t> walkable;  // per build tile, 0/1, y * width + x
  std::vector<int> region;             // per build tile, region label or 0
};

// walk: the walk grid at the map's size (0/1).
TileGrid buildTileGrid(const MapInput& input, const std::vector<std::uint8_t>& walk, const WalkRegions& regions);

}  // namespace BWTA
