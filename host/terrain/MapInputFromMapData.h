#pragma once
// The terrain kit's input from a map the host loaded, without a running game: for the analyze
// command, tests and benchmarks. Only mineral fields and geysers are passed on (as the game's
// resource lists would); their unit handles are left null.
#include <BWTA/MapInput.h>

#include "host/map/MapData.h"

namespace host {

BWTA::MapInput fromMapData(const MapData& map);

}  // namespace host
