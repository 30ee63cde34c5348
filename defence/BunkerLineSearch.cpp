// The searches for the first bunker tile of a defence's line. Each is run once, by a constructor.
// Candidates are taken in a fixed order and the first that passes wins; nothing is ranked.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "defence/BuildSite.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"
#include "module/BaseSites.h"

namespace {

namespace Types = BWAPI::UnitTypes;

// ---- The main base ----

// Chokepoints whose side segment lies within this many degrees of level get a row of bunkers.
constexpr int kLevelFrom = 68;
constexpr int kLevelTo = 111;
// Rows (or columns) stepped through from the chokepoint, nearest first.
constexpr int kMainSteps = 10;
// Offsets along a row, and within a column, tried at each step.
constexpr int kMainRowSpread = 2;
constexpr int kMainColumnSpread = 3;
// A column needs this much room between the chokepoint and the map's side edge, in tiles.
constexpr int kMainColumnRoomWest = 12;
constexpr int kMainColumnRoomEast = 11;

// ---- The natural expansion ----

// The line never stands in the chokepoint's mouth: rows start this far from it, columns further.
constexpr int kNaturalFirstRow = 4;
constexpr int kNaturalRows = 16;
constexpr int kNaturalFirstColumn = 8;
constexpr int kNaturalColumns = 12;
// Offsets along a row (the first row is narrower on the side toward the chokepoint's near edge)
// and within a column.
constexpr int kNaturalRowSpread = 4;
constexpr int kNaturalFirstRowNear = 2;
constexpr int kNaturalColumnSpread = 10;
// The region's outline is read within this band of rows around the chokepoint, in pixels.
constexpr int kBandHalfHeight = 96;
constexpr int kNaturalColumnRoomWest = 12;
constexpr int kNaturalColumnRoomEast = 11;

bool westHalf(int quadrant) { return quadrant == 1 || quadrant == 3; }
bool northHalf(int quadrant) { return quadrant == 1 || quadrant == 2; }

// Angles of 68 to 111 degrees, and the 180 of a chokepoint without a side segment, are level.
bool isLevel(int angle) { return (angle >= kLevelFrom && angle <= kLevelTo) || angle < 0 || angle > 179; }

bool onMap(BWAPI::TilePosition tile) {
  return tile.x >= 0 && tile.y >= 0 && tile.x < BWAPI::Broodwar->mapWidth() && tile.y < BWAPI::Broodwar->mapHeight();
}

bool isBuildableBlock(int x, int y) { return isBuildableArea(BWAPI::TilePosition(x, y), Types::Terran_Barracks); }

// Whether the game takes the line's three bunkers. The main search's blocks of ground tell where a
// line fits, but the line is laid beside them, mostly two columns or rows off; the natural search's
// footprints are the line's own, but their test knows regions and terrain only. Either way a geyser,
// a mineral field or a building (and for the main, a cliff) may take the bunkers' ground: such a
// candidate is passed over. So is one with a bunker on a base's Command Center site, which would keep
// the base from ever being taken.
bool gameTakesLine(int layout, BWAPI::TilePosition first) {
  for (const BWAPI::TilePosition& tile : ChokeDefense::lineTiles(layout, first))
    if (siteClosedToDefence(Types::Terran_Bunker, tile)) return false;
  return true;
}

// Rows stepping away from the map's centre; the line two rows further out than the candidate.
std::optional<BWAPI::TilePosition> mainRowSearch(int quadrant, BWAPI::Position centre, const BWTA::Region* region) {
  int sy = northHalf(quadrant) ? -1 : 1;
  // A chokepoint north of a top-left base is entered from above: step south, into the base.
  if (quadrant == 1 && region != nullptr && centre.y < region->getCenter().y) sy = 1;
  const int cx = centre.x / BWAPI::TILE_SIZE;
  const int cy = centre.y / BWAPI::TILE_SIZE;
  for (int step = 0; step < kMainSteps; ++step) {
    const int k = step * sy;
    for (int i = -kMainRowSpread; i <= kMainRowSpread; ++i) {
      // Each half of the map looks first on the side nearer its own edge.
      const int n = westHalf(quadrant) ? i : -i;
      if (!isBuildableBlock(cx + n, cy + k) || !isBuildableBlock(cx + n + 3, cy + k) ||
          !isBuildableBlock(cx + n - 3, cy + k))
        continue;
      const BWAPI::TilePosition first(cx + n, cy + k + sy + (northHalf(quadrant) ? -1 : 1));
      if (gameTakesLine(ChokeDefense::kRow, first)) return first;
    }
  }
  return std::nullopt;
}

// Columns stepping away from the map's centre; the line two columns further out than the candidate.
std::optional<BWAPI::TilePosition> mainColumnSearch(int quadrant, BWAPI::Position centre) {
  const int sx = westHalf(quadrant) ? -1 : 1;
  const int cx = centre.x / BWAPI::TILE_SIZE;
  const int cy = centre.y / BWAPI::TILE_SIZE;
  for (int step = 0; step < kMainSteps; ++step) {
    const int c = step * sx;
    for (int m = -kMainColumnSpread; m <= kMainColumnSpread; ++m) {
      if (!isBuildableBlock(cx + c, cy + m) || !isBuildableBlock(cx + c, cy + m + 2) ||
          !isBuildableBlock(cx + c, cy + m - 2))
        continue;
      const BWAPI::TilePosition first(cx + c + (westHalf(quadrant) ? -2 : 2), cy + m);
      if (gameTakesLine(ChokeDefense::kColumn, first)) return first;
    }
  }
  return std::nullopt;
}

// Which way a natural's search steps from the chokepoint, and what its footprints keep off. Past the
// chokepoint, toward the map's centre, no base of the bot's stands. Back on the expansion's own side
// lies its base: there the footprints keep off the Command Center site and the mining ground, and
// the turrets are tested where the tile query puts them for a line of that side.
struct NaturalSide {
  int step;                        // +1 toward the map's centre, -1 back into the expansion
  const BWTA::BaseLocation* base;  // own side only: the base whose ground is kept clear, or null
  bool ownSide() const { return step < 0; }
};

constexpr NaturalSide kTowardCentre{1, nullptr};

// The Command Center sites (with their add-on's ground) and, for each of the expansion's resources,
// the rectangle spanned by its site and the resource: the ground the workers cross. A defence
// building there would stand in the way of the base, or on its site.
bool onMiningGround(const BWTA::BaseLocation* base, BWAPI::UnitType type, BWAPI::TilePosition tile) {
  if (base == nullptr) return false;
  if (coversBaseSite(type, tile)) return true;
  const BWAPI::UnitType depot = Types::Terran_Command_Center;
  const BWAPI::TilePosition site = base->getTilePosition();
  for (const BWAPI::UnitSet* resources : {&base->getMinerals(), &base->getGeysers()}) {
    for (const BWAPI::Unit* resource : *resources) {
      const BWAPI::TilePosition at = resource->getTilePosition();
      const BWAPI::UnitType kind = resource->getType();
      const BWAPI::TilePosition topLeft(std::min(site.x, at.x), std::min(site.y, at.y));
      const int right = std::max(site.x + depot.tileWidth(), at.x + kind.tileWidth());
      const int bottom = std::max(site.y + depot.tileHeight(), at.y + kind.tileHeight());
      if (rectangleOverlaps(topLeft, right - topLeft.x, bottom - topLeft.y, type, tile)) return true;
    }
  }
  return false;
}

// The footprint test of the natural's searches, with the own side's ground kept clear.
bool footprintFits(const ChokeDefense& defence, const NaturalSide& side, BWAPI::UnitType type,
                   BWAPI::TilePosition tile) {
  return defence.canBuildAtChoke(type, tile) && !onMiningGround(side.base, type, tile);
}

// Rows stepping toward the map's centre (or, on the own side, away from it), the line on the
// candidate itself.
std::optional<BWAPI::TilePosition> naturalRowSearch(const ChokeDefense& defence, int quadrant, BWAPI::Position centre,
                                                    const NaturalSide& side) {
  const BWTA::Region* region = defence.region;
  int b = northHalf(quadrant) ? 1 : -1;
  // A chokepoint north of a top-left expansion leads out northward: step that way, out of it.
  if (quadrant == 1 && region != nullptr && centre.y < region->getCenter().y) b = -1;
  b *= side.step;
  const int cx = centre.x / BWAPI::TILE_SIZE;
  const int cy = centre.y / BWAPI::TILE_SIZE;
  const BWAPI::Position regionCentre = region != nullptr ? region->getCenter() : centre;
  const int e = centre.y > regionCentre.y ? -2 : 2;
  const auto fits = [&](BWAPI::UnitType type, BWAPI::TilePosition tile) {
    return onMap(tile) && footprintFits(defence, side, type, tile);
  };
  for (int row = 0; row < kNaturalRows; ++row) {
    const int k = (kNaturalFirstRow + row) * b;
    const int from = row == 0 ? -kNaturalFirstRowNear : -kNaturalRowSpread;
    for (int i = from; i <= kNaturalRowSpread; ++i) {
      const int x = cx + (westHalf(quadrant) ? i : -i);
      const int y = cy + k;
      const BWAPI::TilePosition first(x, y);
      const std::array<BWAPI::TilePosition, 2> turrets =
          side.ownSide() ? defence.turretTiles(ChokeDefense::kRow, first, true)
                         : std::array<BWAPI::TilePosition, 2>{{{x + 4, y + e}, {x - 3, y + e}}};
      if (!fits(Types::Terran_Bunker, first) || !fits(Types::Terran_Bunker, {x + 3, y}) ||
          !fits(Types::Terran_Missile_Turret, turrets[0]) || !fits(Types::Terran_Bunker, {x - 3, y}) ||
          !fits(Types::Terran_Missile_Turret, turrets[1]))
        continue;
      if (gameTakesLine(ChokeDefense::kRow, first)) return first;
    }
  }
  return std::nullopt;
}

// Whether the region reaches far enough west (east) of the chokepoint, within a band of rows around
// it, for a column. Both reaches start at the outline's first vertex, wherever it lies. Without an
// outline there is no telling how much room the region has: no column.
bool naturalColumnRoom(const BWTA::Region* region, int quadrant, BWAPI::Position centre) {
  if (region == nullptr || region->getPolygon().empty()) return false;
  const BWTA::Polygon& outline = region->getPolygon();
  int minX = outline.front().x;
  int maxX = outline.front().x;
  for (const BWAPI::Position& vertex : outline) {
    if (vertex.y <= centre.y - kBandHalfHeight || vertex.y >= centre.y + kBandHalfHeight) continue;
    if (vertex.x < minX) minX = vertex.x;
    if (vertex.x > maxX) maxX = vertex.x;
  }
  return westHalf(quadrant) ? (centre.x - minX) / BWAPI::TILE_SIZE > kNaturalColumnRoomWest
                            : centre.x / BWAPI::TILE_SIZE < maxX / BWAPI::TILE_SIZE - kNaturalColumnRoomEast;
}

// Columns stepping toward the map's centre (or, on the own side, away from it), the line on the
// candidate itself.
std::optional<BWAPI::TilePosition> naturalColumnSearch(const ChokeDefense& defence, int quadrant,
                                                       BWAPI::Position centre, const NaturalSide& side) {
  const int a = (westHalf(quadrant) ? 1 : -1) * side.step;
  const int cx = centre.x / BWAPI::TILE_SIZE;
  const int cy = centre.y / BWAPI::TILE_SIZE;
  const BWAPI::Position regionCentre = defence.region != nullptr ? defence.region->getCenter() : centre;
  const int f = centre.x > regionCentre.x ? -2 : 3;
  const auto fits = [&](BWAPI::UnitType type, BWAPI::TilePosition tile) {
    return footprintFits(defence, side, type, tile);
  };
  for (int column = 0; column < kNaturalColumns; ++column) {
    const int x = cx + (kNaturalFirstColumn + column) * a;
    for (int m = -kNaturalColumnSpread; m <= kNaturalColumnSpread; ++m) {
      const int y = cy + m;
      const BWAPI::TilePosition first(x, y);
      const std::array<BWAPI::TilePosition, 2> turrets =
          side.ownSide() ? defence.turretTiles(ChokeDefense::kColumn, first, true)
                         : std::array<BWAPI::TilePosition, 2>{{{x + f, y + 3}, {x + f, y - 3}}};
      if (!fits(Types::Terran_Bunker, first) || !fits(Types::Terran_Bunker, {x, y + 2}) ||
          !fits(Types::Terran_Missile_Turret, turrets[0]) || !fits(Types::Terran_Bunker, {x, y - 2}) ||
          !fits(Types::Terran_Missile_Turret, turrets[1]))
        continue;
      if (gameTakesLine(ChokeDefense::kColumn, first)) return first;
    }
  }
  return std::nullopt;
}

// The layout a chokepoint suits best may find nothing while the other fits, and a defence without a
// line waits for a Bunker all match: the preferred layout is searched first, then the other once. A
// column is never searched without room for it. Sets the defence's orientation on success.
template <class Search>
std::unique_ptr<BWAPI::TilePosition> firstLayoutWithALine(ChokeDefense& defence, int preferred, bool columnRoom,
                                                          Search&& search) {
  const int other = preferred == ChokeDefense::kRow ? ChokeDefense::kColumn : ChokeDefense::kRow;
  for (const int layout : {preferred, other}) {
    if (layout == ChokeDefense::kColumn && !columnRoom) continue;
    const std::optional<BWAPI::TilePosition> tile = search(layout);
    if (tile.has_value()) {
      defence.orientation = layout;
      return std::make_unique<BWAPI::TilePosition>(*tile);
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<BWAPI::TilePosition> ChokeDefense::findMainBunkerTile(int quadrant, int angle, BWAPI::Position centre) {
  const int cx = centre.x / BWAPI::TILE_SIZE;
  const int width = BWAPI::Broodwar->mapWidth();
  // A column near the map's side edge would run off the map: there the row is the only layout.
  const bool columnRoom = westHalf(quadrant) ? cx > kMainColumnRoomWest : cx < width - kMainColumnRoomEast;
  // The angle says which layout suits the chokepoint best; on a long or diagonal ramp that one may
  // find nothing while the other fits inside the main.
  const int preferred = !isLevel(angle) && columnRoom ? kColumn : kRow;
  return firstLayoutWithALine(*this, preferred, columnRoom, [&](int layout) {
    return layout == kRow ? mainRowSearch(quadrant, centre, region) : mainColumnSearch(quadrant, centre);
  });
}

std::unique_ptr<BWAPI::TilePosition> ChokeDefense::findNaturalBunkerTile(int quadrant, int orientation_,
                                                                         BWAPI::Position centre) {
  // A column too near the region's west or east reach would leave it: the row answers instead.
  const bool columnRoom = naturalColumnRoom(region, quadrant, centre);
  const int preferred = orientation_ == kColumn && columnRoom ? kColumn : kRow;
  const auto searchSide = [&](const NaturalSide& side) {
    return firstLayoutWithALine(*this, preferred, columnRoom, [&](int layout) {
      return layout == kRow ? naturalRowSearch(*this, quadrant, centre, side)
                            : naturalColumnSearch(*this, quadrant, centre, side);
    });
  };
  ownSideLine = false;
  std::unique_ptr<BWAPI::TilePosition> tile = searchSide(kTowardCentre);
  // Past some chokepoints lies only a small junction or a corridor with no room for the line, and a
  // defence without one waits for a Bunker all match: the expansion's own side is searched once more,
  // with the same layouts. Without the expansion's region there is no own side to step into.
  if (tile != nullptr || region == nullptr) return tile;
  const BWTA::BaseLocationSet& bases = region->getBaseLocations();
  tile = searchSide({-1, bases.empty() ? nullptr : *bases.begin()});
  ownSideLine = tile != nullptr;
  return tile;
}

bool ChokeDefense::canBuildAtChoke(BWAPI::UnitType type, BWAPI::TilePosition tile) const {
  if (tile.x > BWAPI::Broodwar->mapWidth() || tile.y > BWAPI::Broodwar->mapHeight()) return false;
  if (chokepoint == nullptr) return false;
  const int w = type.tileWidth();
  const int h = type.tileHeight();
  const auto& [first, second] = chokepoint->getRegions();
  const auto insideChoke = [first = first, second = second](BWAPI::Position corner) {
    return (first != nullptr && first->getPolygon().isInside(corner)) ||
           (second != nullptr && second->getPolygon().isInside(corner));
  };
  // The corners other than the first are the pixels just past the footprint's east or south edge.
  const BWAPI::Position corners[] = {BWAPI::Position(BWAPI::TilePosition(tile.x, tile.y)),
                                     BWAPI::Position(BWAPI::TilePosition(tile.x + w, tile.y)),
                                     BWAPI::Position(BWAPI::TilePosition(tile.x, tile.y + h)),
                                     BWAPI::Position(BWAPI::TilePosition(tile.x + w, tile.y + h))};
  for (const BWAPI::Position& corner : corners)
    if (!insideChoke(corner)) return false;
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j)
      if (!BWAPI::Broodwar->isBuildable(tile.x + i, tile.y + j)) return false;
  return true;
}
