// The terrain analysis on the five tournament maps: the properties the bot relies on, one table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <BWTA.h>
#include <BWTA/Bases.h>
#include <BWTA/Clearance.h>
#include <BWTA/Paths.h>

#include "TerrainTestMaps.h"
#include "host/terrain/MapInputFromMapData.h"

using BWAPI::Position;
using BWAPI::TilePosition;

namespace {

struct RealMap {
  const char* name;
};
void PrintTo(const RealMap& map, std::ostream* out) { *out << map.name; }

class TerrainRealMaps : public ::testing::TestWithParam<RealMap> {};

// A build tile is walkable when its 16 walk tiles are (the kit's rule, see Analysis.h).
bool walkableTile(const BWTA::MapInput& map, TilePosition t) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      if (!map.isWalkable(t.x * 4 + i, t.y * 4 + j)) return false;
  return true;
}

// The walkable build tiles reachable from a tile: eight neighbours, no corner cutting.
std::vector<char> reachableFrom(const BWTA::MapInput& map, TilePosition from) {
  std::vector<char> seen(static_cast<std::size_t>(map.width * map.height), 0);
  auto ok = [&](int x, int y) { return x >= 0 && y >= 0 && x < map.width && y < map.height && walkableTile(map, {x, y}); };
  if (!ok(from.x, from.y)) return seen;
  std::deque<TilePosition> queue{from};
  seen[static_cast<std::size_t>(from.y * map.width + from.x)] = 1;
  while (!queue.empty()) {
    const TilePosition t = queue.front();
    queue.pop_front();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = t.x + dx, y = t.y + dy;
        if (!ok(x, y) || seen[static_cast<std::size_t>(y * map.width + x)]) continue;
        if (dx != 0 && dy != 0 && (!ok(t.x + dx, t.y) || !ok(t.x, t.y + dy))) continue;
        seen[static_cast<std::size_t>(y * map.width + x)] = 1;
        queue.push_back({x, y});
      }
  }
  return seen;
}

void expectPathSteps(const BWTA::Terrain& terrain, const std::vector<TilePosition>& path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const TilePosition a = path[i - 1], b = path[i];
    ASSERT_TRUE(terrain.isWalkableTile(b));
    ASSERT_TRUE(std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && !(a == b));
    if (a.x != b.x && a.y != b.y) {
      ASSERT_TRUE(terrain.isWalkableTile({a.x, b.y}) && terrain.isWalkableTile({b.x, a.y}));
    }
  }
}

}  // namespace

TEST_P(TerrainRealMaps, AnalysisHasThePropertiesTheBotReliesOn) {
  const std::string name = GetParam().name;
  const BWTA::MapInput map = host::fromMapData(terrain_test::loadSharedMap(name));
  ASSERT_GT(map.width, 0);
  const auto terrainOwner = BWTA::analyzeMap(map);
  const BWTA::Terrain& terrain = *terrainOwner;

  // Every start location is a base flagged as one.
  for (TilePosition start : map.startLocations) {
    int found = 0;
    for (const BWTA::BaseLocation* base : terrain.startLocations())
      found += base->getTilePosition() == start && base->isStartLocation() ? 1 : 0;
    EXPECT_EQ(found, 1) << "start " << start.x << "," << start.y;
  }
  EXPECT_EQ(terrain.startLocations().size(), map.startLocations.size());

  // At least 90 percent of the reference bases have a base within 3 tiles.
  const auto reference = terrain_test::loadRefBases(name);
  ASSERT_FALSE(reference.empty());
  int matched = 0;
  for (const auto& ref : reference) {
    bool near = false;
    for (const BWTA::BaseLocation* base : terrain.baseLocations())
      near = near || std::hypot(base->getTilePosition().x - ref.x, base->getTilePosition().y - ref.y) <= 3.0;
    matched += near ? 1 : 0;
  }
  EXPECT_GE(matched * 10, static_cast<int>(reference.size()) * 9) << matched << " of " << reference.size();

  // Depots stand on buildable ground, 3 tiles clear of every resource (mineral blockers aside).
  for (const BWTA::BaseLocation* base : terrain.baseLocations()) {
    const TilePosition t = base->getTilePosition();
    for (int y = t.y; y < t.y + BWTA::kDepotHeight; ++y)
      for (int x = t.x; x < t.x + BWTA::kDepotWidth; ++x) EXPECT_TRUE(map.isBuildable(x, y)) << x << "," << y;
    for (const BWTA::ResourceInput& r : map.resources)
      if (BWTA::isBaseResource(r)) {
        EXPECT_GE(BWTA::depotGap(t, r), 3) << "base " << t.x << "," << t.y;
      }
    EXPECT_NE(base->getRegion(), nullptr);
    EXPECT_FALSE(base->getResourceIndices().empty());
  }

  // Walkable tiles connected to a start location lie in a region; polygons agree with the regions.
  const std::vector<char> connected = reachableFrom(map, map.startLocations.front());
  int walkable = 0, agreeing = 0;
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      if (!walkableTile(map, {x, y})) continue;
      EXPECT_TRUE(terrain.isWalkableTile({x, y}));
      const BWTA::Region* region = terrain.regionAt({x, y});
      if (connected[static_cast<std::size_t>(y * map.width + x)]) {
        EXPECT_NE(region, nullptr) << x << "," << y;
      }
      ++walkable;
      // (A tile centre on the edge two polygons share counts as inside both: only the region's own
      // polygon is asked.)
      const Position centre{x * 32 + 16, y * 32 + 16};
      agreeing += region != nullptr && region->getPolygon().isInside(centre) ? 1 : 0;
    }
  EXPECT_GE(agreeing * 100, walkable * 98) << agreeing << " of " << walkable;

  // Chokepoints join two regions, stand on walkable ground, and are about twice their clearance wide.
  const BWTA::ClearanceMap clearance =
      BWTA::computeClearance(BWTA::openGround(map.walkable, map.walkWidth(), map.walkHeight()), map.walkWidth(), map.walkHeight());
  EXPECT_FALSE(terrain.chokepoints().empty());
  for (const BWTA::Chokepoint* choke : terrain.chokepoints()) {
    const auto [a, b] = choke->getRegions();
    EXPECT_TRUE(a != nullptr && b != nullptr && a != b);
    const Position c = choke->getCenter();
    EXPECT_TRUE(map.isWalkable(c.x / 8, c.y / 8)) << c.x << "," << c.y;
    const double twice = 2.0 * 8.0 * clearance.at(c.x / 8, c.y / 8);
    EXPECT_NEAR(choke->getWidth(), twice, std::max(24.0, 0.25 * twice)) << c.x << "," << c.y;
  }

  // Each start region has a way out into a region with other exits.
  for (const BWTA::BaseLocation* start : terrain.startLocations()) {
    const BWTA::Region* home = start->getRegion();
    ASSERT_NE(home, nullptr);
    bool exit = false;
    for (const BWTA::Chokepoint* choke : home->getChokepoints()) {
      const BWTA::Region* far = choke->getRegions().first == home ? choke->getRegions().second : choke->getRegions().first;
      exit = exit || far->getChokepoints().size() > 1;
    }
    EXPECT_TRUE(exit) << "start " << start->getTilePosition().x << "," << start->getTilePosition().y;
  }

  // Ground distances are symmetric, and -1 into ground that no start reaches; paths step cleanly.
  std::vector<TilePosition> places;
  for (const BWTA::BaseLocation* base : terrain.baseLocations()) places.push_back(base->getTilePosition());
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); j += 3) {
      const double there = BWTA::groundDistance(terrain, places[i], places[j]);
      EXPECT_EQ(there, BWTA::groundDistance(terrain, places[j], places[i]));
      const bool first = connected[static_cast<std::size_t>(places[i].y * map.width + places[i].x)] != 0;
      const bool second = connected[static_cast<std::size_t>(places[j].y * map.width + places[j].x)] != 0;
      if (first && second) {
        EXPECT_GT(there, 0.0);
      } else if (first != second) {
        EXPECT_EQ(there, -1.0);
      }
    }
  // One search from a start gives, to the last bit, each distance a search per pair gives, however
  // few of the tiles are asked for (the search ends at the last of them); from several starts, the
  // distance from the nearest.
  std::vector<TilePosition> ends = places;
  for (const BWTA::Chokepoint* choke : terrain.chokepoints()) ends.push_back(TilePosition(choke->getCenter()));
  const TilePosition first = map.startLocations.front();
  const std::set<TilePosition> others(map.startLocations.begin() + 1, map.startLocations.end());
  const std::vector<double> fromFirst = BWTA::groundDistances(terrain, {first}, ends);
  const std::vector<double> fromOthers = BWTA::groundDistances(terrain, others, ends);
  ASSERT_EQ(fromFirst.size(), ends.size());
  ASSERT_EQ(fromOthers.size(), ends.size());
  for (std::size_t k = 0; k < ends.size(); ++k) {
    EXPECT_EQ(fromFirst[k], BWTA::groundDistance(terrain, first, ends[k]));
    EXPECT_EQ(BWTA::groundDistances(terrain, {first}, {ends[k]}), std::vector<double>{fromFirst[k]});
    double nearest = -1;
    for (TilePosition other : others) {
      const double d = BWTA::groundDistance(terrain, other, ends[k]);
      if (d >= 0 && (nearest < 0 || d < nearest)) nearest = d;
    }
    EXPECT_EQ(fromOthers[k], nearest);
  }
  const auto path = BWTA::shortestPath(terrain, map.startLocations.front(), {map.startLocations.back()});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), map.startLocations.front());
  EXPECT_EQ(path.back(), map.startLocations.back());
  expectPathSteps(terrain, path);
  for (int t = 0; t < map.width * map.height; ++t) {
    const TilePosition tile{t % map.width, t / map.width};
    if (connected[static_cast<std::size_t>(t)] || !walkableTile(map, tile)) continue;
    EXPECT_EQ(BWTA::groundDistance(terrain, map.startLocations.front(), tile), -1);
    break;  // one separated tile is enough
  }
}

TEST_P(TerrainRealMaps, StartRegionsKeepToTheirBase) {
  // A main is a plateau around its base: the start's region reaches no farther than this many build
  // tiles from the depot (the largest main of the five maps reaches 32). A region that crept along
  // a strip beside the map's edge reached three times as far, and the home entrance went with it.
  constexpr int kMainReach = 40;
  const std::string name = GetParam().name;
  const BWTA::MapInput map = host::fromMapData(terrain_test::loadSharedMap(name));
  ASSERT_GT(map.width, 0);
  const auto terrain = BWTA::analyzeMap(map);
  for (const BWTA::BaseLocation* start : terrain->startLocations()) {
    const TilePosition depot = start->getTilePosition();
    int reach = 0;
    TilePosition farthest = depot;
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        if (terrain->regionAt({x, y}) != start->getRegion()) continue;
        const int d = std::max(std::abs(x - depot.x), std::abs(y - depot.y));
        if (d > reach) {
          reach = d;
          farthest = {x, y};
        }
      }
    EXPECT_LE(reach, kMainReach) << "start " << depot.x << "," << depot.y << " reaches " << farthest.x << "," << farthest.y;
  }
}

INSTANTIATE_TEST_SUITE_P(SharedMaps, TerrainRealMaps,
                         ::testing::Values(RealMap{"fighting-spirit"}, RealMap{"python"}, RealMap{"destination"},
                                           RealMap{"heartbreak-ridge"}, RealMap{"benzene"}),
                         [](const ::testing::TestParamInfo<RealMap>& param) {
                           std::string name = param.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });
