#pragma once
// Step 3 of the analysis: chokepoints. Wherever two regions touch, the border between them is cut
// into passages (border walk tiles close to each other form one passage); each passage becomes a
// chokepoint centred on its walk tile of highest clearance, with its two sides on the walls: the
// nearest wall, and the nearest wall roughly opposite it. Slits narrower than
// tuning::kMinChokeWidth are no chokepoints.
#include <cstdint>
#include <vector>

#include "BWAPI/Position.h"
#include "BWTA/Clearance.h"
#include "BWTA/Watershed.h"

namespace BWTA {

struct ChokeSite {
  int first = 0;   // region label, the smaller
  int second = 0;  // region label, the larger
  int centreCell = 0;  // walk tile (y * width + x) of the passage's highest clearance
  BWAPI::Position side1;  // pixels, on the nearest wall
  BWAPI::Position side2;  // pixels, on the wall opposite
};

// In order of region pair, then of the passage's first border walk tile.
// The centre is taken among the walkable border tiles (walkable: the walk grid, 0/1), when there are any.
std::vector<ChokeSite> findChokepoints(const WalkRegions& regions, const ClearanceMap& clearance,
                                       const std::vector<std::uint8_t>& walkable);

}  // namespace BWTA
