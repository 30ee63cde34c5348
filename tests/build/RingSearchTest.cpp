// Buildings on square rings around the home Command Center: where the rings start, the order of
// the sides, the tests a candidate must pass, and when there is no answer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "build/BuildManager.h"
#include "build/HandBuiltHome.h"
#include "defence/ChokeDefense.h"
#include "support/TableCase.h"

using namespace BWAPI;
using placement_test::HandBuiltHome;
using placement_test::TileRect;

namespace {

using table_case::CaseName;

constexpr int kMapSize = 64;
constexpr TilePosition kHomeTile{30, 30};
constexpr TilePosition kWorkerTile{50, 50};

// The whole map is home, a Command Center at kHomeTile, one worker out of the way.
struct RingWorld {
  explicit RingWorld(host::MapData map = host::openMap(kMapSize, kMapSize), TilePosition homeTile = kHomeTile)
      : home(std::move(map)) {
    home.setHome(TileRect{0, 0, kMapSize, kMapSize}, {32, 32});
    home.scenario.add(UnitTypes::Terran_Command_Center, homeTile);
    home.scenario.add(UnitTypes::Terran_SCV, kWorkerTile);
    manager.homeTile = std::make_unique<TilePosition>(homeTile);
  }
  std::unique_ptr<TilePosition> find(UnitType type) { return manager.findBuildTile(type); }

  HandBuiltHome home;
  BuildManager manager;
};

// ---- Where the rings start ----

struct StartCase {
  std::string name;
  UnitType type;
  int barracksOwned;
  TilePosition homeTile;
  TilePosition expected;  // the first candidate: the left side's bottom end, or the top side's right end
};
PRINT_ROW_BY_NAME(StartCase)

class RingStart : public testing::TestWithParam<StartCase> {};

TEST_P(RingStart, HalfSizeSevenOrNine) {
  const StartCase& c = GetParam();
  RingWorld world(host::openMap(kMapSize, kMapSize), c.homeTile);
  for (int i = 0; i < c.barracksOwned; ++i) world.home.scenario.add(UnitTypes::Terran_Barracks, {50, 2 + 4 * i});

  const auto tile = world.find(c.type);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RingStart,
    testing::Values(StartCase{"SupplyDepot", UnitTypes::Terran_Supply_Depot, 0, kHomeTile, {23, 37}},
                    StartCase{"Academy", UnitTypes::Terran_Academy, 0, kHomeTile, {23, 37}},
                    StartCase{"FirstBarracks", UnitTypes::Terran_Barracks, 0, kHomeTile, {23, 37}},
                    StartCase{"SecondBarracks", UnitTypes::Terran_Barracks, 1, kHomeTile, {23, 37}},
                    StartCase{"ThirdBarracks", UnitTypes::Terran_Barracks, 2, kHomeTile, {21, 39}},
                    StartCase{"Factory", UnitTypes::Terran_Factory, 0, kHomeTile, {21, 39}},
                    StartCase{"Starport", UnitTypes::Terran_Starport, 0, kHomeTile, {21, 39}},
                    // Column -2 is off the map: the left side is skipped and the top side comes first.
                    StartCase{"LeftSideOffTheMap", UnitTypes::Terran_Academy, 0, {5, 30}, {12, 23}}),
    CaseName());

// ---- The order of the sides and rings ----

enum Side { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

struct OrderCase {
  std::string name;
  int sidesOutOfHome;  // of the first ring (half-size 7), as Side bits
  TilePosition expected;
};
PRINT_ROW_BY_NAME(OrderCase)

class RingOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RingOrder, LeftTopRightBottomThenTheNextRing) {
  RingWorld world;
  const int r = 7, cx = kHomeTile.x, cy = kHomeTile.y;
  const int sides = GetParam().sidesOutOfHome;
  for (int along = -r; along <= r; ++along) {
    if (sides & kLeft) world.home.moveOutOfHome({cx - r, cy + along});
    if (sides & kTop) world.home.moveOutOfHome({cx + along, cy - r});
    if (sides & kRight) world.home.moveOutOfHome({cx + r, cy + along});
    if (sides & kBottom) world.home.moveOutOfHome({cx + along, cy + r});
  }

  const auto tile = world.find(UnitTypes::Terran_Academy);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingOrder,
                         testing::Values(OrderCase{"LeftFromTheBottomUp", 0, {23, 37}},
                                         OrderCase{"TopFromTheRight", kLeft, {37, 23}},
                                         OrderCase{"RightFromTheBottom", kLeft | kTop, {37, 37}},
                                         OrderCase{"BottomFromTheRight", kLeft | kTop | kRight, {36, 37}},
                                         OrderCase{"NextRingsLeftSide", kLeft | kTop | kRight | kBottom, {22, 38}}),
                         CaseName());

// ---- The tests a candidate must pass ----

enum class Spoiler { Unexplored, OutOfHome, Unbuildable, UnbuildableBesideIt, BuildingBesideIt };

struct QualifyCase {
  std::string name;
  Spoiler spoiler;
  TilePosition at;
  TilePosition expected;  // the first candidate is (23, 37), then (23, 36), (23, 35)
};
PRINT_ROW_BY_NAME(QualifyCase)

class RingCandidate : public testing::TestWithParam<QualifyCase> {};

TEST_P(RingCandidate, FailingOneTestMovesOnToTheNextTile) {
  const QualifyCase& c = GetParam();
  host::MapData map = host::openMap(kMapSize, kMapSize);
  const bool unbuildable = c.spoiler == Spoiler::Unbuildable || c.spoiler == Spoiler::UnbuildableBesideIt;
  if (unbuildable) map.buildable[static_cast<std::size_t>(c.at.y * kMapSize + c.at.x)] = 0;
  RingWorld world(std::move(map));
  if (c.spoiler == Spoiler::Unexplored) world.home.scenario.setExplored(c.at, false);
  if (c.spoiler == Spoiler::OutOfHome) world.home.moveOutOfHome(c.at);
  if (c.spoiler == Spoiler::BuildingBesideIt) world.home.scenario.add(UnitTypes::Terran_Supply_Depot, c.at);

  const auto tile = world.find(UnitTypes::Terran_Academy);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
}

// An Academy is 3 x 2 tiles: a spoilt tile in the lower row also spoils the candidate one row up.
// Only the candidate tile itself must have been explored: the game's placement test does not look
// at exploration, so an unexplored tile under the candidate one row up spoils nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingCandidate,
    testing::Values(QualifyCase{"Unexplored", Spoiler::Unexplored, {23, 37}, {23, 36}},
                    QualifyCase{"OutOfHomeChecksTheCornerTileOnly", Spoiler::OutOfHome, {23, 37}, {23, 36}},
                    QualifyCase{"PlacementTestFails", Spoiler::Unbuildable, {25, 38}, {23, 36}},
                    QualifyCase{"RightClearanceUnbuildable", Spoiler::UnbuildableBesideIt, {26, 38}, {23, 36}},
                    QualifyCase{"LeftClearanceHasABuilding", Spoiler::BuildingBesideIt, {19, 37}, {23, 35}}),
    CaseName());

// ---- No tile ----

TEST(RingSearchWithout, AnalysisGivesNull) {
  RingWorld world;
  mapAnalyzed = false;
  EXPECT_EQ(world.find(UnitTypes::Terran_Barracks), nullptr);
}

// ---- The defences' lines ----

// The main line is searched once, before the first building; a building later put on one of its
// sites would leave the line short of a bunker or turret for the whole match. The line here is a row
// whose first bunker is at `line`, in the top-left quarter (turrets two rows north of it).
struct LineCase {
  std::string name;
  UnitType type;
  std::optional<TilePosition> line;
  TilePosition expected;
};
PRINT_ROW_BY_NAME(LineCase)

class RingAroundTheLine : public testing::TestWithParam<LineCase> {};

TEST_P(RingAroundTheLine, KeepsOffTheBunkerAndTurretSites) {
  const LineCase& c = GetParam();
  RingWorld world;
  world.manager.mainDefense = std::make_unique<ChokeDefense>(nullptr, homeRegion);
  if (c.line) {
    world.manager.mainDefense->bunkerTile = std::make_unique<TilePosition>(*c.line);
    world.manager.mainDefense->orientation = ChokeDefense::kRow;
  }
  const auto tile = world.find(c.type);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RingAroundTheLine,
    testing::Values(LineCase{"NoLine", UnitTypes::Terran_Barracks, std::nullopt, {23, 37}},
                    // Bunkers at (23..31, 38..39) and a turret at (23..24, 36..37) take the first four
                    // candidates of the left side.
                    LineCase{"SitesUnderTheFootprint", UnitTypes::Terran_Barracks, TilePosition{26, 38}, {23, 33}},
                    // A bunker at (26..28, 37..38) lies only in the two columns right of an Academy
                    // at (23,37), where an add-on would go; the turret at (26..27, 35..36) takes the
                    // next two rows.
                    LineCase{"SiteWhereTheAddOnGoes", UnitTypes::Terran_Academy, TilePosition{29, 37}, {23, 33}}),
    CaseName());

TEST(RingSearchWithout, HomeTileGivesNull) {
  RingWorld world;
  world.manager.homeTile.reset();
  EXPECT_EQ(world.find(UnitTypes::Terran_Barracks), nullptr);
}

TEST(RingSearchWithout, FreeWorkerGivesNull) {
  HandBuiltHome home(host::openMap(kMapSize, kMapSize));
  home.setHome(TileRect{0, 0, kMapSize, kMapSize}, {32, 32});
  home.scenario.add(UnitTypes::Terran_Command_Center, kHomeTile);
  BuildManager manager;
  manager.homeTile = std::make_unique<TilePosition>(kHomeTile);
  EXPECT_EQ(manager.findBuildTile(UnitTypes::Terran_Barracks), nullptr);
}

TEST(RingSearchWithout, HomeRegionGivesNullEvenOnTilesOfNoRegion) {
  // No tile is filed under any region, so the region at every candidate is null; without a home
  // region found, that must not pass for home.
  HandBuiltHome home(host::openMap(kMapSize, kMapSize));
  home.scenario.add(UnitTypes::Terran_Command_Center, kHomeTile);
  home.scenario.add(UnitTypes::Terran_SCV, kWorkerTile);
  BuildManager manager;
  manager.homeTile = std::make_unique<TilePosition>(kHomeTile);
  EXPECT_EQ(manager.findBuildTile(UnitTypes::Terran_Barracks), nullptr);
}

}  // namespace
