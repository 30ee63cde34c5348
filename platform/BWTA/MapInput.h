#pragma once
// What the analysis needs of a map, copied out of the game (or built by a test or the host) so that
// the analysis can run on any thread without touching the host.
#include <cstdint>
#include <vector>

#include "BWAPI/Position.h"

namespace BWAPI {
class Unit;
}

namespace BWTA {

// A mineral field or vespene geyser. `unit` is the host's handle, passed through untouched to the
// base location that gets the resource; the analysis never calls it (tests may leave it null).
struct ResourceInput {
  BWAPI::Unit* unit = nullptr;
  int typeId = 0;            // the game's unit type id (176, 177, 178 mineral fields; 188 geyser)
  BWAPI::TilePosition tile;  // top-left build tile of the footprint
  int amount = 0;
};

struct MapInput {
  int width = 0;   // build tiles
  int height = 0;  // build tiles
  std::vector<std::uint8_t> walkable;      // (4 * height) * (4 * width) walk tiles, 0/1, y * w + x
  std::vector<std::uint8_t> buildable;     // height * width build tiles, 0/1
  std::vector<std::uint8_t> groundHeight;  // height * width build tiles, 0..5
  std::vector<BWAPI::TilePosition> startLocations;  // top-left tile of each start depot, map order
  std::vector<ResourceInput> resources;             // map order

  int walkWidth() const { return width * 4; }
  int walkHeight() const { return height * 4; }
  // False off the map and when the grids are smaller than the stated size.
  bool isWalkable(int walkX, int walkY) const {
    if (walkX < 0 || walkY < 0 || walkX >= walkWidth() || walkY >= walkHeight()) return false;
    const auto i = static_cast<std::size_t>(walkY) * static_cast<std::size_t>(walkWidth()) + static_cast<std::size_t>(walkX);
    return i < walkable.size() && walkable[i] != 0;
  }
  bool isBuildable(int tileX, int tileY) const {
    if (tileX < 0 || tileY < 0 || tileX >= width || tileY >= height) return false;
    const auto i = static_cast<std::size_t>(tileY) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tileX);
    return i < buildable.size() && buildable[i] != 0;
  }
};

// Footprint sizes of the resources, in build tiles; zero for types the analysis does not use.
bool isMineralFieldType(int typeId);
bool isGeyserType(int typeId);
int resourceTileWidth(int typeId);
int resourceTileHeight(int typeId);

}  // namespace BWTA
