// Base locations and the home entrance on every map the bot plays: the tournament maps, the
// project's own, and a small main with a pocket base beside it. The entrance is the bot's own
// choice (the last way out in the kit's order of the home region's chokepoints), so these tests
// hold the kit to an order that makes that choice the exit toward the enemy.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <BWTA.h>
#include <BWTA/Bases.h>
#include <BWTA/Paths.h>

#include "TerrainTestMaps.h"
#include "host/map/AsciiMap.h"
#include "host/terrain/MapInputFromMapData.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"

using BWAPI::Position;
using BWAPI::TilePosition;

namespace {

struct MapCase {
  std::string name;
  std::function<host::MapData()> load;
  std::size_t bases;  // base locations, start locations included
  // A start whose entrance is known by sight, and that entrance's centre tile ({-1, -1}: none).
  TilePosition knownStart{-1, -1};
  TilePosition knownEntrance{-1, -1};
};
void PrintTo(const MapCase& c, std::ostream* out) { *out << c.name; }

MapCase shared(const std::string& name, std::size_t bases, TilePosition start = {-1, -1}, TilePosition entrance = {-1, -1}) {
  return {name, [name] { return terrain_test::loadSharedMap(name); }, bases, start, entrance};
}
MapCase project(const std::string& name, std::size_t bases) {
  return {name, [name] { return terrain_test::loadProjectMap(name); }, bases};
}

std::string text(TilePosition t) { return std::to_string(t.x) + "," + std::to_string(t.y); }
std::string text(const BWTA::Chokepoint* c) { return c == nullptr ? "none" : text(TilePosition(c->getCenter())); }

// The home chokepoint through which the shortest ground path from start to goal leaves the home
// region: the one whose centre lies nearest the first path tile outside it.
const BWTA::Chokepoint* exitOnPath(const BWTA::Terrain& terrain, const BWTA::Region& home, TilePosition start,
                                   TilePosition goal) {
  const std::vector<TilePosition> path = BWTA::shortestPath(terrain, start, {goal});
  for (TilePosition t : path) {
    const BWTA::Region* region = terrain.regionAt(t);
    if (region == nullptr || region == &home) continue;
    const Position crossing{t.x * 32 + 16, t.y * 32 + 16};
    const BWTA::Chokepoint* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const BWTA::Chokepoint* c : home.getChokepoints())
      if (c->getCenter().getDistance(crossing) < nearestDistance) {
        nearest = c;
        nearestDistance = c->getCenter().getDistance(crossing);
      }
    return nearest;
  }
  return nullptr;
}

// The fewest mineral fields of a main on these maps (the pocket map's).
constexpr int kMainMinerals = 7;

class MapsBotPlays : public ::testing::TestWithParam<MapCase> {
 protected:
  void TearDown() override { homeRegion = nullptr; }
};

}  // namespace

TEST_P(MapsBotPlays, HomeEntranceIsTheExitOnTheGroundPathToEveryOtherStart) {
  const MapCase& c = GetParam();
  const BWTA::MapInput map = host::fromMapData(c.load());
  ASSERT_GT(map.width, 0);
  const auto terrain = BWTA::analyzeMap(map);
  ASSERT_GE(terrain->startLocations().size(), 2u);
  bool knownSeen = false;
  for (const BWTA::BaseLocation* start : terrain->startLocations()) {
    SCOPED_TRACE("start " + text(start->getTilePosition()));
    ASSERT_NE(start->getRegion(), nullptr);
    homeRegion = start->getRegion();
    const BWTA::Chokepoint* entrance = findHomeEntranceChoke();
    ASSERT_NE(entrance, nullptr);
    for (const BWTA::BaseLocation* other : terrain->startLocations()) {
      if (other == start) continue;
      const BWTA::Chokepoint* exit = exitOnPath(*terrain, *homeRegion, start->getTilePosition(), other->getTilePosition());
      EXPECT_EQ(entrance, exit) << "entrance " << text(entrance) << ", path to " << text(other->getTilePosition())
                                << " leaves by " << text(exit);
    }
    // Beyond the entrance (no start there), the way on toward the map's centre comes last, not the
    // way back in.
    const auto [first, second] = entrance->getRegions();
    const BWTA::Region* beyond = first == homeRegion ? second : first;
    bool startBeyond = false;
    for (const BWTA::BaseLocation* base : beyond->getBaseLocations()) startBeyond = startBeyond || base->isStartLocation();
    if (!startBeyond) {
      EXPECT_NE(*beyond->getChokepoints().rbegin(), entrance) << "beyond " << text(entrance);
    }
    if (start->getTilePosition() == c.knownStart) {
      knownSeen = true;
      EXPECT_EQ(text(entrance), text(c.knownEntrance));
    }
  }
  EXPECT_EQ(knownSeen, c.knownStart.x >= 0);
}

TEST_P(MapsBotPlays, BaseLocationsAreTheMapsBases) {
  const MapCase& c = GetParam();
  const BWTA::MapInput map = host::fromMapData(c.load());
  ASSERT_GT(map.width, 0);
  const auto terrain = BWTA::analyzeMap(map);
  EXPECT_EQ(terrain->baseLocations().size(), c.bases);
  // Every main keeps its whole mineral line and its geyser, even a geyser that stands apart from
  // the line (on duel and crossroads, on the far side of the depot).
  for (const BWTA::BaseLocation* start : terrain->startLocations()) {
    int minerals = 0, geysers = 0;
    for (int i : start->getResourceIndices()) ++(BWTA::isGeyserType(map.resources[static_cast<std::size_t>(i)].typeId) ? geysers : minerals);
    EXPECT_GE(minerals, kMainMinerals) << "start " << text(start->getTilePosition());
    EXPECT_EQ(geysers, 1) << "start " << text(start->getTilePosition());
  }
}

// Benzene's north-east main has two ways out that lead on: its ramp (107,33) down to the natural,
// and a corridor along the east edge (126,45). The ramp is the way to the other start.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapsBotPlays,
    ::testing::Values(shared("benzene", 12, {117, 13}, {107, 33}), shared("destination", 12),
                      shared("fighting-spirit", 13), shared("heartbreak-ridge", 11), shared("python", 14),
                      project("duel", 8), project("crossroads", 12),
                      MapCase{"pocket", [] { return host::asciiMap(terrain_test::kPocketBaseMap); }, 3,
                              {terrain_test::kPocketMainDepotX, terrain_test::kPocketMainDepotY},
                              {terrain_test::kPocketRampX, terrain_test::kPocketRampY}}),
    [](const ::testing::TestParamInfo<MapCase>& param) {
      std::string name = param.param.name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

TEST(TerrainBases, APocketBaseBesideAMainIsABaseOfItsOwn) {
  const BWTA::MapInput map = host::fromMapData(host::asciiMap(terrain_test::kPocketBaseMap));
  const TilePosition mainDepot{terrain_test::kPocketMainDepotX, terrain_test::kPocketMainDepotY};
  const TilePosition pocketMineral{terrain_test::kPocketMineralX, terrain_test::kPocketMineralY};
  // The pocket's minerals are within the reach a start used to claim everything in.
  int pocketResources = 0;
  for (const BWTA::ResourceInput& r : map.resources) {
    if (r.tile == pocketMineral) {
      EXPECT_EQ(BWTA::depotGap(mainDepot, r), 8);
    }
    pocketResources += r.tile.x >= pocketMineral.x && r.tile.y > 15 ? 1 : 0;
  }
  ASSERT_EQ(pocketResources, 8);  // seven fields and a geyser

  const auto terrain = BWTA::analyzeMap(map);
  ASSERT_EQ(terrain->baseLocations().size(), 3u);
  const BWTA::BaseLocation* main = nullptr;
  const BWTA::BaseLocation* pocket = nullptr;
  for (const BWTA::BaseLocation* base : terrain->baseLocations()) {
    if (base->getTilePosition() == mainDepot) main = base;
    if (!base->isStartLocation()) pocket = base;
  }
  ASSERT_NE(main, nullptr);
  ASSERT_NE(pocket, nullptr);
  // The main keeps its own line and geyser; the pocket base has the rest, its depot on the pocket's
  // side of the cliff, facing its minerals.
  for (int i : main->getResourceIndices()) EXPECT_LT(map.resources[static_cast<std::size_t>(i)].tile.x, 20) << i;
  EXPECT_EQ(main->getResourceIndices().size(), 8u);
  EXPECT_EQ(pocket->getResourceIndices().size(), 8u);
  for (int i : pocket->getResourceIndices()) EXPECT_GE(map.resources[static_cast<std::size_t>(i)].tile.x, pocketMineral.x) << i;
  EXPECT_GE(pocket->getTilePosition().x, pocketMineral.x + 2 + 3);
  EXPECT_EQ(pocket->getRegion(), terrain->regionAt(pocketMineral));
  EXPECT_NE(pocket->getRegion(), main->getRegion());
}
