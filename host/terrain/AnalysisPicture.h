#pragma once
// The terrain analysis drawn over the map: ground by height, regions in colours with their outlines,
// chokepoints with their sides, bases with their depot and resources.
#include <BWTA/MapInput.h>
#include <BWTA/Terrain.h>

#include "host/render/Png.h"

namespace host {

// Two picture pixels per walk tile (one per 4 map pixels).
inline constexpr int kAnalysisPictureScale = 2;

RgbImage drawAnalysis(const BWTA::MapInput& map, const BWTA::Terrain& terrain);

}  // namespace host
