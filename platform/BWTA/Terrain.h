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
  bool isWalkableTile(BWAPI::TilePosition tile) const;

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
  std::vector<unsigned char> walkableTile_;  // y * width + x
};

}  // namespace BWTA
