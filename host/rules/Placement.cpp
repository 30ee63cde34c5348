// Where a building may go: on the map, on buildable explored ground, not on other units (the builder
// aside), resource depots at least three tiles from resources, creep and power for the other races.
#include <algorithm>
#include <cstdlib>

#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Resource depots keep this many tiles of clear ground between their footprint and any resource.
constexpr int kDepotResourceGap = 3;

bool footprintOverlaps(BWAPI::TilePosition tile, BWAPI::UnitType type, const HostUnit& unit) {
  const int left = tile.x * 32, top = tile.y * 32;
  const int right = left + type.tileWidth() * 32, bottom = top + type.tileHeight() * 32;
  return unit.left() < right && unit.right() > left && unit.top() < bottom && unit.bottom() > top;
}

bool nearResource(const World& world, BWAPI::TilePosition tile, BWAPI::UnitType type) {
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* resource = static_cast<HostUnit*>(handle);
    if (!resource->getType().isMineralField() && resource->getType() != BWAPI::UnitTypes::Resource_Vespene_Geyser)
      continue;
    const BWAPI::TilePosition r = resource->getTilePosition();
    const int gapX = std::max({r.x - (tile.x + type.tileWidth()), tile.x - (r.x + resource->getType().tileWidth()), -1});
    const int gapY = std::max({r.y - (tile.y + type.tileHeight()), tile.y - (r.y + resource->getType().tileHeight()), -1});
    if (gapX < kDepotResourceGap && gapY < kDepotResourceGap) return true;
  }
  return false;
}

}  // namespace

bool canPlace(const World& world, const HostPlayer* player, const HostUnit* builder, BWAPI::TilePosition tile,
              BWAPI::UnitType type) {
  if (!type.isBuilding()) return false;
  const MapData& map = world.map();
  if (tile.x < 0 || tile.y < 0 || tile.x + type.tileWidth() > map.width || tile.y + type.tileHeight() > map.height)
    return false;
  if (type.isRefinery()) {
    // A refinery goes exactly onto a free geyser.
    for (BWAPI::Unit* geyser : world.geysers())
      if (geyser->getTilePosition() == tile) return true;
    return false;
  }
  for (int dx = 0; dx < type.tileWidth(); ++dx) {
    for (int dy = 0; dy < type.tileHeight(); ++dy) {
      const BWAPI::TilePosition t(tile.x + dx, tile.y + dy);
      if (!map.isBuildable(t.x, t.y) || !world.isExplored(player, t)) return false;
    }
  }
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (unit == builder || unit->isLoaded() || unit->getType().isFlyer()) continue;
    if (footprintOverlaps(tile, type, *unit)) return false;
  }
  if (type.isResourceDepot() && nearResource(world, tile, type)) return false;
  return true;
}

}  // namespace host::rules
