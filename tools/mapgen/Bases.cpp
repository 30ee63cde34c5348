/*
 * Builds each planned base for every player and checks the ground under it. placeBases maps a
 * player-0 plan to each player's depot and directions through the canvas. It builds the resources
 * with layResources, which gives the mineral line and then the geyser, and hands the result to
 * settle. settle checks the footprints and locks the ground around the base. The first bad tile
 * throws std::logic_error, and bases settled before it keep their locks.
 */
#include "Bases.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/map/MapUnits.h"

namespace mapgen {
namespace {

namespace units = host::mapunits;

host::NeutralUnit mineral(int x, int y) { return {units::kMineralField, {x, y}, units::kMineralAmount}; }

// With 9 fields on the west side, field k sits at y = d.y - 3 + k, and x alternates between d.x -
// 5 and d.x - 6. With 8 fields in a northern row pair, the front row starts at d.x - 2, -0, +2, +4
// and the back row one tile further out at d.x - 1, +1, +3, +5.
std::vector<host::NeutralUnit> mineralLine(BWAPI::TilePosition d, Dir side, int fields) {
  std::vector<host::NeutralUnit> line;
  if (side.x != 0) {
    // A column beside the depot, every other field one tile further out.
    const int nearX = side.x < 0 ? d.x - 5 : d.x + 7;
    for (int k = 0; k < fields; ++k) line.push_back(mineral(nearX + side.x * (k % 2), d.y - 3 + k));
  } else {
    // Two staggered rows above or below, the front row centred on the depot.
    const int frontY = side.y < 0 ? d.y - 5 : d.y + 7;
    // The front row takes the odd field, so 9 fields split 5 in front and 4 behind.
    const int front = (fields + 1) / 2;
    const int frontX = fields % 2 == 1 ? d.x - 3 : d.x - 2;
    for (int i = 0; i < front; ++i) line.push_back(mineral(frontX + 2 * i, frontY));
    for (int i = 0; i < fields - front; ++i) line.push_back(mineral(frontX + 1 + 2 * i, frontY + side.y));
  }
  return line;
}

// A plan with minerals north and geyser west puts the geyser at (d.x - 7, d.y + 1). Minerals west
// with the geyser south gives (d.x + 2, d.y + 7).
host::NeutralUnit geyser(BWAPI::TilePosition d, Dir minerals, Dir side) {
  BWAPI::TilePosition at;
  if (side.y != 0) {
    at = {d.x + (minerals.x < 0 ? 2 : -2), side.y < 0 ? d.y - 6 : d.y + 7};
  } else {
    at = {side.x < 0 ? d.x - 7 : d.x + 7, d.y + (minerals.y < 0 ? 1 : -2)};
  }
  return {units::kVespeneGeyser, at, units::kGeyserAmount};
}

std::string where(BWAPI::TilePosition t) { return "(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")"; }

// The depot and every resource must stand on buildable ground of the depot's level, on the map,
// without overlapping; then the base and a margin around it are locked.
void settle(Canvas& canvas, const Base& base) {
  // Levels are height / 2, so heights 0 and 1 count as one level, and so do heights 2 and 3.
  const int level = canvas.at(base.depot.x, base.depot.y).terrain.height / 2;
  std::vector<Rect> parts{{base.depot.x, base.depot.y, units::depotSize().x, units::depotSize().y}};
  for (const host::NeutralUnit& r : base.resources) {
    const BWAPI::TilePosition size = units::footprint(r.typeId);
    parts.push_back({r.tile.x, r.tile.y, size.x, size.y});
  }
  // The grid covers only this base's own depot and resources, so it catches those parts
  // overlapping each other.
  std::vector<bool> used(static_cast<std::size_t>(canvas.width() * canvas.height()), false);
  // The box starts as the depot and grows into the bounding box of every part. The lock margin is
  // drawn around it.
  Rect box = parts[0];
  for (const Rect& p : parts) {
    for (int y = p.y; y < p.y + p.h; ++y) {
      for (int x = p.x; x < p.x + p.w; ++x) {
        if (!canvas.onMap(x, y)) throw std::logic_error("base at " + where(base.depot) + " reaches off the map");
        const Terrain& t = canvas.at(x, y).terrain;
        const auto index = static_cast<std::size_t>(y * canvas.width() + x);
        if (!t.buildable || t.height / 2 != level || used[index]) {
          throw std::logic_error("base at " + where(base.depot) + " has a bad tile at " + where({x, y}));
        }
        used[index] = true;
      }
    }
    // The far edges are taken before x and y move, because w and h are measured from the old
    // origin.
    const int right = std::max(box.x + box.w, p.x + p.w), bottom = std::max(box.y + box.h, p.y + p.h);
    box.x = std::min(box.x, p.x);
    box.y = std::min(box.y, p.y);
    box.w = right - box.x;
    box.h = bottom - box.y;
  }
  // A 2-tile margin around the box is locked, and tiles off the map are skipped.
  for (int y = box.y - 2; y < box.y + box.h + 2; ++y) {
    for (int x = box.x - 2; x < box.x + box.w + 2; ++x) {
      if (canvas.onMap(x, y)) canvas.at(x, y).locked = true;
    }
  }
}

}  // namespace

std::vector<host::NeutralUnit> layResources(BWAPI::TilePosition depot, Dir minerals, Dir geyserSide, int fields) {
  std::vector<host::NeutralUnit> resources = mineralLine(depot, minerals, fields);
  resources.push_back(geyser(depot, minerals, geyserSide));
  return resources;
}

// Bases are produced plan by plan, with every player's copy in player order, and each copy keeps
// the plan's start flag.
std::vector<Base> placeBases(Canvas& canvas, const std::vector<BasePlan>& plans) {
  std::vector<Base> bases;
  for (const BasePlan& plan : plans) {
    for (int player = 0; player < canvas.players(); ++player) {
      const BWAPI::TilePosition depot = canvas.depotFor(player, plan.depot);
      Base base{
          depot,
          layResources(depot, canvas.dirFor(player, plan.minerals), canvas.dirFor(player, plan.geyser), plan.fields),
          plan.start};
      settle(canvas, base);
      bases.push_back(std::move(base));
    }
  }
  return bases;
}

}  // namespace mapgen
