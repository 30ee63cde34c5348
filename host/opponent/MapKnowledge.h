#pragma once
// What every player knows of the map before the first frame: the start locations and where the
// resources lie. From the map's mineral fields and geysers it finds the base sites: a cluster of
// resources and the tile where a resource depot best serves them.
#include <vector>

#include <BWAPI/Position.h>

#include "host/world/World.h"

namespace host::opponent {

struct BaseSite {
  BWAPI::TilePosition depotTile;     // top-left tile of the 4 x 3 depot
  BWAPI::Position centre;            // the depot's centre
  std::vector<HostUnit*> minerals;   // the cluster's mineral fields (handles stay valid when mined out)
  std::vector<HostUnit*> geysers;
  int startIndex = -1;               // index in the map's start locations, -1 for an expansion
};

class MapKnowledge {
 public:
  MapKnowledge(World& world, const HostPlayer& me);

  const std::vector<BaseSite>& bases() const { return bases_; }
  int homeBase() const { return home_; }  // index in bases(), -1 when the player has no start
  // Base indexes, nearest to home first (home itself first).
  const std::vector<int>& byDistanceFromHome() const { return byDistance_; }
  // The other players' possible start locations, as depot centres.
  const std::vector<BWAPI::Position>& otherStarts() const { return otherStarts_; }
  // The base whose depot tile is this one, or -1.
  int baseAt(BWAPI::TilePosition depotTile) const;
  // The base nearest to a position (by its depot centre), or -1 when the map has none.
  int nearestBase(BWAPI::Position position) const;

 private:
  std::vector<BaseSite> bases_;
  std::vector<int> byDistance_;
  std::vector<BWAPI::Position> otherStarts_;
  int home_ = -1;
};

BWAPI::Position centreOf(BWAPI::TilePosition tile, BWAPI::UnitType type);

}  // namespace host::opponent
