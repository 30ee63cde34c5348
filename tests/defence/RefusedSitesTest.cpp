// Sites the game refuses for good: the line searches pass over a line that cannot stand, and
// the bunker and turret queries pass over a tile that cannot take its building. A unit standing on a
// site is no such refusal, though it excuses nothing else there; unexplored ground is judged by its
// terrain, its resources and the buildings known to stand there, so the answers do not depend on fog.
#include <memory>
#include <optional>
#include <string>

#include "DefenceWorld.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using table_case::CaseName;

namespace {

// What stands on (or under) the site: a unit of a type at a tile, ground made unbuildable, a Marine
// of the bot's standing beside the unit, and ground that nobody has explored.
struct Obstacle {
  std::optional<UnitType> type;
  TilePosition tile;
  TileRect ground = kNothing;
  bool enemy = false;
  std::optional<TilePosition> marine = std::nullopt;
  TileRect unexplored = kNothing;
};

// Puts the obstacle into the world: resources belong to no one, the rest to the bot unless the
// enemy is named.
void place(DefenceWorld& world, const Obstacle& obstacle) {
  host::Scenario& s = world.scenario;
  if (obstacle.type.has_value())
    s.add(*obstacle.type, obstacle.tile,
          obstacle.type->isResourceContainer() ? s.neutral() : obstacle.enemy ? s.enemy() : nullptr);
  if (obstacle.marine.has_value()) s.add(Types::Terran_Marine, *obstacle.marine);
  const TileRect& fog = obstacle.unexplored;
  for (int y = fog.top; y < fog.bottom; ++y)
    for (int x = fog.left; x < fog.right; ++x) s.setExplored({x, y}, false);
}

// The search found the expected line, and the game takes each of its bunkers (a unit standing there
// aside, which is moved off).
void expectAcceptedLine(const std::unique_ptr<TilePosition>& tile, const ChokeDefense& defence,
                        const Obstacle& obstacle, TilePosition expected, int orientation) {
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, expected);
  EXPECT_EQ(defence.orientation, orientation);
  const bool walker = obstacle.type.has_value() && !obstacle.type->isBuilding();
  for (const TilePosition& bunker : ChokeDefense::lineTiles(defence.orientation, *tile))
    EXPECT_TRUE(walker || Broodwar->canBuildHere(nullptr, bunker, Types::Terran_Bunker)) << bunker.x << "," << bunker.y;
}

// ---- The main base's search ----

// The open ground's first lines (see the search's own tests): a row at (14, 18), bunkers on columns
// 11 to 19 of rows 18 and 19; a column at (14, 17), bunkers on columns 14 to 16 of rows 15 to 20.
// Every obstacle below lies on the first line only, where the blocks of ground the search tests do
// not reach, so the blocks alone would keep that line.
struct MainCase {
  std::string name;
  Obstacle obstacle;
  int angle;
  TilePosition expected;
  int orientation;
};
PRINT_ROW_BY_NAME(MainCase)

class MainSearchAndRefusedLines : public testing::TestWithParam<MainCase> {};

TEST_P(MainSearchAndRefusedLines, TakesTheFirstLineTheGameAccepts) {
  const MainCase& c = GetParam();
  DefenceWorld world(mapWithout({c.obstacle.ground}));
  place(world, c.obstacle);
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  expectAcceptedLine(defence->findMainBunkerTile(1, c.angle, {512, 640}), *defence, c.obstacle, c.expected,
                     c.orientation);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, MainSearchAndRefusedLines,
    testing::Values(
        // Rows: the next rows still reach row 18 or 19; the first clear one lies two rows further.
        MainCase{"GeyserUnderTheRow", {Types::Resource_Vespene_Geyser, {16, 18}}, 90, {14, 16}, kRow},
        MainCase{"MineralFieldUnderTheRow", {Types::Resource_Mineral_Field, {16, 19}}, 90, {14, 17}, kRow},
        MainCase{"BuildingUnderTheRow", {Types::Terran_Supply_Depot, {18, 18}}, 90, {14, 16}, kRow},
        // Row 18 unbuildable under the line's columns: the blocks of the next rows that reach it fail
        // too, so the first line that stands is five rows back.
        MainCase{"CliffUnderTheRow", {std::nullopt, {}, {11, 18, 20, 19}}, 90, {14, 13}, kRow},
        // Columns: the next offsets down the same column still reach the field, until one clears it.
        MainCase{"MineralFieldInTheColumn", {Types::Resource_Mineral_Field, {14, 19}}, 0, {14, 22}, kColumn},
        MainCase{"GeyserInTheColumn", {Types::Resource_Vespene_Geyser, {12, 15}}, 0, {14, 19}, kColumn},
        // A unit standing there is moved off by the construction order: the line stays.
        MainCase{"AMarineOnTheRowKeepsIt", {Types::Terran_Marine, {14, 18}}, 90, {14, 18}, kRow},
        MainCase{"AnSCVInTheColumnKeepsIt", {Types::Terran_SCV, {14, 17}}, 0, {14, 17}, kColumn}),
    CaseName());

// The defence is made early, before anyone has seen the chokepoint: a geyser there still refuses
// its line, and open ground does not, whatever the game says of ground nobody has seen.
TEST(MainSearchInUnexploredGround, JudgesTheGroundByItsTerrainAndResources) {
  struct Row {
    const char* name;
    bool geyser;
    TilePosition expected;
  };
  for (const Row& row : {Row{"open", false, {14, 18}}, Row{"geyser", true, {14, 16}}}) {
    SCOPED_TRACE(row.name);
    DefenceWorld world;
    if (row.geyser) world.scenario.add(Types::Resource_Vespene_Geyser, {16, 18}, world.scenario.neutral());
    world.scenario.setRevealAll(false);
    ASSERT_FALSE(Broodwar->isExplored(14, 18));
    auto defence = DefenceWorld::bareDefence();
    defence->region = world.region(kTopLeft);
    const std::unique_ptr<TilePosition> tile = defence->findMainBunkerTile(1, 90, {512, 640});
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(*tile, row.expected);
  }
}

// ---- The natural expansion's search ----

// The natural's open ground (see the search's own tests), its region over the whole map and its
// chokepoint at tile (16, 20): a row at (14, 24), bunkers on columns 11 to 19 of rows 24 and 25; a
// column at (24, 10), bunkers on columns 24 to 26 of rows 8 to 13. The footprint test knows regions
// and terrain only, so without the game's word these obstacles would keep the first line.
struct NaturalCase {
  std::string name;
  Obstacle obstacle;
  int asked;
  TilePosition expected;
};
PRINT_ROW_BY_NAME(NaturalCase)

class NaturalSearchAndRefusedLines : public testing::TestWithParam<NaturalCase> {};

TEST_P(NaturalSearchAndRefusedLines, TakesTheFirstLineTheGameAccepts) {
  const NaturalCase& c = GetParam();
  DefenceWorld world(mapWithout({c.obstacle.ground}));
  place(world, c.obstacle);
  const Position choke(512, 640);
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft, wholeMap(choke.y));
  defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), choke, kLevel);
  expectAcceptedLine(defence->findNaturalBunkerTile(1, c.asked, choke), *defence, c.obstacle, c.expected, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, NaturalSearchAndRefusedLines,
    testing::Values(
        // Rows: the field takes the west bunker of the first three offsets; the fourth clears it.
        NaturalCase{"MineralFieldUnderTheRow", {Types::Resource_Mineral_Field, {12, 24}}, kRow, {17, 24}},
        // The depot reaches every offset of rows 24 and 25.
        NaturalCase{"BuildingUnderTheRow", {Types::Terran_Supply_Depot, {16, 24}}, kRow, {12, 26}},
        NaturalCase{"EnemyBuildingUnderTheRow", {Types::Protoss_Pylon, {16, 25}, kNothing, true}, kRow, {12, 27}},
        // Columns: the next offsets down the same column still reach the obstacle, until one clears it.
        NaturalCase{"MineralFieldInTheColumn", {Types::Resource_Mineral_Field, {25, 10}}, kColumn, {24, 13}},
        NaturalCase{"GeyserInTheColumn", {Types::Resource_Vespene_Geyser, {25, 12}}, kColumn, {24, 16}},
        // A Marine beside the geyser, on the line's middle bunker tile, keeps no line over the geyser.
        NaturalCase{"GeyserInTheColumnWithAMarineBesideIt",
                    {Types::Resource_Vespene_Geyser, {25, 12}, kNothing, false, TilePosition(24, 12)}, kColumn,
                    {24, 16}},
        // A unit standing there is moved off by the construction order: the line stays.
        NaturalCase{"AMarineOnTheRowKeepsIt", {Types::Terran_Marine, {14, 24}}, kRow, {14, 24}},
        NaturalCase{"AnSCVInTheColumnKeepsIt", {Types::Terran_SCV, {24, 10}}, kColumn, {24, 10}}),
    CaseName());

// ---- The tile queries ----

// A row at (20, 20) in the top-left quarter with its chokepoint south of the region: bunker tiles
// (20, 20), (23, 20), (17, 20); turret tiles (24, 18), (17, 18).
struct QueryCase {
  std::string name;
  Obstacle obstacle;
  TilePosition bunker;
  TilePosition turret;
};
PRINT_ROW_BY_NAME(QueryCase)

class QueriesAndRefusedTiles : public testing::TestWithParam<QueryCase> {};

TEST_P(QueriesAndRefusedTiles, OfferTheFirstTileTheGameAccepts) {
  const QueryCase& c = GetParam();
  DefenceWorld world(mapWithout({c.obstacle.ground}));
  place(world, c.obstacle);
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), {640, 800}, kLevel);
  defence->bunkerTile = std::make_unique<TilePosition>(20, 20);
  defence->orientation = kRow;
  const std::unique_ptr<TilePosition> bunker = defence->getBunkerPosition();
  ASSERT_NE(bunker, nullptr);
  EXPECT_EQ(*bunker, c.bunker);
  const std::unique_ptr<TilePosition> turret = defence->getTurretPosition();
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(*turret, c.turret);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, QueriesAndRefusedTiles,
    testing::Values(
        // Over the first two bunker tiles and the first turret tile.
        QueryCase{"Geyser", {Types::Resource_Vespene_Geyser, {21, 19}}, {17, 20}, {17, 18}},
        QueryCase{"MineralFieldOnTheFirstBunkerTile", {Types::Resource_Mineral_Field, {21, 21}}, {23, 20}, {24, 18}},
        QueryCase{"EnemyBuildingOnTheFirstTurretTile", {Types::Protoss_Pylon, {25, 19}, kNothing, true},
                  {20, 20}, {17, 18}},
        // Under the first two bunker tiles and the first turret tile.
        QueryCase{"UnbuildableGround", {std::nullopt, {}, {20, 19, 25, 21}}, {17, 20}, {17, 18}},
        // A Marine on the first bunker tile beside the geyser excuses nothing: the geyser refuses it.
        QueryCase{"GeyserWithAMarineBesideIt", {Types::Resource_Vespene_Geyser, {21, 19}, kNothing, false,
                                                TilePosition(20, 20)},
                  {17, 20}, {17, 18}},
        // The pylon in sight refuses the first turret tile, though a tile of that site is unexplored.
        QueryCase{"EnemyBuildingBesideUnexploredGround",
                  {Types::Protoss_Pylon, {25, 19}, kNothing, true, std::nullopt, {24, 18, 25, 19}}, {20, 20},
                  {17, 18}},
        // A tank can be moved off the turret tile: the tile stays.
        QueryCase{"TankOnTheFirstTurretTile", {Types::Terran_Siege_Tank_Tank_Mode, {24, 18}}, {20, 20}, {24, 18}}),
    CaseName());

TEST(QueriesAndRefusedTiles, RunOutWhenEveryTileIsRefused) {
  DefenceWorld world(mapWithout({{0, 0, kMapTiles, kMapTiles}}));
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  defence->bunkerTile = std::make_unique<TilePosition>(20, 20);
  for (const int orientation : {kRow, kColumn}) {
    defence->orientation = orientation;
    EXPECT_EQ(defence->getBunkerPosition(), nullptr);
    EXPECT_EQ(defence->getTurretPosition(), nullptr);
  }
}

}  // namespace
