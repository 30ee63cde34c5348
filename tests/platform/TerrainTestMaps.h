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

}  // namespace terrain_test
