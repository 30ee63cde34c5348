#pragma once
// Step 2 of the analysis: regions on the walk grid. Walk tiles are flooded in order of descending
// clearance; every local peak starts a basin, and where two basins meet they are merged unless the
// meeting point is a real constriction. Then tiny pockets are folded into a neighbour and specks
// with no neighbour are dropped.
#include <cstdint>
#include <vector>

#include "BWTA/Clearance.h"

namespace BWTA {

struct WalkRegions {
  int width = 0;   // walk tiles
  int height = 0;  // walk tiles
  // Region of each walk tile: 0 for none, else 1..count. Regions are numbered in the order of their
  // first walk tile (row by row), and each is 4-connected.
  std::vector<std::int32_t> label;
  int count = 0;
  std::vector<int> cells;  // [region] number of walk tiles; index 0 unused
  std::vector<int> peak;   // [region] walk tile of the highest clearance (first in row order on ties)
};

WalkRegions computeRegions(const ClearanceMap& clearance);

}  // namespace BWTA
