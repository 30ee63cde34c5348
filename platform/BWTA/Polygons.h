#pragma once
// Step 4 of the analysis: region polygons. Each region's outline is traced along the edges of its
// walk tiles (so a polygon vertex lies on a multiple of 8 pixels), then simplified. Holes are the
// region's inner outlines; small ones that enclose no other region are left out.
#include <vector>

#include "BWTA/Polygon.h"
#include "BWTA/Watershed.h"

namespace BWTA {

// [region label - 1] -> polygon with its holes, for labels 1..regions.count.
std::vector<Polygon> tracePolygons(const WalkRegions& regions);

// Douglas-Peucker simplification of a closed outline: the vertices that stay are a subset of the
// given ones, and no dropped vertex is farther than `tolerance` from the simplified outline.
std::vector<BWAPI::Position> simplifyOutline(const std::vector<BWAPI::Position>& outline, double tolerance);

}  // namespace BWTA
