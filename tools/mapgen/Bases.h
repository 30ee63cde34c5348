#pragma once
// Bases: where a resource depot goes and how its minerals and geyser lie around it.
#include <vector>

#include "Canvas.h"

namespace mapgen {

// A base in player 0's frame: the depot's top-left tile, the side its mineral line lies on, the
// side of its geyser (at right angles to the minerals), and the number of mineral fields.
struct BasePlan {
  BWAPI::TilePosition depot;
  Dir minerals;
  Dir geyser;
  int fields;  // 8 or 9
  bool start;
};

// A base on the map, for one player.
struct Base {
  BWAPI::TilePosition depot;
  std::vector<host::NeutralUnit> resources;  // minerals first, then the geyser
  bool start;
};

// The resources of a depot at `depot`: minerals (1500 each) in a staggered line on side `minerals`,
// 3 tiles clear of the depot sideways or 4 above and below, which puts them 6 to 8 tiles from its
// centre; the geyser (5000) on side `geyser`, moved along away from the minerals.
std::vector<host::NeutralUnit> layResources(BWAPI::TilePosition depot, Dir minerals, Dir geyser, int fields);

// Places every player's copy of each plan on the canvas: checks that the depot and resources sit on
// flat, buildable ground of one level (a layout bug throws std::logic_error) and locks the base.
std::vector<Base> placeBases(Canvas& canvas, const std::vector<BasePlan>& plans);

}  // namespace mapgen
