#pragma once
// Where the player puts a new building: gas buildings on a free geyser of an own base, everything
// else in a ring search around the main base, on the side away from the minerals, one tile apart
// from other buildings (with room for Terran add-ons) so that the base stays passable, off mineral
// lines and off the expansions' depot spots. The rules' placement test has the last word.
#include <vector>

#include <BWAPI/Position.h>
#include <BWAPI/UnitType.h>

#include "host/opponent/Context.h"

namespace host::opponent {

struct PlannedSite {
  BWAPI::TilePosition tile;
  BWAPI::UnitType type;
};

// A tile for `type`, or TilePositions::None. `planned` are sites already promised to other builders.
BWAPI::TilePosition findBuildTile(Context& ctx, BWAPI::UnitType type, const HostUnit* builder,
                                  const std::vector<PlannedSite>& planned);

}  // namespace host::opponent
