// Where a building may go: on the map, on buildable ground, not on other units (the builder aside),
// resource depots at least three tiles from resources, gas buildings exactly on a free geyser, Zerg
// buildings on creep and the others off it, Protoss buildings in a pylon's power. Whether the player
// has explored the site does not matter: the terrain and the resources are known from the map, and
// a unit there that the player does not know of stops the building only when the worker gets there.
#include <algorithm>
#include <cstdlib>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {

bool insideEllipse(int dx, int dy, int halfWidth, int halfHeight) {
  const double nx = static_cast<double>(dx) / halfWidth, ny = static_cast<double>(dy) / halfHeight;
  return nx * nx + ny * ny <= 1.0;
}

bool tooCloseForDepot(BWAPI::TilePosition tile, BWAPI::UnitType type, BWAPI::TilePosition resourceTile,
                      BWAPI::UnitType resourceType) {
  const BWAPI::TilePosition& r = resourceTile;
  const int gapX = std::max({r.x - (tile.x + type.tileWidth()), tile.x - (r.x + resourceType.tileWidth()), -1});
  const int gapY = std::max({r.y - (tile.y + type.tileHeight()), tile.y - (r.y + resourceType.tileHeight()), -1});
  return gapX < kDepotResourceGap && gapY < kDepotResourceGap;
}

namespace {

bool footprintOverlaps(BWAPI::TilePosition tile, BWAPI::UnitType type, const HostUnit& unit) {
  const int left = tile.x * 32, top = tile.y * 32;
  const int right = left + type.tileWidth() * 32, bottom = top + type.tileHeight() * 32;
  return unit.left() < right && unit.right() > left && unit.top() < bottom && unit.bottom() > top;
}

bool isResource(const HostUnit& unit) {
  return unit.getType().isMineralField() || unit.getType() == BWAPI::UnitTypes::Resource_Vespene_Geyser ||
         unit.getType().isRefinery();
}

bool nearResource(const World& world, BWAPI::TilePosition tile, BWAPI::UnitType type) {
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* resource = static_cast<HostUnit*>(handle);
    if (!isResource(*resource)) continue;
    if (tooCloseForDepot(tile, type, resource->getTilePosition(), resource->getType())) return true;
  }
  return false;
}

// Creep lies under Zerg buildings and around the completed ones that spread it (and those morphing
// from one, as a hatchery into a lair).
bool hasCreep(const World& world, int x, int y) {
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (!type.isBuilding() || type.getRace() != BWAPI::Races::Zerg) continue;
    const BWAPI::TilePosition at = unit->getTilePosition();
    if (x >= at.x && x < at.x + type.tileWidth() && y >= at.y && y < at.y + type.tileHeight()) return true;
    if (!workingType(*unit).createsCreep()) continue;
    const int cx = unit->getPosition().x / 32, cy = unit->getPosition().y / 32;
    if (insideEllipse(x - cx, y - cy, kCreepHalfWidthTiles, kCreepHalfHeightTiles)) return true;
  }
  return false;
}

bool powered(const World& world, const HostPlayer* player, BWAPI::TilePosition tile, BWAPI::UnitType type) {
  const int cx = tile.x * 32 + type.tileWidth() * 16, cy = tile.y * 32 + type.tileHeight() * 16;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* pylon = static_cast<HostUnit*>(handle);
    if (pylon->getType() != BWAPI::UnitTypes::Protoss_Pylon || !pylon->isCompleted() || pylon->owner() != player)
      continue;
    if (insideEllipse(cx - pylon->getPosition().x, cy - pylon->getPosition().y, kPylonPowerHalfWidth,
                      kPylonPowerHalfHeight))
      return true;
  }
  return false;
}

bool creepFits(const World& world, BWAPI::TilePosition tile, BWAPI::UnitType type) {
  const bool zerg = type.getRace() == BWAPI::Races::Zerg;
  if (zerg && !type.requiresCreep()) return true;  // Hatchery, Extractor: anywhere
  for (int dy = 0; dy < type.tileHeight(); ++dy)
    for (int dx = 0; dx < type.tileWidth(); ++dx)
      if (hasCreep(world, tile.x + dx, tile.y + dy) != zerg) return false;
  return true;
}

}  // namespace

bool canPlace(const World& world, const HostPlayer* player, const HostUnit* builder, BWAPI::TilePosition tile,
              BWAPI::UnitType type, Knowledge knowledge) {
  if (!type.isBuilding()) return false;
  const MapData& map = world.map();
  if (tile.x < 0 || tile.y < 0 || tile.x + type.tileWidth() > map.width || tile.y + type.tileHeight() > map.height)
    return false;
  const auto inTheWay = [&](const HostUnit& unit) {
    return knowledge == Knowledge::Everything || world.knows(player, &unit);
  };
  if (type.isRefinery()) {
    // A gas building goes exactly onto a geyser that has none yet: the map tells where the geysers
    // are, the player's eyes whether someone has built on one.
    for (BWAPI::Unit* handle : world.liveUnits()) {
      auto* unit = static_cast<HostUnit*>(handle);
      if (unit->getTilePosition() != tile) continue;
      if (unit->getType() == BWAPI::UnitTypes::Resource_Vespene_Geyser) return true;
      if (unit->getType().isRefinery()) return !inTheWay(*unit);
    }
    return false;
  }
  for (int dx = 0; dx < type.tileWidth(); ++dx)
    for (int dy = 0; dy < type.tileHeight(); ++dy)
      if (!map.isBuildable(tile.x + dx, tile.y + dy)) return false;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (unit == builder || unit->isLoaded() || unit->getType().isFlyer() || !inTheWay(*unit)) continue;
    if (footprintOverlaps(tile, type, *unit)) return false;
  }
  if (type.isResourceDepot() && nearResource(world, tile, type)) return false;
  if (!creepFits(world, tile, type)) return false;
  if (type.requiresPsi() && !powered(world, player, tile, type)) return false;
  return true;
}

}  // namespace host::rules
