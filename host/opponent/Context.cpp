/*
 * Chooses the base position from the most specific source the player's knowledge offers down to
 * the least.
 */
#include "host/opponent/Context.h"

namespace host::opponent {

BWAPI::Position Context::homePosition() const {
  if (!own.depots.empty()) {
    if (const BaseSite* site = home()) {
      for (const HostUnit* depot : own.depots)
        if (depot->getTilePosition() == site->depotTile) return depot->getPosition();
    }
    // With no depot on the home site's tile, the first listed depot still beats any other
    // building.
    return own.depots.front()->getPosition();
  }
  if (!own.buildings.empty()) return own.buildings.front()->getPosition();
  if (const BaseSite* site = home()) return site->centre;
  // Last resort: the middle of the map, reading its width and height as 32-pixel tiles.
  return BWAPI::Position(world.map().width * 16, world.map().height * 16);
}

}  // namespace host::opponent
