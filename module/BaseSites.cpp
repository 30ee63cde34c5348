// The bases' Command Center sites, and points that keep gathered units off them.
#include "module/BaseSites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <BWTA.h>

namespace {

// Walk tiles (8 pixels) along one side of a build tile.
constexpr int kWalkTilesPerTile = BWAPI::TILE_SIZE / 8;
// How far from the point the search for a clear tile goes, in tiles: far enough to get a squad's
// reach clear of a site that lies under the point.
constexpr int kSearchTiles = 16;
// How far from the point a gathered group stands: the attack squad's members hold formation up to
// 160 pixels from their leader (a tank behind a Marine, a Medic behind a tank), and a unit's own
// half size comes on top.
constexpr int kGatheringReach = 176;

// A rectangle of build tiles.
struct TileRect {
  BWAPI::TilePosition topLeft;
  int width;
  int height;
};

// A base's site: the Command Center's footprint at the base's tile, and the ground of its add-on
// against its right side, level with its bottom row (where the Comsat Station goes).
std::array<TileRect, 2> siteOf(const BWTA::BaseLocation& base) {
  const BWAPI::UnitType depot = BWAPI::UnitTypes::Terran_Command_Center;
  const BWAPI::UnitType addon = BWAPI::UnitTypes::Terran_Comsat_Station;
  const BWAPI::TilePosition tile = base.getTilePosition();
  return {{{tile, depot.tileWidth(), depot.tileHeight()},
           {BWAPI::TilePosition(tile.x + depot.tileWidth(), tile.y + depot.tileHeight() - addon.tileHeight()),
            addon.tileWidth(), addon.tileHeight()}}};
}

bool overlaps(const TileRect& a, const TileRect& b) {
  return b.topLeft.x < a.topLeft.x + a.width && a.topLeft.x < b.topLeft.x + b.width &&
         b.topLeft.y < a.topLeft.y + a.height && a.topLeft.y < b.topLeft.y + b.height;
}

// Exact distance in pixels from the point to the rectangle's nearest pixel (0 inside it).
double distanceTo(BWAPI::Position point, const TileRect& r) {
  const int left = r.topLeft.x * BWAPI::TILE_SIZE;
  const int top = r.topLeft.y * BWAPI::TILE_SIZE;
  const int right = left + r.width * BWAPI::TILE_SIZE - 1;
  const int bottom = top + r.height * BWAPI::TILE_SIZE - 1;
  const int dx = std::max({0, left - point.x, point.x - right});
  const int dy = std::max({0, top - point.y, point.y - bottom});
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// Every walk tile of the build tile is walkable (tiles off the map are not).
bool walkable(BWAPI::TilePosition tile) {
  if (tile.x < 0 || tile.y < 0 || tile.x >= BWAPI::Broodwar->mapWidth() || tile.y >= BWAPI::Broodwar->mapHeight())
    return false;
  for (int i = 0; i < kWalkTilesPerTile; ++i)
    for (int j = 0; j < kWalkTilesPerTile; ++j)
      if (!BWAPI::Broodwar->isWalkable(tile.x * kWalkTilesPerTile + i, tile.y * kWalkTilesPerTile + j)) return false;
  return true;
}

BWAPI::Position centreOf(BWAPI::TilePosition tile) {
  return BWAPI::Position(tile.x * BWAPI::TILE_SIZE + BWAPI::TILE_SIZE / 2, tile.y * BWAPI::TILE_SIZE + BWAPI::TILE_SIZE / 2);
}

// The nearest qualifying tile centre on the square ring of half-size r around `from`.
std::optional<BWAPI::Position> nearestOnRing(BWAPI::Position point, BWAPI::TilePosition from, int r, int reach,
                                             const BWTA::Region* region) {
  std::optional<BWAPI::Position> best;
  double bestDistance = 0.0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
      const BWAPI::TilePosition tile(from.x + dx, from.y + dy);
      const BWAPI::Position centre = centreOf(tile);
      const double distance = centre.getDistance(point);
      if (best.has_value() && distance >= bestDistance) continue;
      if (!walkable(tile) || (region != nullptr && BWTA::getRegion(tile) != region) || reachesBaseSite(centre, reach))
        continue;
      best = centre;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

bool coversBaseSite(BWAPI::UnitType type, BWAPI::TilePosition tile) {
  const TileRect footprint{tile, type.tileWidth(), type.tileHeight()};
  for (const BWTA::BaseLocation* base : BWTA::getBaseLocations())
    for (const TileRect& part : siteOf(*base))
      if (overlaps(footprint, part)) return true;
  return false;
}

bool reachesBaseSite(BWAPI::Position point, int reach) {
  for (const BWTA::BaseLocation* base : BWTA::getBaseLocations())
    for (const TileRect& part : siteOf(*base))
      if (distanceTo(point, part) <= reach) return true;
  return false;
}

BWAPI::Position clearOfBaseSites(BWAPI::Position point, int reach) {
  if (!reachesBaseSite(point, reach)) return point;
  const BWTA::Region* region = BWTA::getRegion(point);
  const BWAPI::TilePosition from(point);
  for (int r = 1; r <= kSearchTiles; ++r)
    if (const std::optional<BWAPI::Position> clear = nearestOnRing(point, from, r, reach, region)) return *clear;
  return point;
}

BWAPI::Position gatheringPoint(const BWTA::Region* region) { return clearOfBaseSites(region->getCenter(), kGatheringReach); }
