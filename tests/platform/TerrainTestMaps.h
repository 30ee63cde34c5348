#pragma once
// Maps for the terrain kit's tests: the five tournament maps (loaded from the shared folder) and
// small grids drawn as text.
#include <string>
#include <vector>

#include <BWTA/MapInput.h>

#include "host/map/MapData.h"

namespace terrain_test {

// The shared map `<name>.bwmap`; fails the calling test (and returns an empty map) when missing.
host::MapData loadSharedMap(const std::string& name);

// The project's own map `<name>.bwmap` (maps/); fails the calling test when missing.
host::MapData loadProjectMap(const std::string& name);

// A reference base of the `.ref` file beside the map.
struct RefBase {
  int x = 0, y = 0;
  bool start = false;
};
std::vector<RefBase> loadRefBases(const std::string& name);

// A map drawn in build tiles: '.' walkable and buildable, '#' unwalkable, 'w' walkable but not
// buildable, 'S' the top-left tile of a start location (walkable, buildable), 'm' a mineral field
// (2 x 1, on walkable ground), 'g' a geyser (4 x 2). Every row has the same length.
BWTA::MapInput drawnMap(const std::vector<std::string>& rows);

// Two starts (host::asciiMap's legend): the lowland's start in the north, and a main on high ground
// in the south-west with a ramp north into the lowland. East of the main, behind a cliff, a pocket
// base whose mineral line backs onto the cliff 8 tiles from the main's depot; a passage through the
// cliff joins main and pocket, and the pocket opens north into the lowland too.
extern const std::vector<std::string> kPocketBaseMap;
// Places in that map: the main's depot, the pocket's first mineral field, the main's ramp.
inline constexpr int kPocketMainDepotX = 10, kPocketMainDepotY = 25;
inline constexpr int kPocketMineralX = 22, kPocketMineralY = 24;
inline constexpr int kPocketRampX = 9, kPocketRampY = 15;

}  // namespace terrain_test
