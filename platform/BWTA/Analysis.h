#pragma once
// The terrain analysis as one pure function of the map: no host, no kit state, any thread. The
// same input gives the same terrain, object for object, on every run.
//
// Pipeline: clearance (distance transform) -> regions (watershed, pocket folding) -> chokepoints
// -> region polygons -> region at each build tile -> base locations -> reachability.
//
// Build tiles and walk tiles: a build tile is walkable when all 16 of its walk tiles are. Ground
// distances and paths step on walkable build tiles only, so every step of a path is walkable at
// the walk level too. The region at a build tile is the region of most of its four central walk
// tiles (or, failing those, of most of its 16); walkable build tiles that get none that way take
// the region of the nearest walkable build tile that has one.
#include <memory>

#include "BWTA/MapInput.h"
#include "BWTA/Terrain.h"

namespace BWTA {

std::unique_ptr<Terrain> analyzeMap(const MapInput& input);

}  // namespace BWTA
