#pragma once
// The result of one terrain analysis: every region, chokepoint and base location, owned here, and
// the lookups the queries need. The analysis builds one; a test may build one by hand.
#include <memory>
#include <vector>

#include "BWAPI/Position.h"
#include "BWTA/BaseLocation.h"
#include "BWTA/Chokepoint.h"
#include "BWTA/Region.h"

namespace BWTA {

class Terrain {
 public:
  Terrain(int widthTiles, int heightTiles);

  int width() const { return width_; }    // tiles
  int height() const { return height_; }  // tiles

  Region* addRegion(Polygon polygon, BWAPI::Position center);
  // Also files the chokepoint under both regions.
  Chokepoint* addChokepoint(Region* first, Region* second, BWAPI::Position side1, BWAPI::Position side2);
  // Also files the base under its region (when it has one).
  BaseLocation* addBaseLocation(BWAPI::TilePosition tile, Region* region, bool isStartLocation);
  // The region at each build tile, or null (unwalkable or not part of any region).
  void setRegionAt(BWAPI::TilePosition tile, Region* region);
  // Recomputes every region's reachable set from the chokepoints (regions joined by chokepoints).
  void connectReachableRegions();

  const RegionSet& regions() const { return regionSet_; }
  const ChokepointSet& chokepoints() const { return chokepointSet_; }
  const BaseLocationSet& baseLocations() const { return baseSet_; }
  const BaseLocationSet& startLocations() const { return startSet_; }
  Region* regionAt(BWAPI::TilePosition tile) const;  // null off the map

  // Ground distances and paths over walkable build tiles; filled by the analysis (a hand-built
  // terrain gives every tile that has a region as walkable).
  void setWalkableTile(BWAPI::TilePosition tile, bool walkable);
  bool isWalkableTile(BWAPI::TilePosition tile) const {
    if (tile.x < 0 || tile.y < 0 || tile.x >= width_ || tile.y >= height_) return false;
    return walkable_[ringIndex(tile)] != 0;
  }
  // The walkable tiles (1) inside a ring of unwalkable ones (0) around the map, row by row, each
  // row width() + 2 long: the path searches step on it without testing the map's bounds.
  const std::vector<unsigned char>& walkableWithRing() const { return walkable_; }
  // A tile's place in walkableWithRing (the tile may lie in the ring, one step off the map).
  std::size_t ringIndex(BWAPI::TilePosition tile) const {
    return static_cast<std::size_t>((tile.y + 1) * (width_ + 2) + tile.x + 1);
  }

 private:
  int width_;
  int height_;
  std::vector<std::unique_ptr<Region>> regions_;
  std::vector<std::unique_ptr<Chokepoint>> chokepoints_;
  std::vector<std::unique_ptr<BaseLocation>> bases_;
  RegionSet regionSet_;
  ChokepointSet chokepointSet_;
  BaseLocationSet baseSet_;
  BaseLocationSet startSet_;
  std::vector<Region*> regionAt_;     // y * width + x
  std::vector<unsigned char> walkable_;  // see walkableWithRing and ringIndex
};

}  // namespace BWTA
