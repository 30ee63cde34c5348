/*
 * Builds the terrain kit's input from a loaded map by copying its size, walkability, buildability,
 * ground heights and start locations.
 */
#include "host/terrain/MapInputFromMapData.h"

namespace host {

BWTA::MapInput fromMapData(const MapData& map) {
  BWTA::MapInput in;
  in.width = map.width;
  in.height = map.height;
  in.walkable.assign(map.walkable.begin(), map.walkable.end());
  in.buildable.assign(map.buildable.begin(), map.buildable.end());
  in.groundHeight.assign(map.groundHeight.begin(), map.groundHeight.end());
  in.startLocations = map.startLocations;
  // Other neutral units are skipped; each kept resource gets a null unit handle along with its
  // type, tile and amount.
  for (const NeutralUnit& unit : map.neutralUnits)
    if (BWTA::isMineralFieldType(unit.typeId) || BWTA::isGeyserType(unit.typeId))
      in.resources.push_back({nullptr, unit.typeId, unit.tile, unit.amount});
  return in;
}

}  // namespace host
