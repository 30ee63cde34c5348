#pragma once
#include <vector>

#include "BWAPI/HandleSet.h"
#include "BWAPI/Unit.h"
#include "BWAPI/Position.h"

namespace BWTA {

class Region;

// A place for a resource depot beside a cluster of resources.
class BaseLocation {
 public:
  BaseLocation(int id, BWAPI::TilePosition tile, Region* region, bool isStartLocation)
      : id_(id), tile_(tile), region_(region), isStart_(isStartLocation) {}

  int getID() const { return id_; }
  // Top-left tile of the depot's footprint, and the footprint's centre in pixels (4 x 3 tiles).
  BWAPI::TilePosition getTilePosition() const { return tile_; }
  BWAPI::Position getPosition() const { return {tile_.x * 32 + 64, tile_.y * 32 + 48}; }
  Region* getRegion() const { return region_; }
  // The resources of the base, as the host's units, in the host's order.
  const BWAPI::UnitSet& getMinerals() const { return minerals_; }
  const BWAPI::UnitSet& getGeysers() const { return geysers_; }
  bool isMineralOnly() const { return geysers_.empty(); }
  bool isStartLocation() const { return isStart_; }

  void addMineral(BWAPI::Unit* mineral) { minerals_.insert(mineral); }
  void addGeyser(BWAPI::Unit* geyser) { geysers_.insert(geyser); }
  void setRegion(Region* region) { region_ = region; }

  // The base's resources as indices into the analysed map's resource list (MapInput::resources),
  // in map order; empty for a hand-built base. Unlike the handles, known without a running game.
  const std::vector<int>& getResourceIndices() const { return resourceIndices_; }
  void addResourceIndex(int index) { resourceIndices_.push_back(index); }

 private:
  int id_;
  BWAPI::TilePosition tile_;
  Region* region_;
  bool isStart_;
  BWAPI::UnitSet minerals_;
  BWAPI::UnitSet geysers_;
  std::vector<int> resourceIndices_;
};

}  // namespace BWTA
