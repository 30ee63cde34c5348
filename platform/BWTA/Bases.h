#pragma once
// Step 6 of the analysis: base locations. Resources are grouped into clusters, and every cluster
// has a best depot site (4 x 3 build tiles, all buildable, at least kDepotResourceGap free tiles
// from every resource that is not a path blocker) that lies closest to its resources. Every start
// location is a base and claims the clusters beside it whose best site is its own depot (its
// mineral line and geyser, not a separate base next door); every other cluster gets one base at its
// best site, and a leftover too small for a base (a lone geyser) joins the first base beside it,
// starts first.
#include <vector>

#include "BWAPI/Position.h"
#include "BWTA/MapInput.h"

namespace BWTA {

struct BaseSite {
  BWAPI::TilePosition tile;    // top-left tile of the depot
  bool isStart = false;
  std::vector<int> resources;  // indices into MapInput::resources, in map order
};

// Start locations first (in the map's order), then the other clusters in the order of their first
// resource. A cluster with no valid depot site gets no base.
std::vector<BaseSite> findBases(const MapInput& input);

// The free build tiles between a depot at `tile` and a resource's footprint (Chebyshev gap; 0 when
// they touch or overlap).
int depotGap(BWAPI::TilePosition tile, const ResourceInput& resource);

// Geysers, and mineral fields with at least tuning::kMinBaseMineralAmount: what a base is made of.
// Smaller fields are path blockers.
bool isBaseResource(const ResourceInput& resource);

inline constexpr int kDepotWidth = 4;
inline constexpr int kDepotHeight = 3;

}  // namespace BWTA
