// The searches for the first bunker tile of a defence's line: the main base's quick search over
// blocks of buildable ground, the natural expansion's search over the real footprints inside the
// chokepoint's regions, and the footprint test the latter uses.
#include <memory>
#include <optional>
#include <string>

#include "DefenceWorld.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using table_case::CaseName;

namespace {

// No line when none is expected; otherwise the expected tile, in the expected layout.
void expectLineOrNone(const std::unique_ptr<TilePosition>& tile, const ChokeDefense& defence,
                      const std::optional<TilePosition>& expected, int orientation) {
  if (!expected.has_value()) {
    EXPECT_EQ(tile, nullptr);
    return;
  }
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, *expected);
  EXPECT_EQ(defence.orientation, orientation);
}

// ---- The main base ----

struct MainCase {
  std::string name;
  int quadrant;
  Position regionCentre;
  int angle;
  Position choke;
  TilePosition expected;
  int orientation;
};
PRINT_ROW_BY_NAME(MainCase)

class MainSearch : public testing::TestWithParam<MainCase> {};

// On open ground the first candidate passes: the table shows which one comes first and where the
// line goes from it.
TEST_P(MainSearch, FirstCandidateOnOpenGround) {
  const MainCase& c = GetParam();
  DefenceWorld world;
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(c.regionCentre);
  defence->orientation = c.orientation == ChokeDefense::kRow ? ChokeDefense::kColumn : ChokeDefense::kRow;
  const std::unique_ptr<TilePosition> tile = defence->findMainBunkerTile(c.quadrant, c.angle, c.choke);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
  EXPECT_EQ(defence->orientation, c.orientation);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MainSearch,
    testing::Values(
        // Rows: two rows back from the candidate, toward the base's own map edge.
        MainCase{"RowTopLeft", 1, kTopLeft, 90, {512, 640}, {14, 18}, kRow},
        MainCase{"RowTopLeftChokeNorthOfTheBaseStaysOnItsRow", 1, kTopLeft, 90, {512, 160}, {14, 5}, kRow},
        MainCase{"RowTopRight", 2, kTopRight, 90, {1536, 640}, {50, 18}, kRow},
        MainCase{"RowBottomLeft", 3, kBottomLeft, 90, {512, 1408}, {14, 46}, kRow},
        MainCase{"RowBottomRight", 4, kBottomRight, 90, {1536, 1408}, {50, 46}, kRow},
        // Columns: two columns back from the candidate, its topmost offset first.
        MainCase{"ColumnTopLeft", 1, kTopLeft, 0, {512, 640}, {14, 17}, kColumn},
        MainCase{"ColumnTopRight", 2, kTopRight, 0, {1536, 640}, {50, 17}, kColumn},
        MainCase{"ColumnBottomLeft", 3, kBottomLeft, 0, {512, 1408}, {14, 41}, kColumn},
        MainCase{"ColumnBottomRight", 4, kBottomRight, 0, {1536, 1408}, {50, 41}, kColumn},
        // A column needs room toward the side edge; without it the row search runs, exception included.
        MainCase{"NoRoomWestAtTwelveTakesTheRow", 1, kTopLeft, 0, {384, 640}, {10, 18}, kRow},
        MainCase{"RoomWestFromThirteen", 1, kTopLeft, 0, {416, 640}, {11, 17}, kColumn},
        MainCase{"NoRoomWestRowOfAChokeNorthOfTheBase", 1, kTopLeft, 0, {384, 160}, {10, 5}, kRow},
        MainCase{"NoRoomEastAtWidthLessEleven", 2, kTopRight, 0, {1696, 640}, {55, 18}, kRow},
        MainCase{"RoomEastUpToWidthLessTwelve", 2, kTopRight, 0, {1664, 640}, {54, 17}, kColumn},
        // The angle's class: 68 to 111 (and anything off the 0..179 scale) is level.
        MainCase{"Angle67IsSteep", 1, kTopLeft, 67, {512, 640}, {14, 17}, kColumn},
        MainCase{"Angle68IsLevel", 1, kTopLeft, 68, {512, 640}, {14, 18}, kRow},
        MainCase{"Angle111IsLevel", 1, kTopLeft, 111, {512, 640}, {14, 18}, kRow},
        MainCase{"Angle112IsSteep", 1, kTopLeft, 112, {512, 640}, {14, 17}, kColumn},
        MainCase{"Angle179IsSteep", 1, kTopLeft, 179, {512, 640}, {14, 17}, kColumn},
        MainCase{"CoincidentSidesAreLevel", 1, kTopLeft, 180, {512, 640}, {14, 18}, kRow}),
    CaseName());

struct BlockedCase {
  std::string name;
  TileRect blocked;
  int quadrant;
  Position regionCentre;
  int angle;
  Position choke;
  TilePosition expected;
};
PRINT_ROW_BY_NAME(BlockedCase)

class MainSearchAroundBlockedGround : public testing::TestWithParam<BlockedCase> {};

TEST_P(MainSearchAroundBlockedGround, TakesTheFirstCandidateThatPasses) {
  const BlockedCase& c = GetParam();
  DefenceWorld world(mapWithout({c.blocked}));
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(c.regionCentre);
  const std::unique_ptr<TilePosition> tile = defence->findMainBunkerTile(c.quadrant, c.angle, c.choke);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainSearchAroundBlockedGround,
    testing::Values(
        // Column 14 spoils the offsets -2 to 1 of the first row; offset 2 is clear.
        BlockedCase{"RowOffsetsInOrder", {14, 44, 15, 45}, 3, kBottomLeft, 90, {512, 1408}, {18, 46}},
        // Row 46 spoils every block that reaches it: the fourth row is the first clear one.
        BlockedCase{"RowsNearestFirst", {0, 46, 64, 47}, 3, kBottomLeft, 90, {512, 1408}, {14, 49}},
        // Columns 16 to 19 are spoilt: the search steps west, away from the map's centre.
        BlockedCase{"ColumnsStepAwayFromTheCentre", {16, 0, 20, 64}, 1, kTopLeft, 0, {512, 640}, {10, 17}}),
    CaseName());

// When the layout that the angle picks finds no line, the other is tried once: a level chokepoint in
// a corridor too narrow for a row gets a column, a steep one in a band too low for a column a row.
// Without room toward the side edge a column is never tried.
struct OtherLayoutCase {
  std::string name;
  TileRect westOrNorth;  // the ground is unbuildable here and in the next rectangle
  TileRect eastOrSouth;
  int asked;  // the chokepoint's angle for the main base's search, the layout for the natural's
  Position choke;
  std::optional<TilePosition> expected;
  int orientation;
};
PRINT_ROW_BY_NAME(OtherLayoutCase)

class MainSearchOtherLayout : public testing::TestWithParam<OtherLayoutCase> {};

TEST_P(MainSearchOtherLayout, IsTriedOnceWhenTheFirstFindsNothing) {
  const OtherLayoutCase& c = GetParam();
  DefenceWorld world(mapWithout({c.westOrNorth, c.eastOrSouth}));
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  expectLineOrNone(defence->findMainBunkerTile(1, c.asked, c.choke), *defence, c.expected, c.orientation);
}

INSTANTIATE_TEST_SUITE_P(
    Corridors, MainSearchOtherLayout,
    testing::Values(
        // Buildable columns 12 to 19 only: no row of three blocks fits.
        OtherLayoutCase{"LevelChokeInANarrowCorridorTakesAColumn", {0, 0, 12, 64}, {20, 0, 64, 64}, 90, {512, 640},
                        TilePosition(14, 17), kColumn},
        // Buildable rows 13 to 18 only: no column of three blocks fits.
        OtherLayoutCase{"SteepChokeInALowBandTakesARow", {0, 0, 64, 13}, {0, 19, 64, 64}, 0, {512, 640},
                        TilePosition(14, 14), kRow},
        // Columns 8 to 15 would take a column, but the chokepoint lies at column 12: no room.
        OtherLayoutCase{"SteepChokeWithoutRoomTakesNoColumn", {0, 0, 8, 64}, {16, 0, 64, 64}, 0, {384, 640},
                        std::nullopt, kRow}),
    CaseName());

TEST(MainSearchWithoutGround, FindsNothingAndKeepsTheOrientation) {
  DefenceWorld world(mapWithout({{0, 0, kMapTiles, kMapTiles}}));
  auto defence = DefenceWorld::bareDefence();
  defence->region = world.region(kTopLeft);
  defence->orientation = kColumn;
  EXPECT_EQ(defence->findMainBunkerTile(1, 90, {512, 640}), nullptr);
  EXPECT_EQ(defence->orientation, kColumn);
  defence->orientation = kRow;
  EXPECT_EQ(defence->findMainBunkerTile(1, 0, {512, 640}), nullptr);
  EXPECT_EQ(defence->orientation, kRow);
}

// ---- The natural expansion ----

// The natural's region covering the whole map, its chokepoint into a region without an outline.
struct NaturalSetup {
  NaturalSetup(DefenceWorld& world, Position regionCentre, Position choke, BWTA::Polygon outline)
      : defence(DefenceWorld::bareDefence()) {
    defence->region = world.region(regionCentre, std::move(outline));
    defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), choke, kLevel);
  }
  NaturalSetup(DefenceWorld& world, Position regionCentre, Position choke)
      : NaturalSetup(world, regionCentre, choke, wholeMap(choke.y)) {}
  std::unique_ptr<ChokeDefense> defence;
};

struct NaturalCase {
  std::string name;
  TileRect blocked;  // empty: none
  int quadrant;
  Position regionCentre;
  int asked;
  Position choke;
  TilePosition expected;
  int orientation;
};
PRINT_ROW_BY_NAME(NaturalCase)

class NaturalSearch : public testing::TestWithParam<NaturalCase> {};

TEST_P(NaturalSearch, FirstCandidateWhoseFiveFootprintsFit) {
  const NaturalCase& c = GetParam();
  DefenceWorld world(mapWithout({c.blocked}));
  NaturalSetup natural(world, c.regionCentre, c.choke);
  natural.defence->orientation = c.orientation == kRow ? kColumn : kRow;
  const std::unique_ptr<TilePosition> tile = natural.defence->findNaturalBunkerTile(c.quadrant, c.asked, c.choke);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
  EXPECT_EQ(natural.defence->orientation, c.orientation);
  EXPECT_FALSE(natural.defence->ownSideLine);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NaturalSearch,
    testing::Values(
        // Rows start four rows out from the chokepoint, toward the map's centre.
        NaturalCase{"RowTopLeft", kNothing, 1, kTopLeft, kRow, {512, 640}, {14, 24}, kRow},
        NaturalCase{"RowTopLeftChokeNorthOfTheRegion", kNothing, 1, kTopLeft, kRow, {512, 160}, {14, 1}, kRow},
        NaturalCase{"RowTopRight", kNothing, 2, kTopRight, kRow, {1536, 640}, {50, 24}, kRow},
        NaturalCase{"RowBottomLeft", kNothing, 3, kBottomLeft, kRow, {512, 1408}, {14, 40}, kRow},
        NaturalCase{"RowBottomRight", kNothing, 4, kBottomRight, kRow, {1536, 1408}, {50, 40}, kRow},
        // Columns start eight columns out, at the top of their ten-row reach.
        NaturalCase{"ColumnTopLeft", kNothing, 1, kTopLeft, kColumn, {512, 640}, {24, 10}, kColumn},
        NaturalCase{"ColumnTopRight", kNothing, 2, kTopRight, kColumn, {1536, 640}, {40, 10}, kColumn},
        NaturalCase{"ColumnBottomLeft", kNothing, 3, kBottomLeft, kColumn, {512, 1408}, {24, 34}, kColumn},
        NaturalCase{"ColumnBottomRight", kNothing, 4, kBottomRight, kColumn, {1536, 1408}, {40, 34}, kColumn},
        // Too near the region's west or east reach for a column: the row search answers.
        NaturalCase{"NoRoomWestTakesTheRow", kNothing, 1, kTopLeft, kColumn, {352, 640}, {9, 24}, kRow},
        NaturalCase{"NoRoomEastTakesTheRow", kNothing, 2, kTopRight, kColumn, {1728, 640}, {56, 24}, kRow},
        // The turrets stand on the row's side away from the chokepoint...
        NaturalCase{"TurretsNorthOfARowSouthOfTheRegion", {0, 22, 64, 23}, 1, kTopLeft, kRow, {512, 640}, {12, 25}, kRow},
        NaturalCase{"TurretsSouthOfARowNorthOfTheRegion", {0, 43, 64, 44}, 3, kBottomLeft, kRow, {512, 1408}, {12, 39}, kRow},
        // ... and on the column's side toward the region's centre.
        NaturalCase{"TurretsWestOfAColumnEastOfTheCentre", {22, 0, 23, 64}, 1, kTopLeft, kColumn, {512, 640}, {25, 10}, kColumn},
        NaturalCase{"TurretsEastOfAColumnWestOfTheCentre", {44, 0, 45, 64}, 2, kTopRight, kColumn, {1536, 640}, {39, 10}, kColumn},
        // Tile (18, 24) spoils the first row from offset -3 on; only later rows reach offset -4.
        NaturalCase{"TheFirstRowStartsAtOffsetMinusTwo", {18, 24, 19, 25}, 1, kTopLeft, kRow, {512, 640}, {12, 25}, kRow}),
    CaseName());

// The west reach starts at the outline's first vertex, even when that vertex lies outside the band
// of rows that is read: the same outline walked from another vertex leaves no room for a column.
TEST(NaturalSearchBand, TheFirstVertexDecidesTheReachWhenNothingInTheBandPassesIt) {
  const Position choke(512, 640);
  struct Order {
    BWTA::Polygon outline;
    int orientation;
    TilePosition expected;
  };
  const Order orders[] = {
      {polygon({{0, 0}, {2048, 0}, {2048, 640}, {2048, 2048}, {0, 2048}, {256, 640}}), kColumn, {24, 10}},
      {polygon({{256, 640}, {0, 0}, {2048, 0}, {2048, 640}, {2048, 2048}, {0, 2048}}), kRow, {14, 24}},
  };
  for (const Order& order : orders) {
    DefenceWorld world;
    NaturalSetup natural(world, kTopLeft, choke, order.outline);
    const std::unique_ptr<TilePosition> tile = natural.defence->findNaturalBunkerTile(1, kColumn, choke);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(*tile, order.expected);
    EXPECT_EQ(natural.defence->orientation, order.orientation);
  }
}

TEST(NaturalSearchWithoutRoom, FindsNothingAndKeepsTheOrientation) {
  DefenceWorld world(mapWithout({{0, 0, kMapTiles, kMapTiles}}));
  NaturalSetup natural(world, kTopLeft, {512, 640});
  natural.defence->orientation = kColumn;
  EXPECT_EQ(natural.defence->findNaturalBunkerTile(1, kRow, {512, 640}), nullptr);
  EXPECT_EQ(natural.defence->orientation, kColumn);
  natural.defence->orientation = kRow;
  EXPECT_EQ(natural.defence->findNaturalBunkerTile(1, kColumn, {512, 640}), nullptr);
  EXPECT_EQ(natural.defence->orientation, kRow);
}

// When the layout asked for finds no line, the other is tried once, as for the main base: a row
// asked for in a corridor too narrow for it gets a column, a column asked for in a band too low for
// it a row. Without room in the region a column is never tried. The chokepoint lies at tile (16, 20),
// or at (11, 20) for the case without room; the region covers the whole map.
class NaturalSearchOtherLayout : public testing::TestWithParam<OtherLayoutCase> {};

TEST_P(NaturalSearchOtherLayout, IsTriedOnceWhenTheAskedOneFindsNothing) {
  const OtherLayoutCase& c = GetParam();
  DefenceWorld world(mapWithout({c.westOrNorth, c.eastOrSouth}));
  NaturalSetup natural(world, kTopLeft, c.choke);
  expectLineOrNone(natural.defence->findNaturalBunkerTile(1, c.asked, c.choke), *natural.defence, c.expected,
                   c.orientation);
}

INSTANTIATE_TEST_SUITE_P(
    Corridors, NaturalSearchOtherLayout,
    testing::Values(
        // Buildable columns 22 to 26 only: the first column (24) with its turrets on 22 and 23 fits,
        // no row of three bunkers does.
        OtherLayoutCase{"RowAskedInANarrowCorridorTakesAColumn", {0, 0, 22, 64}, {27, 0, 64, 64}, kRow,
                               {512, 640}, TilePosition(24, 10), kColumn},
        // Buildable rows 22 to 27 only: the first row (24) with its turrets on 22 and 23 fits, no
        // column of three bunkers does.
        OtherLayoutCase{"ColumnAskedInALowBandTakesARow", {0, 0, 64, 22}, {0, 28, 64, 64}, kColumn,
                               {512, 640}, TilePosition(14, 24), kRow},
        // Buildable columns 17 to 21 only: a column would fit at 19, but the chokepoint lies eleven
        // tiles from the region's west reach, too near for a column, whichever layout is asked.
        OtherLayoutCase{"RowAskedWithoutRoomTakesNoColumn", {0, 0, 17, 64}, {22, 0, 64, 64}, kRow,
                               {352, 640}, std::nullopt, kRow},
        OtherLayoutCase{"ColumnAskedWithoutRoomTakesNoColumn", {0, 0, 17, 64}, {22, 0, 64, 64}, kColumn,
                               {352, 640}, std::nullopt, kRow}),
    CaseName());

// When neither layout finds a line past the chokepoint, the same search steps back into the
// expansion. The chokepoint lies at tile (16, 20) of a top-left expansion covering the whole map,
// whose buildable ground stops short of column 22 and row 21: nothing fits past the chokepoint
// (south, and east for a column), everything behind it. The turrets of such a line stand between it
// and the chokepoint; its footprints keep off the base's Command Center site and the ground between
// the site and each of its resources.
struct OwnSideCase {
  std::string name;
  int asked;
  std::optional<TilePosition> commandCenterSite;
  std::optional<UnitType> resource;  // of the base, at the next tile
  TilePosition resourceTile;
  TilePosition expected;
  int orientation;
  TilePosition firstTurret;
};
PRINT_ROW_BY_NAME(OwnSideCase)

class NaturalSearchOwnSide : public testing::TestWithParam<OwnSideCase> {};

TEST_P(NaturalSearchOwnSide, StepsBackIntoTheExpansionWhenNothingFitsPastTheChokepoint) {
  const OwnSideCase& c = GetParam();
  DefenceWorld world(mapWithout({{22, 0, kMapTiles, kMapTiles}, {0, 21, kMapTiles, kMapTiles}}));
  const Position choke(512, 640);
  NaturalSetup natural(world, kTopLeft, choke);
  if (c.commandCenterSite.has_value()) {
    BWTA::BaseLocation* base = world.baseLocation(natural.defence->region, *c.commandCenterSite);
    if (c.resource.has_value()) {
      Unit* resource = world.scenario.add(*c.resource, c.resourceTile, world.scenario.neutral());
      if (c.resource->isMineralField()) base->addMineral(resource);
      else base->addGeyser(resource);
    }
  }
  const std::unique_ptr<TilePosition> tile = natural.defence->findNaturalBunkerTile(1, c.asked, choke);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(*tile, c.expected);
  EXPECT_EQ(natural.defence->orientation, c.orientation);
  EXPECT_TRUE(natural.defence->ownSideLine);
  natural.defence->bunkerTile = std::make_unique<TilePosition>(*tile);
  EXPECT_EQ(*natural.defence->getTurretPosition(), c.firstTurret);
}

INSTANTIATE_TEST_SUITE_P(
    Expansions, NaturalSearchOwnSide,
    testing::Values(
        // Rows step north from row 16, the turrets two rows south of the line.
        OwnSideCase{"Row", kRow, std::nullopt, std::nullopt, {}, {14, 16}, kRow, {18, 18}},
        // Columns step west from column 8, the turrets east of the column.
        OwnSideCase{"Column", kColumn, std::nullopt, std::nullopt, {}, {8, 10}, kColumn, {11, 7}},
        // The site covers rows 15 to 17 of columns 12 to 15, which every row of bunkers from 14 to 17
        // crosses, and its add-on's ground rows 16 and 17 of columns 16 and 17, which the turrets of
        // row 13 would cross; the first row clear of both is 12, its turrets on rows 14 and 15.
        OwnSideCase{"OffTheCommandCenterSite", kRow, TilePosition(12, 15), std::nullopt, {}, {12, 12}, kRow,
                    {16, 14}},
        // A site far west with a mineral field at (20, 19): the ground between them covers rows 17 to
        // 19 of columns 0 to 21, where the bunkers or the turrets of rows 14 to 16 stand.
        OwnSideCase{"OffTheGroundBetweenTheSiteAndAMineralField", kRow, TilePosition(0, 17),
                    Types::Resource_Mineral_Field, {20, 19}, {12, 13}, kRow, {16, 15}},
        // A geyser at (17, 19) likewise: rows 17 to 20 of columns 0 to 20.
        OwnSideCase{"OffTheGroundBetweenTheSiteAndAGeyser", kRow, TilePosition(0, 17), Types::Resource_Vespene_Geyser,
                    {17, 19}, {12, 13}, kRow, {16, 15}}),
    CaseName());

// ---- The footprint test ----

struct FootprintCase {
  std::string name;
  UnitType type;
  TilePosition tile;
  bool expected;
};
PRINT_ROW_BY_NAME(FootprintCase)

class CanBuildAtChoke : public testing::TestWithParam<FootprintCase> {};

// Two regions side by side, west of x = 512 and east of it up to 1023; tile (5, 20) unbuildable.
TEST_P(CanBuildAtChoke, CornersInEitherRegionAndEveryTileBuildable) {
  DefenceWorld world(mapWithout({{5, 20, 6, 21}}));
  auto defence = DefenceWorld::bareDefence();
  BWTA::Region* west = world.region({256, 512}, polygon({{0, 0}, {511, 0}, {511, 1023}, {0, 1023}}));
  BWTA::Region* east = world.region({768, 512}, polygon({{512, 0}, {1023, 0}, {1023, 1023}, {512, 1023}}));
  defence->chokepoint = world.chokepoint(west, east, {512, 512}, kVertical);
  EXPECT_EQ(defence->canBuildAtChoke(GetParam().type, GetParam().tile), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanBuildAtChoke,
    testing::Values(FootprintCase{"InsideOneRegion", Types::Terran_Bunker, {2, 2}, true},
                    FootprintCase{"CornersSplitBetweenTheTwoRegions", Types::Terran_Bunker, {15, 2}, true},
                    // Tiles 29 to 31 lie inside, the corner just past them (x = 1024) does not.
                    FootprintCase{"FarCornerPastTheFootprintOutside", Types::Terran_Bunker, {29, 2}, false},
                    FootprintCase{"InNeitherRegion", Types::Terran_Missile_Turret, {40, 2}, false},
                    FootprintCase{"AnUnbuildableTile", Types::Terran_Bunker, {4, 19}, false},
                    FootprintCase{"WestOfTheMap", Types::Terran_Missile_Turret, {-1, 2}, false}),
    CaseName());

}  // namespace
