// The site test of the defence's line searches and tile queries: the game's word, less what a unit
// walking off or a first look at the ground may change.
#include "defence/BuildSite.h"

#include "defence/GrupoAntiaereo.h"
#include "module/BaseSites.h"

namespace {

// The tiles of a footprint, column by column.
template <class Visit>
bool anyTile(BWAPI::UnitType type, BWAPI::TilePosition tile, Visit&& visit) {
  for (int i = 0; i < type.tileWidth(); ++i)
    for (int j = 0; j < type.tileHeight(); ++j)
      if (visit(BWAPI::TilePosition(tile.x + i, tile.y + j))) return true;
  return false;
}

// Mineral fields and geysers are on the map from the start, seen or not.
bool resourceUnder(BWAPI::UnitType type, BWAPI::TilePosition tile) {
  for (const BWAPI::UnitSet* resources : {&BWAPI::Broodwar->getMinerals(), &BWAPI::Broodwar->getGeysers()})
    for (const BWAPI::Unit* resource : *resources)
      if (rectangleOverlaps(tile, type.tileWidth(), type.tileHeight(), resource->getType(), resource->getTilePosition()))
        return true;
  return false;
}

// A unit that can walk off the site: the construction order moves the bot's own, others pass by.
bool walkerOn(BWAPI::TilePosition tile) {
  for (const BWAPI::Unit* unit : BWAPI::Broodwar->getUnitsOnTile(tile.x, tile.y))
    if (!unit->getType().isBuilding() && !unit->getType().isFlyer()) return true;
  return false;
}

// A building the player knows of (its own, or another's in sight), standing on the tile.
bool buildingOn(BWAPI::TilePosition tile) {
  for (const BWAPI::Unit* unit : BWAPI::Broodwar->getUnitsOnTile(tile.x, tile.y))
    if (unit->getType().isBuilding() && !unit->getType().isFlyer()) return true;
  return false;
}

bool unexplored(BWAPI::TilePosition tile) { return !BWAPI::Broodwar->isExplored(tile); }

}  // namespace

bool siteRefused(BWAPI::UnitType type, BWAPI::TilePosition tile) {
  // The site is judged for any builder: the worker is chosen only when the order is given.
  if (BWAPI::Broodwar->canBuildHere(nullptr, tile, type)) return false;
  // The game's refusal stands unless something that goes away may be behind it: a unit that can
  // walk off, or ground not yet explored. Then the site is judged by what stays on it.
  if (!anyTile(type, tile, walkerOn) && !anyTile(type, tile, unexplored)) return true;
  return !isBuildableArea(tile, type) || resourceUnder(type, tile) || anyTile(type, tile, buildingOn);
}

bool siteClosedToDefence(BWAPI::UnitType type, BWAPI::TilePosition tile) {
  return siteRefused(type, tile) || coversBaseSite(type, tile);
}

bool rectangleOverlaps(BWAPI::TilePosition topLeft, int width, int height, BWAPI::UnitType type,
                       BWAPI::TilePosition at) {
  return at.x < topLeft.x + width && topLeft.x < at.x + type.tileWidth() && at.y < topLeft.y + height &&
         topLeft.y < at.y + type.tileHeight();
}
