// The defences keep off the Command Center sites of the map's bases: the line searches pass over a
// line with a bunker on one, the turret query over a turret tile on one, the rally point and the
// tank spots move beside them, and the anti-air ring's anchor search passes over a step with a slot
// on one (or a slot the game refuses for good). Nothing stands on a base location's site in these
// worlds and its ground is open, so only the site explains the choices.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DefenceWorld.h"
#include "defence/GrupoAntiaereo.h"
#include "module/BaseSites.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using table_case::CaseName;

namespace {

// ---- The line searches ----

// The open ground's first lines (see the searches' own tests): the main's row at (14, 18) with
// bunkers on columns 11 to 19 of rows 18 and 19, its column at (14, 17) on columns 14 to 16 of rows
// 15 to 20; the natural's row at (14, 24) on rows 24 and 25, its column at (24, 10) on rows 8 to 13.
struct LineCase {
  std::string name;
  bool natural;
  int layout;  // the angle's layout for the main, the layout asked for by the natural
  TilePosition base;
  TilePosition expected;
};
PRINT_ROW_BY_NAME(LineCase)

class LinesOffBaseSites : public testing::TestWithParam<LineCase> {};

TEST_P(LinesOffBaseSites, PassOverALineWithABunkerOnASite) {
  const LineCase& c = GetParam();
  DefenceWorld world;
  world.base(c.base);
  const Position choke(512, 640);
  auto defence = DefenceWorld::bareDefence();
  std::unique_ptr<TilePosition> tile;
  if (c.natural) {
    defence->region = world.region(kTopLeft, wholeMap(choke.y));
    defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), choke, kLevel);
    tile = defence->findNaturalBunkerTile(1, c.layout, choke);
  } else {
    defence->region = world.region(kTopLeft);
    tile = defence->findMainBunkerTile(1, c.layout == kRow ? 90 : 0, choke);
  }
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
  EXPECT_EQ(defence->orientation, c.layout);
  for (const TilePosition& bunker : ChokeDefense::lineTiles(defence->orientation, *tile))
    EXPECT_FALSE(coversBaseSite(Types::Terran_Bunker, bunker)) << bunker.x << "," << bunker.y;
}

INSTANTIATE_TEST_SUITE_P(
    Searches, LinesOffBaseSites,
    testing::Values(
        // The site's rows 18 to 20 reach every offset of the next rows too, until the line stands on
        // rows 16 and 17.
        LineCase{"MainRow", false, kRow, {16, 18}, {14, 16}},
        // The site holds columns 14 to 17 of rows 19 to 21: every offset of the first three columns
        // reaches it, and the fourth, three columns further west, clears it.
        LineCase{"MainColumn", false, kColumn, {14, 19}, {11, 17}},
        // The site holds columns 9 to 12 of the first row, its add-on's ground columns 13 and 14: the
        // first four offsets' west bunkers reach it.
        LineCase{"NaturalRow", true, kRow, {9, 24}, {18, 24}},
        // The site holds rows 8 to 10 of the first column: the next offsets down it still reach them.
        LineCase{"NaturalColumn", true, kColumn, {25, 8}, {24, 13}}),
    CaseName());

// ---- The turret tiles, the rally point and the tank spots ----

// A row at (20, 20) in the top-left quarter with its chokepoint south of the region: turret tiles
// (24, 18) and (17, 18).
TEST(TurretTilesOffBaseSites, ATileOnASiteIsPassedOver) {
  DefenceWorld world;
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), {640, 800}, kLevel);
  defence->bunkerTile = std::make_unique<TilePosition>(20, 20);
  defence->orientation = kRow;
  world.base({25, 16});
  const std::unique_ptr<TilePosition> turret = defence->getTurretPosition();
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(*turret, TilePosition(17, 18));
  world.scenario.add(Types::Terran_Missile_Turret, {17, 18});
  EXPECT_EQ(defence->getTurretPosition(), nullptr);
}

// The main's row from a chokepoint at (512, 640) stands at (14, 18); its rally point would lie six
// rows north, at (448, 384), on the site of the base put there.
TEST(RallyPointOffBaseSites, MovesBesideTheSite) {
  constexpr int kRallyReach = 64;
  DefenceWorld world;
  BWTA::Region* home = world.region(kTopLeft);
  world.file(home, {0, 0, kMapTiles, kMapTiles});
  world.base({13, 11}, home);
  BWTA::Chokepoint* entrance = world.chokepoint(home, world.region({5, 5}), {512, 640}, kLevel);
  const ChokeDefense defence(entrance, home);
  ASSERT_NE(defence.bunkerTile, nullptr);
  ASSERT_EQ(*defence.bunkerTile, TilePosition(14, 18));
  ASSERT_NE(defence.rallyPoint, nullptr);
  const Position rally = *defence.rallyPoint;
  EXPECT_FALSE(reachesBaseSite(rally, kRallyReach)) << rally.x << "," << rally.y;
  // Beside the site, not across the map: a few tiles from where it would have been.
  EXPECT_LT(rally.getDistance({448, 384}), 4 * TILE_SIZE + kRallyReach);
}

// The row's tank anchor is (10, 10): spots 44 pixels apart from (320, 336). A site from tile (11, 10)
// (pixels 352 to 479 across, 320 to 415 down, and its add-on's ground 480 to 543 across from 352
// down) takes the spots at 364 to 540 (a sieged tank there would reach it); the tanks go on past it.
TEST(TankSpotsOffBaseSites, SpotsReachingASiteArePassedOver) {
  DefenceWorld world;
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), {640, 800}, kLevel);
  defence->bunkerTile = std::make_unique<TilePosition>(10, 12);
  defence->orientation = kRow;
  world.base({11, 10});
  std::vector<Position> spots;
  for (int i = 0; i < 3; ++i) {
    host::HostUnit* tank = world.scenario.add(Types::Terran_Siege_Tank_Tank_Mode, {2 + 2 * i, 40});
    defence->addDefender(tank);
    spots.push_back(*defence->tanks.back().first);
  }
  EXPECT_EQ(spots, (std::vector<Position>{{320, 336}, {584, 336}, {628, 336}}));
}

// ---- The anti-air ring ----

// From the west point (640, 960) the first step's anchor is (22, 30) with its slots at (21, 30),
// (22, 28) and (22, 32); each step tests the ground one column further east. Neither obstacle below
// lies on the ground a step tests, only on the slots around its anchor.
struct RingCase {
  std::string name;
  std::optional<UnitType> resource;  // else a base's site
  TilePosition at;
  TilePosition anchor;
};
PRINT_ROW_BY_NAME(RingCase)

class RingAnchorsOffBaseSites : public testing::TestWithParam<RingCase> {};

TEST_P(RingAnchorsOffBaseSites, AStepWithASlotThatCannotStayFreeIsPassedOver) {
  const RingCase& c = GetParam();
  DefenceWorld world;
  GrupoAntiaereo ring(nullptr);
  EXPECT_EQ(*ring.encontrarPosicion(GrupoAntiaereo::kWest, {640, 960}), TilePosition(22, 30));
  if (c.resource.has_value())
    world.scenario.add(*c.resource, c.at, world.scenario.neutral());
  else
    world.base(c.at);
  EXPECT_EQ(*ring.encontrarPosicion(GrupoAntiaereo::kWest, {640, 960}), c.anchor);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, RingAnchorsOffBaseSites,
    testing::Values(
        // The site from (18, 29), its add-on's ground at (22, 30), takes a slot of each of the first
        // three steps.
        RingCase{"ABaseSite", std::nullopt, {18, 29}, {25, 30}},
        // A mineral field on (22, 28) and (23, 28) takes a flank slot of the first two steps; the game
        // would refuse a turret there for good.
        RingCase{"AMineralField", Types::Resource_Mineral_Field, {22, 28}, {24, 30}}),
    CaseName());

}  // namespace
