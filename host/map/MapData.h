#pragma once
// A map as the host loads it: terrain grids, start locations and neutral units (the `.bwmap` format).
#include <string>
#include <vector>

#include <BWAPI/Position.h>

namespace host {

struct NeutralUnit {
  int typeId = 0;            // the game's unit type id
  BWAPI::TilePosition tile;  // top-left build tile of its footprint
  int amount = 0;            // resources (minerals or gas), 0 for other units
};

struct MapData {
  std::string title;  // raw bytes
  int width = 0;      // build tiles
  int height = 0;     // build tiles
  std::vector<BWAPI::TilePosition> startLocations;  // top-left tile of each start depot, map order
  std::vector<NeutralUnit> neutralUnits;            // map order
  std::vector<unsigned char> groundHeight;  // height * width, 0..5, y * width + x
  std::vector<unsigned char> buildable;     // height * width, 0/1
  std::vector<unsigned char> walkable;      // (4 * height) * (4 * width), 0/1, per walk tile

  int walkWidth() const { return width * 4; }
  int walkHeight() const { return height * 4; }
  bool isWalkable(int walkX, int walkY) const {
    return walkX >= 0 && walkY >= 0 && walkX < walkWidth() && walkY < walkHeight() &&
           walkable[static_cast<std::size_t>(walkY * walkWidth() + walkX)] != 0;
  }
  bool isBuildable(int tileX, int tileY) const {
    return tileX >= 0 && tileY >= 0 && tileX < width && tileY < height &&
           buildable[static_cast<std::size_t>(tileY * width + tileX)] != 0;
  }
  int heightAt(int tileX, int tileY) const {
    if (tileX < 0 || tileY < 0 || tileX >= width || tileY >= height) return 0;
    return groundHeight[static_cast<std::size_t>(tileY * width + tileX)];
  }
};

}  // namespace host
