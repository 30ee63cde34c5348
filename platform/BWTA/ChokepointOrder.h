#pragma once
// Step 8 of the analysis: each region's chokepoints in an order that puts the region's way out to
// the rest of the map last. A chokepoint is placed by the ground distance from its centre to the
// region's targets (the nearest of them counts): for a region holding a start location, the other
// start locations; for any other region (and for a start region on a map with no other start
// outside it), the map's centre, that is the walkable tile with a region nearest the middle tile.
// Farthest first; a chokepoint with no ground path to any target counts as farthest; equal
// distances keep creation order. So a side passage into a pocket comes before the ramp that leads
// toward the enemy, whichever the flood found first.
#include "BWTA/Terrain.h"

namespace BWTA {

// Needs the terrain's walkable tiles, regions at tiles, chokepoints and start locations.
void orderChokepoints(Terrain& terrain);

}  // namespace BWTA
