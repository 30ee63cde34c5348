#include "BWTA/ChokepointOrder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <span>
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

// The targets a region's chokepoints are measured against: the start tiles outside the region when
// it holds a start and they exist, else the map's centre (none on a terrain with no tile in a
// region: every distance is then "no path").
std::set<BWAPI::TilePosition> targetsOf(const Terrain& terrain, const Region& region, BWAPI::TilePosition centre) {
  bool holdsStart = false;
  std::set<BWAPI::TilePosition> others;
  for (const BaseLocation* start : terrain.startLocations()) {
    if (start->getRegion() == &region) holdsStart = true;
    else others.insert(start->getTilePosition());
  }
  if (holdsStart && !others.empty()) return others;
  if (centre.x < 0) return {};
  return {centre};
}

// Orders the region's chokepoints by their distances to its targets, given in the set's present
// order (-1: no path).
void rank(Region& region, std::span<const double> distances) {
  struct Ranked {
    double distance;
    const Chokepoint* chokepoint;
  };
  std::vector<Ranked> ranked;
  auto d = distances.begin();
  for (const Chokepoint* chokepoint : region.getChokepoints()) {
    ranked.push_back({*d < 0 ? std::numeric_limits<double>::infinity() : *d, chokepoint});
    ++d;
  }
  // Farthest first (infinity first of all), then creation order.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::make_tuple(-a.distance, a.chokepoint->getID()) < std::make_tuple(-b.distance, b.chokepoint->getID());
  });
  std::vector<const Chokepoint*> order;
  for (const Ranked& r : ranked) order.push_back(r.chokepoint);
  region.setChokepointOrder(std::move(order));
}

}  // namespace

void orderChokepoints(Terrain& terrain) {
  // The regions with something to order (one chokepoint has nothing to be ordered against, and
  // most mains have just one), grouped by their targets: one search per group measures all their
  // chokepoints, and as the search ends at the last of them, it leaves the ground beyond unsearched.
  const BWAPI::TilePosition centre = mapCentre(terrain);
  std::map<std::set<BWAPI::TilePosition>, std::vector<Region*>> byTargets;
  for (Region* region : terrain.regions())
    if (region->getChokepoints().size() >= 2) byTargets[targetsOf(terrain, *region, centre)].push_back(region);
  for (const auto& [targets, regions] : byTargets) {
    std::vector<BWAPI::TilePosition> centres;
    for (const Region* region : regions)
      for (const Chokepoint* chokepoint : region->getChokepoints()) centres.push_back(BWAPI::TilePosition(chokepoint->getCenter()));
    const std::vector<double> distances = groundDistances(terrain, targets, centres);
    std::size_t first = 0;
    for (Region* region : regions) {
      rank(*region, std::span(distances).subspan(first, region->getChokepoints().size()));
      first += region->getChokepoints().size();
    }
  }
}

}  // namespace BWTA
