// Building a chokepoint defence: the chokepoint the natural's defence holds, the layout it asks its
// search for, the rally point, and the bunker, turret and tank tiles the line hands out.
#include <memory>
#include <string>

#include "DefenceWorld.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using table_case::CaseName;

namespace {

// ---- A defence without a line ----

TEST(DefenceWithoutLine, HandsOutNoTileAndHasNoRallyPoint) {
  // All ground unbuildable: whatever the searches test, nothing fits.
  DefenceWorld world(mapWithout({{0, 0, kMapTiles, kMapTiles}}));
  // Both regions get an outline over the whole map, so the searches can only fail on the
  // unbuildable ground, not by leaving a region.
  BWTA::Region* home = world.region(kTopLeft, wholeMap(640));
  BWTA::Region* outside = world.region(kBottomRight, wholeMap(640));
  BWTA::Chokepoint* entrance = world.chokepoint(home, outside, {512, 640}, kLevel);
  // A null chokepoint must leave the defence just as empty as a search that found nothing; the
  // loop below holds both to that state.
  ChokeDefense withoutChoke(nullptr, home);
  ChokeDefense nothingFits(entrance, home);
  // With no bunker tile every getter returns null rather than a guessed tile, and no rally is left
  // pending.
  for (ChokeDefense* defence : {&withoutChoke, &nothingFits}) {
    EXPECT_EQ(defence->bunkerTile, nullptr);
    EXPECT_EQ(defence->rallyPoint, nullptr);
    EXPECT_EQ(defence->getBunkerPosition(), nullptr);
    EXPECT_EQ(defence->getTurretPosition(), nullptr);
    EXPECT_EQ(defence->tankAnchor(), nullptr);
    EXPECT_FALSE(defence->rallyPending);
    EXPECT_TRUE(defence->bunkers.empty() && defence->turrets.empty() && defence->marines.empty() &&
                defence->tanks.empty());
  }
  // A failed search still keeps the chokepoint and region it was given; only the line is missing.
  EXPECT_EQ(nothingFits.chokepoint, entrance);
  EXPECT_EQ(nothingFits.region, home);
  // forNatural hands back a defence even for a null region, so its bunker tile can be read
  // straight off the result.
  EXPECT_EQ(ChokeDefense::forNatural(nullptr, home)->bunkerTile, nullptr);
}

// ---- The main base's defence and its rally point ----

struct RallyCase {
  std::string name;
  Position regionCentre;
  Position choke;
  // Half of the chokepoint's side segment; kLevel gives a row, kVertical a column in these cases.
  Position half;
  TilePosition bunker;
  int orientation;
  Position rally;
};
PRINT_ROW_BY_NAME(RallyCase)

class MainDefence : public testing::TestWithParam<RallyCase> {};

// Six tiles from the first bunker, across the line, toward the region's corner of the map.
TEST_P(MainDefence, RalliesBehindItsLine) {
  const RallyCase& c = GetParam();
  DefenceWorld world;
  BWTA::Region* home = world.region(c.regionCentre);
  // The region at pixel (5, 5) only gives the chokepoint its outer side; the search runs inside
  // home.
  BWTA::Chokepoint* entrance = world.chokepoint(home, world.region({5, 5}), c.choke, c.half);
  // The constructor itself runs the search and sets the rally point, so a const defence is enough
  // to read both.
  const ChokeDefense defence(entrance, home);
  ASSERT_NE(defence.bunkerTile, nullptr);
  EXPECT_EQ(*defence.bunkerTile, c.bunker);
  EXPECT_EQ(defence.orientation, c.orientation);
  // Worked for RowTopLeft: bunker tile (14, 18) is pixel (448, 576), and six tiles (192 px) north
  // gives (448, 384); ColumnTopLeft's (14, 17) goes 192 px west to (256, 544).
  ASSERT_NE(defence.rallyPoint, nullptr);
  EXPECT_EQ(*defence.rallyPoint, c.rally);
}

// Rows rally north or south and columns west or east, always toward the quarter's own map edges.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, MainDefence,
    testing::Values(RallyCase{"RowTopLeft", kTopLeft, {512, 640}, kLevel, {14, 18}, kRow, {448, 384}},
                    RallyCase{"RowTopRight", kTopRight, {1536, 640}, kLevel, {50, 18}, kRow, {1600, 384}},
                    RallyCase{"RowBottomLeft", kBottomLeft, {512, 1408}, kLevel, {14, 46}, kRow, {448, 1664}},
                    RallyCase{"RowBottomRight", kBottomRight, {1536, 1408}, kLevel, {50, 46}, kRow, {1600, 1664}},
                    RallyCase{"ColumnTopLeft", kTopLeft, {512, 640}, kVertical, {14, 17}, kColumn, {256, 544}},
                    RallyCase{"ColumnTopRight", kTopRight, {1536, 640}, kVertical, {50, 17}, kColumn, {1792, 544}},
                    RallyCase{"ColumnBottomLeft", kBottomLeft, {512, 1408}, kVertical, {14, 41}, kColumn, {256, 1312}},
                    RallyCase{"ColumnBottomRight", kBottomRight, {1536, 1408}, kVertical, {50, 41}, kColumn,
                              {1792, 1312}},
                    // A line near the map's top edge rallies above it: the point is not clamped.
                    RallyCase{"OffTheMapIsNotClamped", kTopLeft, {512, 160}, kLevel, {14, 5}, kRow, {448, -32}}),
    CaseName());

// ---- The natural expansion's chokepoint ----

// Home in the top-left corner, the natural's region on every other tile, so that ground distances
// run over the whole map; a few regions beyond the natural's chokepoints.
class NaturalChoke : public testing::Test {
 protected:
  // The natural is filed over the whole map first and home over its 20-by-20 corner after, which
  // leaves the natural every tile outside home's corner.
  NaturalChoke() {
    home = world.region(kTopLeft);
    // The shared homeRegion global is set as well as the fixture's member, so code reading it sees
    // this world's home.
    homeRegion = home;
    natural = world.region({1200, 1200});
    world.file(natural, {0, 0, kMapTiles, kMapTiles});
    world.file(home, {0, 0, 20, 20});
  }
  // A chokepoint of the natural's, centred on the pixel.
  BWTA::Chokepoint* choke(Position centre) { return world.chokepoint(natural, world.region({7, 7}), centre, kLevel); }
  // The one chokepoint between home and the natural; its side at pixel (640, 320) is tile (20,
  // 10), on home's border column.
  BWTA::Chokepoint* towardHome() { return world.chokepoint(home, natural, {640, 320}, kVertical); }

  DefenceWorld world;
  BWTA::Region* home = nullptr;
  BWTA::Region* natural = nullptr;
};

TEST_F(NaturalChoke, WithTwoTheOneFartherFromHomeByGround) {
  // Far from home's corner by ground, so it is the one held; regionChokeCount counts the home-side
  // chokepoint too.
  BWTA::Chokepoint* far = choke({1600, 1600});
  towardHome();
  auto defence = ChokeDefense::forNatural(natural, nullptr);
  EXPECT_EQ(defence->chokepoint, far);
  EXPECT_EQ(defence->region, natural);
  EXPECT_EQ(defence->regionChokeCount, 2);
}

TEST_F(NaturalChoke, WithTwoTheHomeSideComesFirstJustAsWell) {
  // The same pair made in the other order: the pick does not depend on which chokepoint came
  // first.
  towardHome();
  BWTA::Chokepoint* far = choke({1600, 1600});
  EXPECT_EQ(ChokeDefense::forNatural(natural, nullptr)->chokepoint, far);
}

// Distance -1 is smaller than any real one: a chokepoint no path reaches counts as the way home.
TEST_F(NaturalChoke, NoGroundPathCountsAsNearest) {
  // Tiles 50 to 63 of rows 0 to 12 belong to no region: no path reaches (58, 5) or near it.
  world.unfile({50, 0, kMapTiles, 13});
  BWTA::Chokepoint* realWayHome = towardHome();
  // Tile (58, 5) lies inside the unfiled block, so its distance is -1 and it passes as the way
  // home, which leaves the real home-side chokepoint as the one held.
  choke({58 * 32, 5 * 32});
  EXPECT_EQ(ChokeDefense::forNatural(natural, nullptr)->chokepoint, realWayHome);
}

struct ThreeChokeCase {
  std::string name;
  std::string title;
  // Pixel x of the first and second outer chokepoints, both at y 1400.
  int firstX;
  int secondX;
  int expected;  // 0: the first, 1: the second
};
PRINT_ROW_BY_NAME(ThreeChokeCase)

class NaturalWithThreeChokes : public testing::TestWithParam<ThreeChokeCase> {};

// The map is 64 tiles wide, so its middle column is x 1024: 900 is 124 off and 1100 only 76, so
// the second wins; 1000 and 1048 are both 24 off and the earlier stays.
TEST_P(NaturalWithThreeChokes, NearestTheMiddleColumnOrEasternmostOnOneMap) {
  const ThreeChokeCase& c = GetParam();
  host::MapData map = host::openMap(kMapTiles, kMapTiles);
  // Only the title switches the rule, so the map is otherwise open ground.
  map.title = c.title;
  DefenceWorld world(std::move(map));
  BWTA::Region* home = world.region(kTopLeft);
  homeRegion = home;
  BWTA::Region* natural = world.region({1200, 1200});
  world.file(natural, {0, 0, kMapTiles, kMapTiles});
  world.file(home, {0, 0, 20, 20});
  BWTA::Chokepoint* first = world.chokepoint(natural, world.region({7, 7}), {c.firstX, 1400}, kLevel);
  // Made between the two outer chokepoints, so the earlier one in the tie cases is the outer one
  // added first; the count of three includes this one.
  world.chokepoint(home, natural, {640, 320}, kVertical);
  BWTA::Chokepoint* second = world.chokepoint(natural, world.region({9, 9}), {c.secondX, 1400}, kLevel);
  auto defence = ChokeDefense::forNatural(natural, nullptr);
  EXPECT_EQ(defence->chokepoint, c.expected == 0 ? first : second);
  EXPECT_EQ(defence->regionChokeCount, 3);
}

// The exact title that switches to the easternmost rule; TitleMustMatchExactly adds one trailing
// space and gets the middle rule back.
constexpr const char* kDestination = "| iCCup | Destination 1.1";

INSTANTIATE_TEST_SUITE_P(
    Cases, NaturalWithThreeChokes,
    testing::Values(ThreeChokeCase{"NearerTheMiddleWins", "Open field", 900, 1100, 1},
                    ThreeChokeCase{"EqualDistancesKeepTheEarlier", "Open field", 1000, 1048, 0},
                    ThreeChokeCase{"MiddleOverEast", "Open field", 1050, 1500, 0},
                    ThreeChokeCase{"EasternmostOnDestination", kDestination, 1050, 1500, 1},
                    ThreeChokeCase{"EqualXKeepsTheEarlierOnDestination", kDestination, 1500, 1500, 0},
                    ThreeChokeCase{"TitleMustMatchExactly", "| iCCup | Destination 1.1 ", 1050, 1500, 0}),
    CaseName());

// The whole construction: the chokepoint away from home, the row the search finds for it in the
// bottom-right quarter, and the rally point six tiles south of it.
TEST_F(NaturalChoke, BuildsItsLineAndRallyPoint) {
  towardHome();
  BWTA::Region* expansion = world.region(kBottomRight, wholeMap(1408));
  world.file(expansion, {20, 20, kMapTiles, kMapTiles});
  // A second way from home into the expansion; the defence still takes the chokepoint toward the
  // natural.
  world.chokepoint(home, expansion, {700, 700}, kLevel);
  BWTA::Chokepoint* outer = world.chokepoint(expansion, natural, {1536, 1408}, kLevel);
  auto defence = ChokeDefense::forNatural(expansion, nullptr);
  EXPECT_EQ(defence->chokepoint, outer);
  ASSERT_NE(defence->bunkerTile, nullptr);
  EXPECT_EQ(*defence->bunkerTile, TilePosition(50, 40));
  EXPECT_EQ(defence->orientation, kRow);
  ASSERT_NE(defence->rallyPoint, nullptr);
  // Bunker tile (50, 40) is pixel (1600, 1280); 192 px south gives y 1472.
  EXPECT_EQ(*defence->rallyPoint, Position(1600, 1472));
}

// ---- The layout the natural's search is asked for ----

struct LayoutCase {
  std::string name;
  int chokeCount;
  Position half;  // the side segment's half, which gives its angle
  Position enemyCentre;
  int orientation;
};
PRINT_ROW_BY_NAME(LayoutCase)

class NaturalLayout : public testing::TestWithParam<LayoutCase> {};

// Two chokepoints: the angle decides, read as the half's direction from the vertical, so (52, 50)
// is about 46 degrees and a row, (60, -58) about 134 and still a row, 45 and 135 columns,
// coincident sides a row. More chokepoints: the enemy region's centre decides, a column on the
// diagonal.
TEST_P(NaturalLayout, ByTheAngleWithTwoChokesElseByWhereTheEnemyLies) {
  const LayoutCase& c = GetParam();
  DefenceWorld world;
  auto defence = DefenceWorld::bareDefence();
  BWTA::Region* expansion = world.region(kTopLeft, wholeMap(640));
  BWTA::Chokepoint* chokepoint = world.chokepoint(expansion, world.region({5, 5}), {512, 640}, c.half);
  defence->region = expansion;
  defence->chokepoint = chokepoint;
  defence->regionChokeCount = c.chokeCount;
  // A null tile would leave the orientation as it was, so the assertion guards the check below.
  const std::unique_ptr<TilePosition> tile =
      defence->planNaturalBunker(expansion, chokepoint, world.region(c.enemyCentre));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(defence->orientation, c.orientation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NaturalLayout,
    testing::Values(LayoutCase{"Angle0", 2, {0, 32}, {1000, 400}, kColumn},
                    LayoutCase{"Angle45", 2, {50, 50}, {1000, 400}, kColumn},
                    LayoutCase{"Angle46", 2, {52, 50}, {1000, 400}, kRow},
                    LayoutCase{"Angle90", 2, {32, 0}, {1000, 400}, kRow},
                    LayoutCase{"Angle134", 2, {60, -58}, {1000, 400}, kRow},
                    LayoutCase{"Angle135", 2, {50, -50}, {1000, 400}, kColumn},
                    LayoutCase{"CoincidentSides", 2, {0, 0}, {1000, 400}, kRow},
                    LayoutCase{"EnemyMoreNorthOrSouth", 3, {0, 32}, {400, 1000}, kRow},
                    LayoutCase{"EnemyMoreEastOrWest", 3, {32, 0}, {1000, 400}, kColumn},
                    LayoutCase{"EnemyOnTheDiagonal", 3, {32, 0}, {820, 820}, kColumn}),
    CaseName());

// ---- Tiles of the line ----

// A line with its first bunker at (20, 20) in a region of the chosen quarter.
class LineTiles : public testing::Test {
 protected:
  // The first bunker is set to (20, 20) with no search, so only the getters' own rules are under
  // test.
  ChokeDefense& line(Position regionCentre, Position choke, int orientation) {
    defence->region = world.region(regionCentre);
    defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), choke, kLevel);
    defence->bunkerTile = std::make_unique<TilePosition>(20, 20);
    defence->orientation = orientation;
    return *defence;
  }

  DefenceWorld world;
  // bareDefence starts with neither chokepoint nor line; line() fills the fields the getters read.
  std::unique_ptr<ChokeDefense> defence = DefenceWorld::bareDefence();
};

TEST_F(LineTiles, BunkerTilesSkipAnyBunkerWhoeverOwnsIt) {
  ChokeDefense& d = line(kTopLeft, {640, 800}, kRow);
  EXPECT_EQ(*d.getBunkerPosition(), TilePosition(20, 20));
  // A Marine is no Bunker; an enemy Bunker covering the tile from (20, 19) is.
  world.scenario.add(Types::Terran_Marine, {20, 20});
  EXPECT_EQ(*d.getBunkerPosition(), TilePosition(20, 20));
  world.scenario.add(Types::Terran_Bunker, {20, 19}, world.scenario.enemy());
  // A row hands out its first tile, then three tiles east, then three west, a bunker being three
  // tiles wide; once all three are taken it returns null.
  EXPECT_EQ(*d.getBunkerPosition(), TilePosition(23, 20));
  world.scenario.add(Types::Terran_Bunker, {23, 20});
  EXPECT_EQ(*d.getBunkerPosition(), TilePosition(17, 20));
  world.scenario.add(Types::Terran_Bunker, {17, 20});
  EXPECT_EQ(d.getBunkerPosition(), nullptr);
}

TEST_F(LineTiles, ColumnBunkerTilesRunSouthThenNorth) {
  ChokeDefense& d = line(kTopLeft, {640, 800}, kColumn);
  world.scenario.add(Types::Terran_Bunker, {20, 20});
  // A column goes two rows south, a bunker's height, before two rows north.
  EXPECT_EQ(*d.getBunkerPosition(), TilePosition(20, 22));
  world.scenario.add(Types::Terran_Bunker, {20, 22});
  EXPECT_EQ(*d.getBunkerPosition(), TilePosition(20, 18));
}

TEST_F(LineTiles, NoBunkerTileBeforeTheAnalysisButTurretTilesAlready) {
  ChokeDefense& d = line(kTopLeft, {640, 800}, kRow);
  // With the analysis flag cleared only the bunker getter gives up; the turret getter still
  // answers from the fixed line.
  mapAnalyzed = false;
  EXPECT_EQ(d.getBunkerPosition(), nullptr);
  EXPECT_NE(d.getTurretPosition(), nullptr);
}

struct TurretCase {
  std::string name;
  Position regionCentre;
  Position choke;
  int orientation;
  TilePosition first;
  // The tile handed out once the first holds a turret, mine or the enemy's.
  TilePosition second;
  bool ownSide = false;  // a line back in the expansion
};
PRINT_ROW_BY_NAME(TurretCase)

class TurretTiles : public LineTiles, public testing::WithParamInterface<TurretCase> {};

// Rows put their turrets at columns 24 and 17, on row 18 above the bunkers or row 22 below them;
// columns put them at rows 17 and 23, on column 18 or 23.
TEST_P(TurretTiles, FirstFreeOfTwoBesideTheLine) {
  const TurretCase& c = GetParam();
  ChokeDefense& d = line(c.regionCentre, c.choke, c.orientation);
  d.ownSideLine = c.ownSide;
  EXPECT_EQ(*d.getTurretPosition(), c.first);
  // An enemy turret fills the tile as well, so ownership does not matter here either.
  world.scenario.add(Types::Terran_Missile_Turret, c.first, world.scenario.enemy());
  EXPECT_EQ(*d.getTurretPosition(), c.second);
  world.scenario.add(Types::Terran_Missile_Turret, c.second);
  EXPECT_EQ(d.getTurretPosition(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, TurretTiles,
    testing::Values(TurretCase{"RowTopLeftChokeSouth", kTopLeft, {640, 800}, kRow, {24, 18}, {17, 18}},
                    TurretCase{"RowTopLeftChokeNorth", kTopLeft, {640, 160}, kRow, {24, 22}, {17, 22}},
                    TurretCase{"RowTopRight", kTopRight, {1500, 800}, kRow, {24, 18}, {17, 18}},
                    TurretCase{"RowBottomLeft", kBottomLeft, {640, 800}, kRow, {24, 22}, {17, 22}},
                    TurretCase{"RowBottomRight", kBottomRight, {1500, 800}, kRow, {24, 22}, {17, 22}},
                    TurretCase{"ColumnTopLeft", kTopLeft, {640, 800}, kColumn, {18, 17}, {18, 23}},
                    TurretCase{"ColumnTopRight", kTopRight, {1500, 800}, kColumn, {23, 17}, {23, 23}},
                    TurretCase{"ColumnBottomLeft", kBottomLeft, {640, 800}, kColumn, {18, 17}, {18, 23}},
                    TurretCase{"ColumnBottomRight", kBottomRight, {1500, 800}, kColumn, {23, 17}, {23, 23}},
                    // A line back in the expansion has its turrets on the chokepoint's side, whatever
                    // the quarter; each of these differs from the quarter's side above.
                    TurretCase{"OwnSideRowChokeSouth", kTopLeft, {640, 800}, kRow, {24, 22}, {17, 22}, true},
                    TurretCase{"OwnSideRowChokeNorth", kTopLeft, {640, 160}, kRow, {24, 18}, {17, 18}, true},
                    TurretCase{"OwnSideColumnChokeEast", kTopLeft, {960, 640}, kColumn, {23, 17}, {23, 23}, true},
                    TurretCase{"OwnSideColumnChokeWest", kTopRight, {320, 640}, kColumn, {18, 17}, {18, 23}, true}),
    CaseName());

struct AnchorCase {
  std::string name;
  Position regionCentre;
  Position choke;
  int orientation;
  TilePosition anchor;
};
PRINT_ROW_BY_NAME(AnchorCase)

class TankAnchor : public LineTiles, public testing::WithParamInterface<AnchorCase> {};

// With the bunker's three-by-two tiles at (20, 20), the anchor stays clear of it: row 23 below or
// row 18 above, column 18 west or column 24 east.
TEST_P(TankAnchor, BehindTheLine) {
  const AnchorCase& c = GetParam();
  EXPECT_EQ(*line(c.regionCentre, c.choke, c.orientation).tankAnchor(), c.anchor);
}

// Rows anchor on the side away from the chokepoint; columns anchor toward the side of the map that
// holds the region.
INSTANTIATE_TEST_SUITE_P(
    Cases, TankAnchor,
    testing::Values(AnchorCase{"RowChokeNorthOfTheRegion", kBottomRight, {1500, 800}, kRow, {20, 23}},
                    AnchorCase{"RowChokeSouthOfTheRegion", kTopLeft, {640, 800}, kRow, {20, 18}},
                    AnchorCase{"ColumnWestHalf", kBottomLeft, {640, 800}, kColumn, {18, 20}},
                    AnchorCase{"ColumnEastHalf", kTopRight, {1500, 800}, kColumn, {24, 20}}),
    CaseName());

}  // namespace
