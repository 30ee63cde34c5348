#pragma once
// The terrain analysis as one pure function of the map: no host, no kit state, any thread. The
// same input gives the same terrain, object for object, on every run.
//
// Pipeline (each step in its own file): clearance (Clearance.h) -> regions (Watershed.h) ->
// chokepoints (Chokepoints.h) -> polygons (Polygons.h) -> build tiles (TileGrid.h) -> base
// locations (Bases.h) -> reachability -> each region's chokepoint order (ChokepointOrder.h).
// Tuning constants: Tuning.h.
#include <memory>

#include "BWTA/MapInput.h"
#include "BWTA/Terrain.h"

namespace BWTA {

std::unique_ptr<Terrain> analyzeMap(const MapInput& input);

}  // namespace BWTA
