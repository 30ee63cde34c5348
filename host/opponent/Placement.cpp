/*
 * Chooses building tiles. Refineries go on the first placeable geyser of an own base, starting
 * with the base nearest home. Every other building goes through a Search that walks square rings
 * outward from an anchor beside the home depot. The Search first gathers the blocked rectangles,
 * completed pylons and creep sources. fits() then rejects candidates with cheap local checks
 * before spending one of at most kMaxPlacementTests calls to the rules' placement test.
 */
#include "host/opponent/Placement.h"

#include <algorithm>
#include <cmath>

#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"

namespace host::opponent {
namespace {

constexpr int kSearchRadius = 20;     // tiles around the anchor
constexpr int kMaxPlacementTests = 40;  // calls of the rules' test per search
constexpr int kAwayFromMinerals = 6;  // tiles from the depot, away from its minerals, where the search starts
// Extra columns to the right of buildings that take an add-on, so the add-on slot stays free.
constexpr int kAddonRoom = 2;
// A building is rejected if any walkable but unbuildable tile lies within this many tiles of it.
constexpr int kPassageRoom = 2;  // tiles kept free in front of ramps and gaps in walls

struct Rect {
  int left, top, right, bottom;  // tiles, right and bottom exclusive
  // Edges are exclusive, so rectangles that merely touch do not overlap: {0,0,4,3} and {4,0,8,3}
  // give false.
  bool overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

bool takesAddon(BWAPI::UnitType type) {
  using namespace BWAPI;
  return type == UnitTypes::Terran_Factory || type == UnitTypes::Terran_Starport ||
         type == UnitTypes::Terran_Science_Facility || type == UnitTypes::Terran_Command_Center;
}

Rect footprint(BWAPI::TilePosition tile, BWAPI::UnitType type) {
  // Example: a Factory at (10,10) is 4 x 3 tiles plus 2 add-on columns, giving {10,10,16,13}.
  return {tile.x, tile.y, tile.x + type.tileWidth() + (takesAddon(type) ? kAddonRoom : 0), tile.y + type.tileHeight()};
}

// Ground that units walk on but nothing may be built on: a ramp or a gap in a wall, often a base's
// only way out. A building beside it could close it for the army.
bool openUnbuildable(const MapData& map, int x, int y) {
  // Outside the map or buildable means not a passage. A tile is 4 x 4 walk cells, and all 16 must
  // be walkable for it to count.
  if (x < 0 || y < 0 || x >= map.width || y >= map.height || map.isBuildable(x, y)) return false;
  for (int dy = 0; dy < 4; ++dy)
    for (int dx = 0; dx < 4; ++dx)
      if (!map.isWalkable(x * 4 + dx, y * 4 + dy)) return false;
  return true;
}

BWAPI::TilePosition findGeyser(Context& ctx) {
  const MapKnowledge& map = *ctx.map;
  // Bases are tried nearest home first, and the first placeable geyser wins.
  for (int index : map.byDistanceFromHome()) {
    const BaseSite& site = map.bases()[static_cast<std::size_t>(index)];
    bool ours = false;
    for (const HostUnit* building : ctx.own.buildings)
      ours = ours || (building->getType().isResourceDepot() && building->getTilePosition() == site.depotTile);
    if (!ours) continue;
    for (const HostUnit* geyser : site.geysers) {
      // Geysers that are gone or no longer of the plain geyser type are skipped.
      if (!geyser->alive() || geyser->getType() != BWAPI::UnitTypes::Resource_Vespene_Geyser) continue;
      if (rules::canPlace(ctx.world, &ctx.me, nullptr, geyser->getTilePosition(), ctx.race.refinery))
        return geyser->getTilePosition();
    }
  }
  return BWAPI::TilePositions::None;
}

class Search {
 public:
  Search(Context& ctx, BWAPI::UnitType type, const HostUnit* builder, const std::vector<PlannedSite>& planned)
      : ctx_(ctx), type_(type), builder_(builder) {
    for (const HostUnit* building : ctx.own.buildings) {
      Rect r = footprint(building->getTilePosition(), building->getType());
      // Padding each footprint by one tile keeps new buildings one tile apart from existing ones
      // and from planned sites.
      taken_.push_back({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
      const BWAPI::UnitType t = building->getType();
      if (t == BWAPI::UnitTypes::Protoss_Pylon && building->isCompleted()) pylons_.push_back(building->getPosition());
      if (t.createsCreep() && building->isCompleted()) creep_.push_back(building->getPosition());
    }
    for (const PlannedSite& site : planned) {
      const Rect r = footprint(site.tile, site.type);
      taken_.push_back({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
    }
    // Mineral lines and depot spots of every base stay free.
    const BWAPI::UnitType depot = BWAPI::UnitTypes::Terran_Command_Center;
    for (const BaseSite& site : ctx.map->bases()) {
      Rect line{site.depotTile.x - 1, site.depotTile.y - 1, site.depotTile.x + depot.tileWidth() + 1,
                site.depotTile.y + depot.tileHeight() + 1};
      for (const HostUnit* r : site.minerals) {
        const BWAPI::TilePosition t = r->getTilePosition();
        line.left = std::min(line.left, t.x), line.top = std::min(line.top, t.y);
        line.right = std::max(line.right, t.x + 2), line.bottom = std::max(line.bottom, t.y + 1);
      }
      for (const HostUnit* r : site.geysers) {
        const BWAPI::TilePosition t = r->getTilePosition();
        line.left = std::min(line.left, t.x), line.top = std::min(line.top, t.y);
        line.right = std::max(line.right, t.x + 4), line.bottom = std::max(line.bottom, t.y + 2);
      }
      taken_.push_back(line);
    }
  }

  BWAPI::TilePosition around(BWAPI::TilePosition anchor) {
    const int w = type_.tileWidth(), h = type_.tileHeight();
    // Ring r holds only tiles at Chebyshev distance r: r = 0 is the anchor itself, and r = 1 gives
    // 8 tiles.
    for (int r = 0; r <= kSearchRadius && tests_ < kMaxPlacementTests; ++r) {
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
          // Centres the footprint on the ring tile: a 4 x 3 building at anchor (40,30) with r = 0
          // starts at (38,29).
          const BWAPI::TilePosition tile(anchor.x + dx - w / 2, anchor.y + dy - h / 2);
          if (fits(tile)) return tile;
          // The search stops as soon as the test budget is spent, even in the middle of a ring.
          if (tests_ >= kMaxPlacementTests) return BWAPI::TilePositions::None;
        }
      }
    }
    return BWAPI::TilePositions::None;
  }

 private:
  bool fits(BWAPI::TilePosition tile) {
    const MapData& map = ctx_.world.map();
    const Rect own = footprint(tile, type_);
    // Keeps a one-tile margin from every map edge, add-on columns included.
    if (own.left < 1 || own.top < 1 || own.right > map.width - 1 || own.bottom > map.height - 1) return false;
    for (int y = own.top; y < own.bottom; ++y)
      for (int x = own.left; x < own.right; ++x)
        if (!map.isBuildable(x, y) || !ctx_.world.isExplored(&ctx_.me, {x, y})) return false;
    for (const Rect& r : taken_)
      if (r.overlaps(own)) return false;
    // Looks 2 tiles beyond the footprint on every side for ramps and wall gaps.
    for (int y = own.top - kPassageRoom; y < own.bottom + kPassageRoom; ++y)
      for (int x = own.left - kPassageRoom; x < own.right + kPassageRoom; ++x)
        if (openUnbuildable(map, x, y)) return false;
    // The centre is in pixels: a 2 x 2 Pylon footprint at tile (5,5) has its centre at (176,176).
    const BWAPI::Position centre(tile.x * 32 + type_.tileWidth() * 16, tile.y * 32 + type_.tileHeight() * 16);
    if (type_.requiresPsi()) {
      bool powered = false;
      for (const BWAPI::Position p : pylons_)
        powered = powered || rules::insideEllipse(centre.x - p.x, centre.y - p.y, rules::kPylonPowerHalfWidth - 48,
                                           rules::kPylonPowerHalfHeight - 32);
      if (!powered) return false;
    }
    if (type_.requiresCreep()) {
      for (int y = own.top; y < own.bottom; ++y) {
        for (int x = own.left; x < own.right; ++x) {
          bool creep = false;
          for (const BWAPI::Position p : creep_)
            creep = creep || rules::insideEllipse(x - p.x / 32, y - p.y / 32, rules::kCreepHalfWidthTiles - 1,
                                           rules::kCreepHalfHeightTiles - 1);
          if (!creep) return false;
        }
      }
    }
    // Only candidates that reach the rules' test spend the budget; cheaper rejections are free.
    ++tests_;
    return rules::canPlace(ctx_.world, &ctx_.me, builder_, tile, type_);
  }

  Context& ctx_;
  BWAPI::UnitType type_;
  const HostUnit* builder_;
  std::vector<Rect> taken_;
  std::vector<BWAPI::Position> pylons_;
  std::vector<BWAPI::Position> creep_;
  int tests_ = 0;
};

// Where the search starts: beside the main depot, on the side away from its minerals.
BWAPI::TilePosition anchorFor(Context& ctx, BWAPI::UnitType type) {
  const BaseSite* site = ctx.home();
  const BWAPI::Position depot = ctx.homePosition();
  int mx = 0, my = 0, n = 0;
  if (site != nullptr) {
    for (const HostUnit* r : site->minerals) mx += r->getPosition().x, my += r->getPosition().y, ++n;
  }
  double dx = 0, dy = 0;
  if (n > 0) {
    // Unit vector from the minerals' mean towards the depot. Example: depot at (1000,1000) and
    // minerals averaging (1000,800) give (0,1), so the anchor is tile (31,37).
    dx = depot.x - static_cast<double>(mx) / n, dy = depot.y - static_cast<double>(my) / n;
    const double length = std::sqrt(dx * dx + dy * dy);
    // With no minerals, or minerals centred on the depot, the direction stays (0,0) and the anchor
    // is the depot's own tile.
    if (length > 0) dx /= length, dy /= length;
  }
  // Zerg buildings need creep, which reaches only so far.
  const int away = ctx.race.race == BWAPI::Races::Zerg ? 3 : kAwayFromMinerals;
  BWAPI::TilePosition anchor(static_cast<int>(depot.x / 32 + dx * away), static_cast<int>(depot.y / 32 + dy * away));
  if (type == BWAPI::UnitTypes::Protoss_Pylon) {
    // Pylons spread out a little so that their power covers more ground.
    std::uniform_int_distribution<int> spread(-4, 4);
    // Each axis moves by -4 to 4 tiles, drawn from ctx.random.
    anchor.x += spread(ctx.random), anchor.y += spread(ctx.random);
  }
  return anchor;
}

}  // namespace

BWAPI::TilePosition findBuildTile(Context& ctx, BWAPI::UnitType type, const HostUnit* builder,
                                  const std::vector<PlannedSite>& planned) {
  // Before map knowledge exists there is no tile to offer.
  if (!ctx.map) return BWAPI::TilePositions::None;
  if (type.isRefinery()) return findGeyser(ctx);
  Search search(ctx, type, builder, planned);
  return search.around(anchorFor(ctx, type));
}

}  // namespace host::opponent
