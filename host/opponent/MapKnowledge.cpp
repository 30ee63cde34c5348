#include "host/opponent/MapKnowledge.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "host/rules/Rules.h"

namespace host::opponent {
namespace {

// Resources this close (in tiles, on either axis) belong to the same base.
constexpr int kClusterReach = 6;
// A geyser with no field that close joins the nearest fields within this reach: a geyser may sit on
// the far side of the depot from its mineral line, a depot's width and two gaps away.
constexpr int kGeyserReach = 10;
// Fields with less than this are walls or decoration, not a base's income.
constexpr int kMinimumPatch = 200;
constexpr int kMinimumPatchesPerBase = 4;
// How far from a cluster's middle a depot is looked for, in tiles.
constexpr int kDepotSearch = 12;
// A start location this close to a cluster (in tiles) is that cluster's depot.
constexpr int kStartReach = 14;

struct Resource {
  HostUnit* unit;
  BWAPI::TilePosition tile;
  BWAPI::UnitType type;
};

int find(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
  return i;
}

// Free tiles between two resources, on the axis where they lie further apart.
int gapBetween(const Resource& a, const Resource& b) {
  const int gapX = std::max(a.tile.x - (b.tile.x + b.type.tileWidth()), b.tile.x - (a.tile.x + a.type.tileWidth()));
  const int gapY = std::max(a.tile.y - (b.tile.y + b.type.tileHeight()), b.tile.y - (a.tile.y + a.type.tileHeight()));
  return std::max(gapX, gapY);
}

// The placement rules for a depot that the map alone decides: buildable ground and three clear tiles
// to every resource.
bool depotFits(const MapData& map, const std::vector<Resource>& all, BWAPI::TilePosition tile) {
  const BWAPI::UnitType depot = BWAPI::UnitTypes::Terran_Command_Center;
  for (int dy = 0; dy < depot.tileHeight(); ++dy)
    for (int dx = 0; dx < depot.tileWidth(); ++dx)
      if (!map.isBuildable(tile.x + dx, tile.y + dy)) return false;
  for (const Resource& r : all)
    if (rules::tooCloseForDepot(tile, depot, r.tile, r.type)) return false;
  return true;
}

BWAPI::Position resourceCentre(const Resource& r) {
  return {r.tile.x * 32 + r.type.tileWidth() * 16, r.tile.y * 32 + r.type.tileHeight() * 16};
}

}  // namespace

BWAPI::Position centreOf(BWAPI::TilePosition tile, BWAPI::UnitType type) {
  return {tile.x * 32 + type.tileWidth() * 16, tile.y * 32 + type.tileHeight() * 16};
}

MapKnowledge::MapKnowledge(World& world, const HostPlayer& me) {
  const MapData& map = world.map();
  // The map's own resources, as the world placed them (the handles the rules use).
  std::vector<Resource> all;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (!type.isMineralField() && type != BWAPI::UnitTypes::Resource_Vespene_Geyser) continue;
    if (type.isMineralField() && unit->getResources() < kMinimumPatch) continue;
    all.push_back({unit, unit->getTilePosition(), type});
  }
  std::vector<int> parent(all.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      if (gapBetween(all[i], all[j]) <= kClusterReach)
        parent[static_cast<std::size_t>(find(parent, static_cast<int>(i)))] = find(parent, static_cast<int>(j));
  std::vector<bool> hasFields(all.size(), false);
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].type.isMineralField()) hasFields[static_cast<std::size_t>(find(parent, static_cast<int>(i)))] = true;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].type.isMineralField() || hasFields[static_cast<std::size_t>(find(parent, static_cast<int>(i)))]) continue;
    int nearest = -1, nearestGap = kGeyserReach + 1;
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (!all[j].type.isMineralField()) continue;
      const int gap = gapBetween(all[i], all[j]);
      if (gap < nearestGap) nearest = static_cast<int>(j), nearestGap = gap;
    }
    if (nearest >= 0) parent[static_cast<std::size_t>(find(parent, static_cast<int>(i)))] = find(parent, nearest);
  }

  std::vector<int> roots;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int root = find(parent, static_cast<int>(i));
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  for (int root : roots) {
    BaseSite site;
    int sumX = 0, sumY = 0, count = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (find(parent, static_cast<int>(i)) != root) continue;
      (all[i].type.isMineralField() ? site.minerals : site.geysers).push_back(all[i].unit);
      const BWAPI::Position c = resourceCentre(all[i]);
      sumX += c.x, sumY += c.y, ++count;
    }
    if (static_cast<int>(site.minerals.size()) < kMinimumPatchesPerBase) continue;
    const BWAPI::Position middle(sumX / count, sumY / count);
    for (std::size_t s = 0; s < map.startLocations.size(); ++s) {
      const BWAPI::Position start = centreOf(map.startLocations[s], BWAPI::UnitTypes::Terran_Command_Center);
      if (std::abs(start.x - middle.x) <= kStartReach * 32 && std::abs(start.y - middle.y) <= kStartReach * 32) {
        site.startIndex = static_cast<int>(s);
        site.depotTile = map.startLocations[s];
      }
    }
    if (site.startIndex < 0) {
      // The free spot nearest to every resource of the cluster.
      long best = std::numeric_limits<long>::max();
      const BWAPI::TilePosition m(middle.x / 32, middle.y / 32);
      for (int dy = -kDepotSearch; dy <= kDepotSearch; ++dy) {
        for (int dx = -kDepotSearch; dx <= kDepotSearch; ++dx) {
          const BWAPI::TilePosition tile(m.x + dx - 2, m.y + dy - 1);
          if (!depotFits(map, all, tile)) continue;
          const BWAPI::Position c = centreOf(tile, BWAPI::UnitTypes::Terran_Command_Center);
          long score = 0;
          for (HostUnit* r : site.minerals) score += static_cast<long>(c.getDistance(r->getPosition()));
          for (HostUnit* r : site.geysers) score += static_cast<long>(c.getDistance(r->getPosition()));
          if (score < best) best = score, site.depotTile = tile;
        }
      }
      if (best == std::numeric_limits<long>::max()) continue;
    }
    site.centre = centreOf(site.depotTile, BWAPI::UnitTypes::Terran_Command_Center);
    bases_.push_back(site);
  }

  const BWAPI::TilePosition start = me.getStartLocation();
  for (std::size_t i = 0; i < bases_.size(); ++i)
    if (bases_[i].depotTile == start) home_ = static_cast<int>(i);
  for (const BWAPI::TilePosition tile : map.startLocations)
    if (tile != start) otherStarts_.push_back(centreOf(tile, BWAPI::UnitTypes::Terran_Command_Center));

  byDistance_.resize(bases_.size());
  std::iota(byDistance_.begin(), byDistance_.end(), 0);
  if (home_ >= 0) {
    const BWAPI::Position from = bases_[static_cast<std::size_t>(home_)].centre;
    std::stable_sort(byDistance_.begin(), byDistance_.end(), [&](int a, int b) {
      return from.getDistance(bases_[static_cast<std::size_t>(a)].centre) <
             from.getDistance(bases_[static_cast<std::size_t>(b)].centre);
    });
  }
}

int MapKnowledge::baseAt(BWAPI::TilePosition depotTile) const {
  for (std::size_t i = 0; i < bases_.size(); ++i)
    if (bases_[i].depotTile == depotTile) return static_cast<int>(i);
  return -1;
}

int MapKnowledge::nearestBase(BWAPI::Position position) const {
  int best = -1;
  double bestDistance = 0;
  for (std::size_t i = 0; i < bases_.size(); ++i) {
    const double d = position.getDistance(bases_[i].centre);
    if (best < 0 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
  }
  return best;
}

}  // namespace host::opponent
