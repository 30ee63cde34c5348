#pragma once
#include <set>
#include <utility>
#include <vector>

#include "BWAPI/Position.h"
#include "BWTA/Chokepoint.h"
#include "BWTA/Polygon.h"

namespace BWTA {

class BaseLocation;
class Region;

// Terrain objects are numbered in creation order; their sets iterate in that order.
template <class T>
struct ByCreation {
  bool operator()(const T* a, const T* b) const { return a->getID() < b->getID(); }
};
using RegionSet = std::set<Region*, ByCreation<Region>>;
using BaseLocationSet = std::set<BaseLocation*, ByCreation<BaseLocation>>;

// Chokepoints in a region's own order (Region::getChokepoints), or in creation order when the set
// belongs to no region (the terrain's set of all chokepoints). A copy of a region's set keeps the
// region's order.
struct ChokepointOrder {
  const Region* region = nullptr;
  bool operator()(const Chokepoint* a, const Chokepoint* b) const;
};
using ChokepointSet = std::set<Chokepoint*, ChokepointOrder>;

// A connected area of walkable ground bounded by walls and chokepoints.
class Region {
 public:
  Region(int id, Polygon polygon, BWAPI::Position center)
      : id_(id), polygon_(std::move(polygon)), center_(center), chokepoints_(ChokepointOrder{this}) {}
  // The chokepoint set orders itself through this region: a region stays where it was made.
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

  int getID() const { return id_; }
  const Polygon& getPolygon() const { return polygon_; }
  const BWAPI::Position& getCenter() const { return center_; }
  // The chokepoints on the region's border, the way out to the rest of the map last. The analysis
  // orders them by ground distance from the chokepoint's centre to the nearest start location
  // outside the region (a region holding a start location) or to the map's centre (any other
  // region, or no start outside): farthest first, no path counting as farthest, equal distances in
  // creation order (BWTA/ChokepointOrder.h). A hand-built region keeps creation order until it is
  // given an order.
  const ChokepointSet& getChokepoints() const { return chokepoints_; }
  const BaseLocationSet& getBaseLocations() const { return baseLocations_; }
  // Every region reachable from this one over ground, this one included.
  const RegionSet& getReachableRegions() const { return reachable_; }
  bool isReachable(Region* other) const { return reachable_.count(other) != 0; }

  // Building the terrain (the analysis, or a test that lays out regions by hand).
  void addChokepoint(Chokepoint* chokepoint) { chokepoints_.insert(chokepoint); }
  void addBaseLocation(BaseLocation* base) { baseLocations_.insert(base); }
  void addReachableRegion(Region* region) { reachable_.insert(region); }
  // The region's chokepoints from now on iterate in this order; any chokepoint not listed follows
  // the listed ones, in creation order.
  void setChokepointOrder(std::vector<const Chokepoint*> order);
  // A chokepoint's place in the region's order (the number listed for one not listed).
  std::size_t chokepointRank(const Chokepoint* chokepoint) const;

 private:
  int id_;
  Polygon polygon_;
  BWAPI::Position center_;
  std::vector<const Chokepoint*> chokepointOrder_;
  ChokepointSet chokepoints_;
  BaseLocationSet baseLocations_;
  RegionSet reachable_;
};

}  // namespace BWTA
