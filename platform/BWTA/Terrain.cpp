/*
 * Builds and owns the result of a terrain analysis: each add method numbers the new object by its
 * creation index, keeps it alive in a vector of unique_ptr, and files a raw pointer in the ordered
 * sets and under its region. Tile lookups use a flat y * width + x array of regions and a walkable
 * grid with a ring of zeros around it, and setRegionAt also marks its tile walkable.
 * connectReachableRegions reads each region's chokepoints, so it belongs after every chokepoint
 * has been added.
 */
#include "BWTA/Terrain.h"

#include <deque>

namespace BWTA {

// The walkable grid is two cells wider and taller than the map: a 4 x 3 map gives 6 x 5 = 30
// cells, and the outer ring stays 0.
Terrain::Terrain(int widthTiles, int heightTiles)
    : width_(widthTiles),
      height_(heightTiles),
      regionAt_(static_cast<std::size_t>(widthTiles) * static_cast<std::size_t>(heightTiles), nullptr),
      walkable_(static_cast<std::size_t>(widthTiles + 2) * static_cast<std::size_t>(heightTiles + 2), 0) {}

Region* Terrain::addRegion(Polygon polygon, BWAPI::Position center) {
  // The ID is the vector index, so IDs run 0, 1, 2 and the ByCreation set iterates like regions_;
  // unique_ptr keeps each Region's address fixed as the vector grows.
  regions_.push_back(std::make_unique<Region>(static_cast<int>(regions_.size()), std::move(polygon), center));
  regionSet_.insert(regions_.back().get());
  return regions_.back().get();
}

Chokepoint* Terrain::addChokepoint(Region* first, Region* second, BWAPI::Position side1, BWAPI::Position side2) {
  chokepoints_.push_back(
      std::make_unique<Chokepoint>(static_cast<int>(chokepoints_.size()), first, second, side1, side2));
  Chokepoint* chokepoint = chokepoints_.back().get();
  chokepointSet_.insert(chokepoint);
  // A null side files the chokepoint under the other region only.
  if (first != nullptr) first->addChokepoint(chokepoint);
  if (second != nullptr) second->addChokepoint(chokepoint);
  return chokepoint;
}

BaseLocation* Terrain::addBaseLocation(BWAPI::TilePosition tile, Region* region, bool isStartLocation) {
  bases_.push_back(std::make_unique<BaseLocation>(static_cast<int>(bases_.size()), tile, region, isStartLocation));
  BaseLocation* base = bases_.back().get();
  baseSet_.insert(base);
  if (isStartLocation) startSet_.insert(base);
  if (region != nullptr) region->addBaseLocation(base);
  return base;
}

void Terrain::setRegionAt(BWAPI::TilePosition tile, Region* region) {
  if (tile.x < 0 || tile.y < 0 || tile.x >= width_ || tile.y >= height_) return;
  regionAt_[static_cast<std::size_t>(tile.y * width_ + tile.x)] = region;
  // Clearing a tile's region to null leaves its walkable flag as it was.
  if (region != nullptr) walkable_[ringIndex(tile)] = 1;
}

Region* Terrain::regionAt(BWAPI::TilePosition tile) const {
  if (tile.x < 0 || tile.y < 0 || tile.x >= width_ || tile.y >= height_) return nullptr;
  return regionAt_[static_cast<std::size_t>(tile.y * width_ + tile.x)];
}

void Terrain::setWalkableTile(BWAPI::TilePosition tile, bool walkable) {
  if (tile.x < 0 || tile.y < 0 || tile.x >= width_ || tile.y >= height_) return;
  walkable_[ringIndex(tile)] = walkable ? 1 : 0;
}

void Terrain::connectReachableRegions() {
  // A breadth-first search across chokepoints from each region in turn; seen starts with the
  // region itself, so it counts as reachable.
  for (const auto& start : regions_) {
    std::deque<Region*> queue{start.get()};
    RegionSet seen{start.get()};
    while (!queue.empty()) {
      Region* region = queue.front();
      queue.pop_front();
      for (Chokepoint* chokepoint : region->getChokepoints()) {
        for (Region* next : {chokepoint->getRegions().first, chokepoint->getRegions().second}) {
          // insert().second is true only the first time a region is met, so each one is queued
          // once.
          if (next != nullptr && seen.insert(next).second) queue.push_back(next);
        }
      }
    }
    // Regions are only added here, never removed from the existing set.
    for (Region* region : seen) start->addReachableRegion(region);
  }
}

}  // namespace BWTA
