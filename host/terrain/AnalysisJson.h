#pragma once
// The terrain analysis as JSON, for people and scripts:
// {"map": title, "width", "height" (tiles), "milliseconds",
//  "regions": [{"id", "center": [x, y], "polygon": vertex count, "holes", "area" (pixels squared),
//               "chokepoints", "bases"}],
//  "chokepoints": [{"id", "center": [x, y], "sides": [[x, y], [x, y]], "width", "regions": [id, id]}],
//  "bases": [{"id", "tile": [x, y], "start", "minerals", "geysers", "region": id or null}]}
// Positions in pixels, ids as the kit numbers them. Title bytes above 127 are read as Latin-1.
#include <string>

#include <BWTA/MapInput.h>
#include <BWTA/Terrain.h>

namespace host {

std::string analysisJson(const std::string& title, const BWTA::MapInput& map, const BWTA::Terrain& terrain,
                         double milliseconds);

}  // namespace host
