// The terrain analysis on small maps drawn for one property each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <BWTA.h>
#include <BWTA/Bases.h>
#include <BWTA/Chokepoints.h>
#include <BWTA/Clearance.h>
#include <BWTA/Paths.h>
#include <BWTA/Polygons.h>

#include "TerrainTestMaps.h"
#include "host/terrain/AnalysisJson.h"

using BWAPI::Position;
using BWAPI::TilePosition;
using terrain_test::drawnMap;

namespace {

// Two rooms of 12 x 12 tiles joined by a corridor two tiles wide and eight long.
std::vector<std::string> twoRooms() {
  std::vector<std::string> rows;
  for (int y = 0; y < 14; ++y) {
    std::string row(34, '#');
    for (int x = 1; x <= 12; ++x)
      if (y >= 1 && y <= 12) row[static_cast<std::size_t>(x)] = row[static_cast<std::size_t>(x + 20)] = '.';
    if (y == 6 || y == 7)
      for (int x = 13; x <= 20; ++x) row[static_cast<std::size_t>(x)] = 'w';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> filled(int width, int height, char c) {
  return std::vector<std::string>(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), c));
}

}  // namespace

TEST(TerrainAnalysis, TwoRoomsAndACorridorGiveTwoRegionsAndOneChokepoint) {
  const BWTA::MapInput map = drawnMap(twoRooms());
  const auto terrain = BWTA::analyzeMap(map);
  ASSERT_EQ(terrain->regions().size(), 2u);
  ASSERT_EQ(terrain->chokepoints().size(), 1u);
  const BWTA::Chokepoint* choke = *terrain->chokepoints().begin();
  const auto [first, second] = choke->getRegions();
  EXPECT_NE(first, second);
  EXPECT_EQ(terrain->regionAt({4, 4}) == first ? second : first, terrain->regionAt({28, 4}));
  // The corridor runs along y from 192 to 256 pixels: the sides lie on its two walls.
  const Position centre = choke->getCenter();
  EXPECT_GE(centre.x, 13 * 32);
  EXPECT_LT(centre.x, 21 * 32);
  const auto [a, b] = choke->getSides();
  EXPECT_EQ(std::min(a.y, b.y), 192);
  EXPECT_EQ(std::max(a.y, b.y), 256);
  EXPECT_NEAR(choke->getWidth(), 64.0, 4.0);
  // Each room's region lists the chokepoint, and reaches the other room.
  EXPECT_EQ(first->getChokepoints().count(const_cast<BWTA::Chokepoint*>(choke)), 1u);
  EXPECT_TRUE(first->isReachable(second));
}

TEST(TerrainAnalysis, OddMapsGiveSoundResults) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::size_t regions;
    std::size_t chokepoints;
  };
  std::vector<std::string> islands = filled(30, 12, '#');
  for (int y = 1; y <= 10; ++y)
    for (int x = 1; x <= 10; ++x) islands[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = islands[static_cast<std::size_t>(y)][static_cast<std::size_t>(x + 18)] = '.';
  const Case cases[] = {
      {"all unwalkable", filled(16, 16, '#'), 0, 0},
      {"open 16 x 16", filled(16, 16, '.'), 1, 0},
      {"two islands", islands, 2, 0},
      {"empty map", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto terrain = BWTA::analyzeMap(drawnMap(c.rows));
    EXPECT_EQ(terrain->regions().size(), c.regions);
    EXPECT_EQ(terrain->chokepoints().size(), c.chokepoints);
    for (const BWTA::Region* region : terrain->regions()) {
      EXPECT_GE(region->getPolygon().size(), 3u);
      EXPECT_EQ(region->getReachableRegions().size(), 1u);
    }
  }
}

TEST(TerrainAnalysis, IslandsAreSeparatedForDistancesAndPaths) {
  std::vector<std::string> rows = filled(30, 12, '#');
  for (int y = 1; y <= 10; ++y)
    for (int x = 1; x <= 10; ++x) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x + 18)] = '.';
  BWTA::setTerrain(BWTA::analyzeMap(drawnMap(rows)));
  EXPECT_EQ(BWTA::getGroundDistance({2, 2}, {25, 5}), -1);
  EXPECT_TRUE(BWTA::getShortestPath({2, 2}, TilePosition{25, 5}).empty());
  EXPECT_DOUBLE_EQ(BWTA::getGroundDistance({2, 2}, {5, 2}), 96.0);
  EXPECT_FALSE(BWTA::getRegion(2, 2)->isReachable(BWTA::getRegion(25, 5)));
  BWTA::setTerrain(nullptr);
}

TEST(TerrainAnalysis, PathsStepOnWalkableTilesAndNeverCutCorners) {
  // A wall with one gap; the diagonal hole at (10, 5) / (11, 6) touches only at a corner.
  std::vector<std::string> rows = filled(24, 12, '.');
  for (int y = 0; y < 12; ++y) rows[static_cast<std::size_t>(y)][12] = '#';
  rows[2][12] = '.';
  BWTA::setTerrain(BWTA::analyzeMap(drawnMap(rows)));
  const BWTA::Terrain& terrain = *BWTA::getTerrain();
  const auto path = BWTA::getShortestPath({2, 10}, TilePosition{20, 10});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), TilePosition(2, 10));
  EXPECT_EQ(path.back(), TilePosition(20, 10));
  EXPECT_NE(std::find(path.begin(), path.end(), TilePosition(12, 2)), path.end());
  for (std::size_t i = 1; i < path.size(); ++i) {
    const TilePosition a = path[i - 1], b = path[i];
    EXPECT_TRUE(terrain.isWalkableTile(b));
    EXPECT_LE(std::abs(a.x - b.x), 1);
    EXPECT_LE(std::abs(a.y - b.y), 1);
    EXPECT_FALSE(a == b);
    if (a.x != b.x && a.y != b.y) {
      EXPECT_TRUE(terrain.isWalkableTile({a.x, b.y}));
      EXPECT_TRUE(terrain.isWalkableTile({b.x, a.y}));
    }
  }
  EXPECT_EQ(BWTA::getGroundDistance({2, 10}, {20, 10}), BWTA::getGroundDistance({20, 10}, {2, 10}));
  // A diagonal touch is no passage.
  std::vector<std::string> corner = filled(8, 8, '#');
  corner[2][2] = corner[3][3] = '.';
  const auto pinched = BWTA::analyzeMap(drawnMap(corner));
  EXPECT_EQ(BWTA::groundDistance(*pinched, {2, 2}, {3, 3}), -1);
  BWTA::setTerrain(nullptr);
}

TEST(TerrainAnalysis, ShortestPathToASetEndsAtTheNearestTarget) {
  BWTA::setTerrain(BWTA::analyzeMap(drawnMap(twoRooms())));
  const std::set<TilePosition> targets{{30, 10}, {8, 3}, {25, 2}};
  const auto path = BWTA::getShortestPath({3, 3}, targets);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), TilePosition(8, 3));
  EXPECT_EQ(path.size(), 6u);
  // Through the corridor to the far room.
  EXPECT_GT(BWTA::getGroundDistance({3, 6}, {30, 6}), 27 * 32 - 1);
  BWTA::setTerrain(nullptr);
}

TEST(TerrainAnalysis, BasesSitBesideTheirResources) {
  // A mineral line along the top, a geyser on the left, a second start with no resources, and an
  // overlapping pile of resources in the bottom right.
  std::vector<std::string> rows = filled(40, 40, '.');
  for (int x = 10; x <= 24; x += 2) rows[2][static_cast<std::size_t>(x)] = 'm';
  rows[8][3] = 'g';
  rows[30][30] = 'S';
  const BWTA::MapInput plain = drawnMap(rows);
  BWTA::MapInput map = plain;
  // Overlapping resources: two fields on one tile and a geyser over them.
  map.resources.push_back({nullptr, 176, {34, 14}, 1500});
  map.resources.push_back({nullptr, 177, {34, 14}, 1500});
  map.resources.push_back({nullptr, 178, {35, 15}, 1500});
  map.resources.push_back({nullptr, 188, {32, 14}, 5000});
  map.resources.push_back({nullptr, 176, {20, 35}, 5});  // a blocker: no base of its own
  const auto terrain = BWTA::analyzeMap(map);
  ASSERT_EQ(terrain->startLocations().size(), 1u);
  const BWTA::BaseLocation* start = *terrain->startLocations().begin();
  EXPECT_EQ(start->getTilePosition(), TilePosition(30, 30));
  EXPECT_TRUE(start->getResourceIndices().empty());
  EXPECT_NE(start->getRegion(), nullptr);
  ASSERT_EQ(terrain->baseLocations().size(), 3u);
  std::size_t resourcesInBases = 0;
  for (const BWTA::BaseLocation* base : terrain->baseLocations()) {
    const TilePosition t = base->getTilePosition();
    for (int y = t.y; y < t.y + BWTA::kDepotHeight; ++y)
      for (int x = t.x; x < t.x + BWTA::kDepotWidth; ++x) EXPECT_TRUE(map.isBuildable(x, y));
    for (const BWTA::ResourceInput& r : map.resources)
      if (BWTA::isBaseResource(r)) {
        EXPECT_GE(BWTA::depotGap(t, r), 3);
      }
    resourcesInBases += base->getResourceIndices().size();
    EXPECT_NE(base->getRegion(), nullptr);
  }
  EXPECT_EQ(resourcesInBases, map.resources.size() - 1);
  // The top mineral line's base is below it, near the line's middle.
  const BWTA::BaseLocation* line = *std::next(terrain->baseLocations().begin());
  EXPECT_EQ(line->getResourceIndices().size(), 9u);
  EXPECT_GE(line->getTilePosition().y, 6);
  EXPECT_LE(line->getTilePosition().y, 8);
}

// A geyser set further from its base's mineral line than the clusters reach, and whose own best
// site is not the base's, still belongs to the base beside it (the project's crossroads map has
// two such bases).
TEST(TerrainAnalysis, AGeyserBeyondTheClustersReachJoinsTheBaseBesideIt) {
  std::vector<std::string> rows = filled(56, 56, '.');
  for (int x = 20; x <= 28; x += 2) rows[50][static_cast<std::size_t>(x)] = 'm';
  for (int x = 21; x <= 27; x += 2) rows[51][static_cast<std::size_t>(x)] = 'm';
  rows[41][30] = 'g';
  const BWTA::MapInput map = drawnMap(rows);
  const auto terrain = BWTA::analyzeMap(map);
  ASSERT_EQ(terrain->baseLocations().size(), 1u);
  const BWTA::BaseLocation* base = *terrain->baseLocations().begin();
  EXPECT_EQ(base->getResourceIndices().size(), map.resources.size());
  EXPECT_GE(base->getTilePosition().y, 44) << "the site stays by the mineral line";
}

TEST(TerrainAnalysis, StartLocationsAreBasesWhereverTheyLie) {
  BWTA::MapInput none = drawnMap(filled(32, 32, '.'));
  const auto empty = BWTA::analyzeMap(none);
  EXPECT_TRUE(empty->startLocations().empty());
  EXPECT_TRUE(empty->baseLocations().empty());
  EXPECT_EQ(empty->regions().size(), 1u);
  // Starts off the map or on a cliff still become start bases, with no region.
  BWTA::MapInput odd = drawnMap(filled(32, 32, '#'));
  odd.startLocations = {{-5, 300}, {10, 10}};
  const auto terrain = BWTA::analyzeMap(odd);
  ASSERT_EQ(terrain->startLocations().size(), 2u);
  for (const BWTA::BaseLocation* base : terrain->startLocations()) EXPECT_EQ(base->getRegion(), nullptr);
}

TEST(TerrainAnalysis, ALargeMapIsAnalysedWhole) {
  // 256 x 256 tiles: open ground crossed by walls with gaps, a maze of rooms.
  std::vector<std::string> rows = filled(256, 256, '.');
  for (int k = 32; k < 256; k += 32)
    for (int i = 0; i < 256; ++i) {
      if (i % 32 >= 14 && i % 32 < 18) continue;  // a gap four tiles wide in each wall
      rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = '#';
      rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = '#';
    }
  const auto terrain = BWTA::analyzeMap(drawnMap(rows));
  EXPECT_EQ(terrain->regions().size(), 64u);
  EXPECT_EQ(terrain->chokepoints().size(), 2u * 8u * 7u);
  for (const BWTA::Chokepoint* choke : terrain->chokepoints()) EXPECT_NEAR(choke->getWidth(), 128.0, 8.0);
  EXPECT_EQ((*terrain->regions().begin())->getReachableRegions().size(), 64u);
}

TEST(TerrainAnalysis, ARegionDoesNotCreepAlongTheMapEdge) {
  // A room across the top; a passage three tiles wide runs down along the map's side edge, walled
  // off from the rest, widens into a bay halfway and opens into a second room at the bottom. The
  // passage's tiles nearest the edge are as far from the wall as one another all the way down: the
  // top room must not take them past the bay. The same map mirrored puts the passage on the west.
  for (const bool west : {false, true}) {
    SCOPED_TRACE(west ? "west edge" : "east edge");
    std::vector<std::string> rows;
    for (int y = 0; y < 40; ++y) {
      std::string row(32, '#');
      for (int x = 0; x < 32; ++x) {
        const bool top = y < 10, passage = x >= 29, bay = y >= 18 && y <= 22 && x >= 24, bottom = y >= 32;
        if (top || passage || bay || bottom) row[static_cast<std::size_t>(west ? 31 - x : x)] = '.';
      }
      rows.push_back(row);
    }
    const auto terrain = BWTA::analyzeMap(drawnMap(rows));
    const BWTA::Region* topRoom = terrain->regionAt({16, 4});
    const BWTA::Region* bay = terrain->regionAt({west ? 5 : 26, 20});
    const BWTA::Region* bottomRoom = terrain->regionAt({16, 36});
    ASSERT_TRUE(topRoom != nullptr && bay != nullptr && bottomRoom != nullptr);
    EXPECT_NE(topRoom, bay);
    EXPECT_NE(bay, bottomRoom);
    int creeping = 0;
    for (int y = 18; y < 40; ++y)
      for (int x = 0; x < 32; ++x) creeping += terrain->regionAt({x, y}) == topRoom ? 1 : 0;
    EXPECT_EQ(creeping, 0) << "tiles of the top room at or below the bay";
    // The top room's one way out is down the passage.
    EXPECT_EQ(topRoom->getChokepoints().size(), 1u);
  }
}

TEST(TerrainAnalysis, PolygonsCoverTheirRegionsAndLeaveLargeHolesOut) {
  // A room with a pillar of 4 x 4 tiles in its middle (however the room is cut into regions).
  std::vector<std::string> rows = filled(24, 24, '#');
  for (int y = 1; y < 23; ++y)
    for (int x = 1; x < 23; ++x) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = (x >= 10 && x < 14 && y >= 10 && y < 14) ? '#' : '.';
  const auto terrain = BWTA::analyzeMap(drawnMap(rows));
  ASSERT_FALSE(terrain->regions().empty());
  auto containing = [&](Position p) {
    int count = 0;
    for (const BWTA::Region* region : terrain->regions()) count += region->getPolygon().isInside(p) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(containing({12 * 32, 12 * 32}), 0);  // the pillar
  EXPECT_EQ(containing({8, 8}), 0);              // the outer wall
  for (int y = 1; y < 23; ++y)
    for (int x = 1; x < 23; ++x) {
      const Position centre{x * 32 + 16, y * 32 + 16};
      const BWTA::Region* region = terrain->regionAt({x, y});
      if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') continue;
      ASSERT_NE(region, nullptr);
      EXPECT_TRUE(region->getPolygon().isInside(centre)) << x << "," << y;
    }
  double area = 0;
  for (const BWTA::Region* region : terrain->regions()) {
    area += region->getPolygon().getArea();
    for (const BWTA::Polygon& hole : region->getPolygon().getHoles()) area -= hole.getArea();
  }
  EXPECT_DOUBLE_EQ(area, (22.0 * 22.0 - 16.0) * 32 * 32);
}

TEST(TerrainAnalysis, SimplifiedOutlinesKeepCornersAndDropStraightRuns) {
  std::vector<Position> square;
  for (int x = 0; x < 10; ++x) square.push_back({x * 8, 0});
  for (int y = 0; y < 10; ++y) square.push_back({80, y * 8});
  for (int x = 10; x > 0; --x) square.push_back({x * 8, 80});
  for (int y = 10; y > 0; --y) square.push_back({0, y * 8});
  const auto simple = BWTA::simplifyOutline(square, 2.0);
  EXPECT_EQ(simple, (std::vector<Position>{{0, 0}, {80, 0}, {80, 80}, {0, 80}}));
}

TEST(TerrainAnalysis, ClearanceIsTheExactDistanceToTheNearestWall) {
  std::vector<std::uint8_t> walk(12 * 9, 1);
  walk[4 * 12 + 6] = 0;
  const BWTA::ClearanceMap clearance = BWTA::computeClearance(walk, 12, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) {
      // The nearest of the blocked tile and the ring outside the map.
      int best = (x - 6) * (x - 6) + (y - 4) * (y - 4);
      for (int d : {x + 1, 12 - x, y + 1, 9 - y}) best = std::min(best, d * d);
      EXPECT_EQ(clearance.squared[static_cast<std::size_t>(y * 12 + x)], best) << x << "," << y;
    }
}

TEST(TerrainAnalysis, AChokepointIsCentredOnItsHighestBorderTileOnEitherSide) {
  // Two regions of a 12 x 12 walk grid split down the middle or across it; one border tile stands
  // higher than the rest, in either region, so each of its four neighbours is once the one that
  // tells it lies on the border.
  struct Case {
    const char* name;
    bool splitAcross;  // regions above and below, else left and right
    int peakX, peakY;
  };
  const Case cases[] = {
      {"left of the border", false, 5, 4},
      {"right of the border", false, 6, 4},
      {"above the border", true, 4, 5},
      {"below the border", true, 4, 6},
  };
  constexpr int kSize = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BWTA::WalkRegions regions;
    regions.width = regions.height = kSize;
    regions.count = 2;
    BWTA::ClearanceMap clearance;
    clearance.width = clearance.height = kSize;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        regions.label.push_back((c.splitAcross ? y : x) < kSize / 2 ? 1 : 2);
        clearance.squared.push_back(x == c.peakX && y == c.peakY ? 9 : 4);
      }
    const std::vector<BWTA::ChokeSite> sites =
        BWTA::findChokepoints(regions, clearance, std::vector<std::uint8_t>(kSize * kSize, 1));
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites.front().centreCell, c.peakY * kSize + c.peakX);
  }
}

TEST(TerrainAnalysis, TheSameMapGivesTheSameTerrain) {
  const BWTA::MapInput map = drawnMap(twoRooms());
  const auto once = BWTA::analyzeMap(map), twice = BWTA::analyzeMap(map);
  EXPECT_EQ(host::analysisJson("", map, *once, 0), host::analysisJson("", map, *twice, 0));
}

TEST(TerrainAnalysis, ARegionListsItsChokepointsInTheOrderItIsGiven) {
  // A hub with three neighbours; the hub is given an order for two of its three chokepoints.
  BWTA::Terrain terrain(64, 64);
  const auto square = [](int left) { return BWTA::Polygon({{left, 0}, {left + 320, 0}, {left + 320, 320}, {left, 320}}); };
  BWTA::Region* hub = terrain.addRegion(square(0), {160, 160});
  std::vector<BWTA::Chokepoint*> chokes;
  for (int i = 1; i <= 3; ++i) {
    BWTA::Region* neighbour = terrain.addRegion(square(320 * i), {320 * i + 160, 160});
    chokes.push_back(terrain.addChokepoint(neighbour, hub, {320, 40 * i}, {320, 40 * i + 32}));
  }
  hub->setChokepointOrder({chokes[2], chokes[0]});
  // The listed ones in their order, the rest after them in creation order; a copy keeps the order.
  const std::vector<BWTA::Chokepoint*> expected{chokes[2], chokes[0], chokes[1]};
  const BWTA::ChokepointSet copy = hub->getChokepoints();
  EXPECT_EQ(std::vector<BWTA::Chokepoint*>(hub->getChokepoints().begin(), hub->getChokepoints().end()), expected);
  EXPECT_EQ(std::vector<BWTA::Chokepoint*>(copy.begin(), copy.end()), expected);
  EXPECT_EQ(copy.count(chokes[1]), 1u);
  // The terrain's own set stays in creation order.
  EXPECT_EQ(std::vector<BWTA::Chokepoint*>(terrain.chokepoints().begin(), terrain.chokepoints().end()), chokes);
}
