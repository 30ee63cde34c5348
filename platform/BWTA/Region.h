#pragma once
#include <set>
#include <utility>

#include "BWAPI/Position.h"
#include "BWTA/Polygon.h"

namespace BWTA {

class Chokepoint;
class BaseLocation;
class Region;

// Terrain objects are numbered in creation order; their sets iterate in that order.
template <class T>
struct ByCreation {
  bool operator()(const T* a, const T* b) const { return a->getID() < b->getID(); }
};
using RegionSet = std::set<Region*, ByCreation<Region>>;
using ChokepointSet = std::set<Chokepoint*, ByCreation<Chokepoint>>;
using BaseLocationSet = std::set<BaseLocation*, ByCreation<BaseLocation>>;

// A connected area of walkable ground bounded by walls and chokepoints.
class Region {
 public:
  Region(int id, Polygon polygon, BWAPI::Position center)
      : id_(id), polygon_(std::move(polygon)), center_(center) {}

  int getID() const { return id_; }
  const Polygon& getPolygon() const { return polygon_; }
  const BWAPI::Position& getCenter() const { return center_; }
  const ChokepointSet& getChokepoints() const { return chokepoints_; }
  const BaseLocationSet& getBaseLocations() const { return baseLocations_; }
  // Every region reachable from this one over ground, this one included.
  const RegionSet& getReachableRegions() const { return reachable_; }
  bool isReachable(Region* other) const { return reachable_.count(other) != 0; }

  // Building the terrain (the analysis, or a test that lays out regions by hand).
  void addChokepoint(Chokepoint* chokepoint) { chokepoints_.insert(chokepoint); }
  void addBaseLocation(BaseLocation* base) { baseLocations_.insert(base); }
  void addReachableRegion(Region* region) { reachable_.insert(region); }

 private:
  int id_;
  Polygon polygon_;
  BWAPI::Position center_;
  ChokepointSet chokepoints_;
  BaseLocationSet baseLocations_;
  RegionSet reachable_;
};

}  // namespace BWTA
