#include "BWTA/ChokepointOrder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "BWTA/Paths.h"

namespace BWTA {
namespace {

// The tile with a region nearest the map's middle tile (straight line; row order on ties), or
// {-1, -1} on a map with no region. Searched ring by ring outward from the middle: a tile on ring r
// lies at least r away, so the search ends once the best found is nearer than the ring.
BWAPI::TilePosition mapCentre(const Terrain& terrain) {
  const int mx = terrain.width() / 2, my = terrain.height() / 2;
  std::tuple<long, int, int> best{-1, 0, 0};  // squared distance, y, x
  for (int r = 0; r <= std::max(terrain.width(), terrain.height()); ++r) {
    if (std::get<0>(best) >= 0 && long(r) * r > std::get<0>(best)) break;
    for (int y = my - r; y <= my + r; ++y)
      for (int x = mx - r; x <= mx + r; x += (y == my - r || y == my + r) ? 1 : 2 * r) {
        if (terrain.regionAt({x, y}) == nullptr) continue;
        const std::tuple<long, int, int> found{long(x - mx) * (x - mx) + long(y - my) * (y - my), y, x};
        if (std::get<0>(best) < 0 || found < best) best = found;
      }
  }
  if (std::get<0>(best) < 0) return {-1, -1};
  return {std::get<2>(best), std::get<1>(best)};
}

// Ground distances to a region's targets. Each set of targets is searched once, when a region with
// something to order first asks for it: the map's centre, and the starts outside each start region
// (as most mains have a single chokepoint, few of those are needed).
class Measure {
 public:
  explicit Measure(const Terrain& terrain) : terrain_(terrain), centre_(mapCentre(terrain)) {}

  const GroundDistances& targetsOf(const Region& region) {
    std::set<BWAPI::TilePosition> targets = startsOutside(region);
    // (A terrain with no tile in a region has no target at all: every distance is "no path".)
    if (targets.empty() && centre_.x >= 0) targets = {centre_};
    auto known = searched_.find(targets);
    if (known == searched_.end()) known = searched_.emplace(targets, std::make_unique<GroundDistances>(terrain_, targets)).first;
    return *known->second;
  }

 private:
  // The start tiles outside the region when it holds a start; empty otherwise.
  std::set<BWAPI::TilePosition> startsOutside(const Region& region) const {
    bool holdsStart = false;
    std::set<BWAPI::TilePosition> others;
    for (const BaseLocation* start : terrain_.startLocations()) {
      if (start->getRegion() == &region) holdsStart = true;
      else others.insert(start->getTilePosition());
    }
    return holdsStart ? others : std::set<BWAPI::TilePosition>{};
  }

  const Terrain& terrain_;
  const BWAPI::TilePosition centre_;
  std::map<std::set<BWAPI::TilePosition>, std::unique_ptr<GroundDistances>> searched_;
};

}  // namespace

void orderChokepoints(Terrain& terrain) {
  Measure measure(terrain);
  for (Region* region : terrain.regions()) {
    // One chokepoint has nothing to be ordered against (and most mains have just one).
    if (region->getChokepoints().size() < 2) continue;
    struct Ranked {
      double distance;
      const Chokepoint* chokepoint;
    };
    const GroundDistances& targets = measure.targetsOf(*region);
    std::vector<Ranked> ranked;
    for (const Chokepoint* chokepoint : region->getChokepoints()) {
      const double d = targets.at(BWAPI::TilePosition(chokepoint->getCenter()));
      ranked.push_back({d < 0 ? std::numeric_limits<double>::infinity() : d, chokepoint});
    }
    // Farthest first (infinity first of all), then creation order.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
      return std::make_tuple(-a.distance, a.chokepoint->getID()) < std::make_tuple(-b.distance, b.chokepoint->getID());
    });
    std::vector<const Chokepoint*> order;
    for (const Ranked& r : ranked) order.push_back(r.chokepoint);
    region->setChokepointOrder(std::move(order));
  }
}

}  // namespace BWTA
