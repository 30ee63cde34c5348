// Supply Depots along the map edge nearest home: which edge, which way along it, when a line is
// given up, and how close to the Command Center a depot may go.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "build/HandBuiltHome.h"
#include "build/Placement.h"
#include "support/TableCase.h"

using namespace BWAPI;
using placement_test::HandBuiltHome;
using placement_test::TileRect;

namespace {

using table_case::CaseName;

// The whole map is home; the Command Center and the worker stand well away from every edge line.
constexpr TilePosition kCommandCenterTile{30, 30};
constexpr TilePosition kWorkerTile{40, 40};

host::MapData openMapWithout(int width, int height, std::optional<TilePosition> unbuildable) {
  host::MapData map = host::openMap(width, height);
  if (unbuildable) map.buildable[static_cast<std::size_t>(unbuildable->y * width + unbuildable->x)] = 0;
  return map;
}

// ---- Edge choice and walking direction ----

struct EdgeCase {
  std::string name;
  int mapWidth;
  int mapHeight;
  TilePosition centre;    // of the home region
  TilePosition entrance;  // the entrance chokepoint's centre
  std::optional<TilePosition> blocker;  // an unbuildable tile under the walk's first candidates
  TilePosition expected;
};
PRINT_ROW_BY_NAME(EdgeCase)

class EdgeDepotWalk : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeDepotWalk, NearestEdgeFromTheEdgeInwardAwayFromTheEntrance) {
  const EdgeCase& c = GetParam();
  HandBuiltHome home(openMapWithout(c.mapWidth, c.mapHeight, c.blocker));
  home.setHome(TileRect{0, 0, c.mapWidth, c.mapHeight}, c.centre);
  home.addEntrance(c.entrance);
  home.scenario.add(UnitTypes::Terran_Command_Center, kCommandCenterTile);
  home.scenario.add(UnitTypes::Terran_SCV, kWorkerTile);

  const auto tile = findEdgeDepotTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
}

// The blocker spoils the first two candidates of the walk (a depot is 3 x 2 tiles), so the third
// shows the direction: one way it is two tiles on, the other way one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeDepotWalk,
    testing::Values(
        EdgeCase{"LeftEdgeEntranceBelowWalksUp", 64, 64, {10, 30}, {20, 40}, TilePosition{1, 30}, {0, 28}},
        EdgeCase{"LeftEdgeEntranceAboveWalksDown", 64, 64, {10, 30}, {20, 20}, TilePosition{1, 30}, {0, 31}},
        EdgeCase{"LeftEdgeEntranceOnTheCentreRowWalksDown", 64, 64, {10, 30}, {20, 30}, TilePosition{1, 30}, {0, 31}},
        EdgeCase{"RightEdgeStartsThreeColumnsIn", 64, 64, {54, 30}, {40, 40}, TilePosition{62, 30}, {61, 28}},
        EdgeCase{"TopEdgeEntranceRightWalksLeft", 64, 64, {30, 10}, {40, 20}, TilePosition{30, 1}, {27, 0}},
        EdgeCase{"TopEdgeEntranceInTheCentreColumnWalksRight", 64, 64, {30, 10}, {30, 20}, TilePosition{30, 1},
                 {31, 0}},
        EdgeCase{"BottomEdgeStartsTwoRowsIn", 64, 64, {30, 54}, {20, 40}, TilePosition{30, 63}, {31, 62}},
        EdgeCase{"LeftAndTopTieGoesToTop", 64, 64, {10, 10}, {20, 20}, std::nullopt, {10, 0}},
        EdgeCase{"LeftAndRightTieGoesToRight", 64, 128, {32, 64}, {32, 50}, std::nullopt, {61, 64}},
        EdgeCase{"TopAndBottomTieGoesToBottom", 128, 64, {64, 32}, {50, 32}, std::nullopt, {64, 62}}),
    CaseName());

// ---- Giving up a line ----

TEST(EdgeDepotLine, LeavingHomeGivesUpTheRestOfTheLine) {
  // Home spans columns 5 to 19 but has a notch out of its west edge at rows 8 and 9 (columns 5
  // and 6). Column 5 is unbuildable from row 10 to 25, so its walk up from the centre row meets
  // the notch before any tile qualifies; past the notch, rows 6 and 7 would fit again.
  host::MapData map = host::openMap(64, 64);
  for (int y = 10; y <= 25; ++y) map.buildable[static_cast<std::size_t>(y * 64 + 5)] = 0;
  HandBuiltHome home(std::move(map));
  home.setHome(BWTA::Polygon({{160, 0},
                              {639, 0},
                              {639, 1279},
                              {160, 1279},
                              {160, 310},
                              {220, 310},
                              {220, 250},
                              {160, 250}}),
               {8, 25}, TileRect{5, 0, 20, 40});
  home.addEntrance({10, 39});
  home.scenario.add(UnitTypes::Terran_Command_Center, {14, 34});
  home.scenario.add(UnitTypes::Terran_SCV, {18, 2});

  const auto tile = findEdgeDepotTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, TilePosition(6, 25));
}

// ---- Distance to the Command Center ----

struct DistanceCase {
  std::string name;
  Position commandCenter;  // its centre; the first candidate's corner is (0, 960)
  TilePosition expected;
};
PRINT_ROW_BY_NAME(DistanceCase)

class EdgeDepotDistance : public testing::TestWithParam<DistanceCase> {};

TEST_P(EdgeDepotDistance, MoreThanFiveTilesFromTheCommandCenter) {
  HandBuiltHome home(host::openMap(64, 64));
  home.setHome(TileRect{0, 0, 64, 64}, {10, 30});
  home.addEntrance({20, 20});
  home.scenario.addAt(UnitTypes::Terran_Command_Center, GetParam().commandCenter);
  home.scenario.add(UnitTypes::Terran_SCV, kWorkerTile);

  const auto tile = findEdgeDepotTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeDepotDistance,
                         testing::Values(DistanceCase{"Exactly160PixelsIsRefused", {160, 960}, {0, 31}},
                                         DistanceCase{"At161PixelsIsTaken", {161, 960}, {0, 30}}),
                         CaseName());

// ---- No tile ----

struct NoTileCase {
  std::string name;
  bool analyzed;
  bool entrance;
  bool worker;
  bool commandCenter;
  bool found;
};
PRINT_ROW_BY_NAME(NoTileCase)

class EdgeDepotWithout : public testing::TestWithParam<NoTileCase> {};

TEST_P(EdgeDepotWithout, GivesNull) {
  const NoTileCase& c = GetParam();
  HandBuiltHome home(host::openMap(64, 64));
  home.setHome(TileRect{0, 0, 64, 64}, {10, 30});
  if (c.entrance) home.addEntrance({20, 20});
  if (c.commandCenter) home.scenario.add(UnitTypes::Terran_Command_Center, kCommandCenterTile);
  if (c.worker) home.scenario.add(UnitTypes::Terran_SCV, kWorkerTile);
  mapAnalyzed = c.analyzed;

  EXPECT_EQ(findEdgeDepotTile() != nullptr, c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeDepotWithout,
                         testing::Values(NoTileCase{"Nothing", true, true, true, true, true},
                                         NoTileCase{"Analysis", false, true, true, true, false},
                                         NoTileCase{"Entrance", true, false, true, true, false},
                                         NoTileCase{"FreeWorker", true, true, false, true, false},
                                         NoTileCase{"CommandCenter", true, true, true, false, false}),
                         CaseName());

}  // namespace
