// Where the next base goes: the nearest region reachable from home that has a way in and a way
// out, and a base with a geyser.
#include "build/BuildManager.h"
#include "module/MatchState.h"

namespace {

// A region with only one chokepoint is a dead end; a natural has at least two.
constexpr std::size_t kMinExpansionChokepoints = 2;

bool qualifiesForExpansion(const BWTA::Region* region) {
  if (region == homeRegion || region->getChokepoints().size() < kMinExpansionChokepoints) return false;
  const BWTA::BaseLocationSet& bases = region->getBaseLocations();
  // Only the region's first base decides, even if a later one has a geyser.
  return !bases.empty() && !(*bases.begin())->isMineralOnly();
}

}  // namespace

BWTA::Region* BuildManager::findExpansionRegion() {
  BWTA::Region* best = nullptr;
  double bestDistance = 0.0;
  // Without a home region there is nothing to measure from: no region qualifies.
  if (homeRegion != nullptr) {
    const BWAPI::Position home = homeRegion->getCenter();
    for (BWTA::Region* region : homeRegion->getReachableRegions()) {
      if (!qualifiesForExpansion(region)) continue;
      const double distance = region->getCenter().getDistance(home);
      if (best == nullptr || distance < bestDistance) {
        best = region;
        bestDistance = distance;
      }
    }
  }
  if (best == nullptr) BWAPI::Broodwar->printf("No hay lugar para una nueva base...");
  return best;
}
