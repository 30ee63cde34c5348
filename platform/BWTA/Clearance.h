#pragma once
// Step 1 of the analysis: the distance transform. For every walk tile, the exact Euclidean distance
// from its centre to the centre of the nearest unwalkable walk tile, counting the ring of tiles just
// outside the map as unwalkable. Unwalkable tiles have clearance 0.
#include <cstdint>
#include <vector>

namespace BWTA {

struct ClearanceMap {
  int width = 0;   // walk tiles
  int height = 0;  // walk tiles
  std::vector<std::int32_t> squared;  // squared distance, in walk tiles squared; y * width + x

  double at(int index) const;
  double at(int x, int y) const { return at(y * width + x); }
};

// The ground the clearance is measured on: the walk grid with every small obstacle (a patch of
// unwalkable walk tiles that does not touch the map's edge and has fewer than
// tuning::kMinWallCells tiles: a doodad, a rock) counted as open. Walls are cliffs, water and the
// map's edge; a doodad in an open field must not cut the field into regions.
std::vector<std::uint8_t> openGround(const std::vector<std::uint8_t>& walkable, int width, int height);

// walkable: width * height walk tiles, 0/1.
ClearanceMap computeClearance(const std::vector<std::uint8_t>& walkable, int width, int height);

}  // namespace BWTA
