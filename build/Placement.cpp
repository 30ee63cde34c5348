// The two tests a placement candidate must pass besides the game's own placement test.
#include "build/Placement.h"

#include "build/BuildManager.h"
#include "defence/ChokeDefense.h"
#include "module/MatchState.h"

namespace {

// Columns kept clear on each side of a building, so that units can walk between buildings and
// add-ons find room on the right.
constexpr int kClearColumns = 2;

bool hasBuildingOn(int tileX, int tileY) {
  for (BWAPI::Unit* unit : BWAPI::Broodwar->getUnitsOnTile(tileX, tileY))
    if (unit->getType().isBuilding()) return true;
  return false;
}

}  // namespace

bool fitsHomeRegion(BWAPI::TilePosition tile, BWAPI::UnitType type) {
  if (homeRegion == nullptr) return false;
  const BWTA::Polygon& polygon = homeRegion->getPolygon();
  for (int i = 0; i < type.tileWidth(); ++i) {
    for (int j = 0; j < type.tileHeight(); ++j) {
      if (!polygon.isInside(BWAPI::Position(BWAPI::TilePosition(tile.x + i, tile.y + j)))) return false;
    }
  }
  return true;
}

bool hasSideClearance(BWAPI::UnitType type, BWAPI::TilePosition tile) {
  const int height = type.tileHeight();
  // On the left only buildings count, and column 0 is never looked at: a building hugging the
  // map's west edge leaves the gap that matters, the one between the two buildings, open.
  for (int offset = 1; offset <= kClearColumns; ++offset) {
    const int column = tile.x - offset;
    if (column <= 0) continue;
    for (int k = 0; k < height; ++k)
      if (hasBuildingOn(column, tile.y + k)) return false;
  }
  // On the right the columns must exist and be buildable too: that is where an add-on goes.
  const int mapWidth = BWAPI::Broodwar->mapWidth();
  for (int offset = 0; offset < kClearColumns; ++offset) {
    const int column = tile.x + type.tileWidth() + offset;
    if (column >= mapWidth) return false;
    for (int k = 0; k < height; ++k) {
      if (!BWAPI::Broodwar->isBuildable(column, tile.y + k) || hasBuildingOn(column, tile.y + k)) return false;
    }
  }
  return true;
}

bool BuildManager::leavesDefenceSitesFree(BWAPI::UnitType type, BWAPI::TilePosition tile) const {
  const int width = type.tileWidth() + kClearColumns;
  for (const ChokeDefense* defence : {mainDefense.get(), naturalDefense.get()})
    if (defence != nullptr && defence->coversLineSite(tile, width, type.tileHeight())) return false;
  return true;
}
