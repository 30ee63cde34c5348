/*
 * Tests three geometry helpers against terrain built by hand: the choice of the home region's
 * entrance chokepoint and its centre, the whole-degree angle of a chokepoint's two sides, and the
 * quadrant a pixel falls in. Entrance tests install a terrain through EntranceTerrain, which also
 * sets the globals homeRegion and mapAnalyzed that the helpers read, and restores them when it
 * goes out of scope. Each suite is a table of named rows run by one parameterised test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scenario/Scenario.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"
#include "support/TableCase.h"

using namespace BWAPI;

namespace {

using table_case::CaseName;

// ---- Entrance choice ----

// One chokepoint of the home region, in the order the kit files them.
struct Exit {
  bool homeIsFirst;  // home is the chokepoint's first region (else its second)
  bool deadEnd;      // the region behind it has no other chokepoint
  int width;         // pixels
};

// One table row; exits are filed in this order, so expected is also the chokepoint's index in
// EntranceTerrain::chokepoints.
struct EntranceCase {
  std::string name;
  std::vector<Exit> exits;
  int expected;  // index into exits, -1 for none
};
PRINT_ROW_BY_NAME(EntranceCase)

// Lays out a home region with the given exits. Every region has its own centre; a region behind an
// exit that is no dead end gets a second chokepoint into a region of its own.
class EntranceTerrain {
 public:
  // Exit n gets a far region and a chokepoint whose sides lie on y = 1000, width apart; for n = 1
  // and a width of 64 the sides are (300, 1000) and (364, 1000). homeIsFirst only swaps which
  // region is passed first.
  explicit EntranceTerrain(const std::vector<Exit>& exits) {
    auto terrain = std::make_unique<BWTA::Terrain>(128, 128);
    BWTA::Region* home = terrain->addRegion({}, Position(2000, 2000));
    int next = 0;
    for (const Exit& exit : exits) {
      BWTA::Region* far = terrain->addRegion({}, Position(100 + 200 * next, 100));
      const Position side1(100 + 200 * next, 1000);
      const Position side2(side1.x + exit.width, side1.y);
      chokepoints.push_back(exit.homeIsFirst ? terrain->addChokepoint(home, far, side1, side2)
                                             : terrain->addChokepoint(far, home, side1, side2));
      // A second chokepoint is what makes the far region no pocket; its sides are of no interest
      // to the tests.
      if (!exit.deadEnd) {
        BWTA::Region* beyond = terrain->addRegion({}, Position(100 + 200 * next, 3000));
        terrain->addChokepoint(far, beyond, Position(0, 0), Position(0, 50));
      }
      ++next;
    }
    // The entrance helpers take the home region from this global, as the no-home test shows by
    // clearing it after construction.
    homeRegion = home;
    mapAnalyzed = true;
    BWTA::setTerrain(std::move(terrain));
  }
  // Clears the globals and the terrain so the next test starts with no home region and no
  // analysis.
  ~EntranceTerrain() {
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  EntranceTerrain(const EntranceTerrain&) = delete;
  EntranceTerrain& operator=(const EntranceTerrain&) = delete;

  std::vector<BWTA::Chokepoint*> chokepoints;
};

constexpr bool kHomeFirst = true;
constexpr bool kHomeSecond = false;
constexpr bool kPocket = true;
constexpr bool kOpen = false;
constexpr int kNarrow = 64;
constexpr int kWide = 300;
constexpr int kHuge = 10000;  // at the bound: looked at only while nothing is chosen

class EntranceChoice : public testing::TestWithParam<EntranceCase> {};

TEST_P(EntranceChoice, PicksTheLastWayOutThatIsNoPocket) {
  const EntranceCase& c = GetParam();
  EntranceTerrain terrain(c.exits);
  // A negative expected index stands for no entrance at all.
  BWTA::Chokepoint* expected = c.expected < 0 ? nullptr : terrain.chokepoints[static_cast<std::size_t>(c.expected)];

  EXPECT_EQ(findHomeEntranceChoke(), expected);
  // The position is the chosen chokepoint's centre, and null whenever no chokepoint is chosen.
  const std::unique_ptr<Position> position = findHomeEntrancePosition();
  if (expected == nullptr) {
    EXPECT_EQ(position, nullptr);
  } else {
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(*position, expected->getCenter());
  }
}

// Read together, the rows give the rule: the last exit leading into the open wins whatever its
// width, pockets are never chosen, and a kHuge-wide exit is taken only while nothing is chosen
// yet, so a later narrow one still replaces it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntranceChoice,
    testing::Values(
        EntranceCase{"OneExitIntoTheOpen", {{kHomeFirst, kOpen, kNarrow}}, 0},
        EntranceCase{"PocketFirstThenOpen", {{kHomeFirst, kPocket, kNarrow}, {kHomeFirst, kOpen, kWide}}, 1},
        EntranceCase{"OpenFirstThenPocket", {{kHomeFirst, kOpen, kWide}, {kHomeFirst, kPocket, kNarrow}}, 0},
        EntranceCase{"TwoOpenTheLaterWinsNotTheNarrower",
                     {{kHomeFirst, kOpen, kNarrow}, {kHomeFirst, kOpen, kWide}}, 1},
        EntranceCase{"HomeAsSecondRegionFindsTheSameFarSide",
                     {{kHomeSecond, kOpen, kNarrow}, {kHomeSecond, kPocket, kNarrow}}, 0},
        EntranceCase{"HomeOnEitherSideOfTheTwo", {{kHomeFirst, kOpen, kNarrow}, {kHomeSecond, kOpen, kNarrow}}, 1},
        EntranceCase{"OnlyPockets", {{kHomeFirst, kPocket, kNarrow}, {kHomeSecond, kPocket, kNarrow}}, -1},
        EntranceCase{"NoChokepoints", {}, -1},
        EntranceCase{"HugeChokepointTakenWhileNothingIsChosen", {{kHomeFirst, kOpen, kHuge}}, 0},
        EntranceCase{"HugeChokepointIgnoredOnceOneIsChosen",
                     {{kHomeFirst, kOpen, kNarrow}, {kHomeFirst, kOpen, kHuge}}, 0},
        EntranceCase{"NarrowAfterHugeReplacesIt", {{kHomeFirst, kOpen, kHuge}, {kHomeFirst, kOpen, kNarrow}}, 1}),
    CaseName());

TEST(EntranceChoiceWithoutHome, NoHomeRegionMeansNoEntrance) {
  EntranceTerrain terrain({{kHomeFirst, kOpen, kNarrow}});
  homeRegion = nullptr;
  EXPECT_EQ(findHomeEntranceChoke(), nullptr);
  EXPECT_EQ(findHomeEntrancePosition(), nullptr);
}

// ---- Chokepoint angle ----

struct AngleCase {
  std::string name;
  Position a;
  Position b;
  int expected;
};
PRINT_ROW_BY_NAME(AngleCase)

class ChokeAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(ChokeAngle, WholeDegreesWhicheverSideComesFirst) {
  const AngleCase& c = GetParam();
  // Both chokepoints have no regions; only the order of the sides differs, and the angle must not
  // depend on it.
  BWTA::Chokepoint forward(0, nullptr, nullptr, c.a, c.b);
  BWTA::Chokepoint backward(1, nullptr, nullptr, c.b, c.a);
  EXPECT_EQ(chokeAngle(&forward), c.expected);
  EXPECT_EQ(chokeAngle(&backward), c.expected);
}

// The angle is measured from vertical and truncated: sides (0, 0) and (3, 1) lie 71.57 degrees off
// vertical and give 71, while (0, 2) and (3, 0) give 123.69 and so 123. Coincident sides give 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChokeAngle,
    testing::Values(AngleCase{"Vertical", {100, 100}, {100, 200}, 0},
                    AngleCase{"Level", {100, 100}, {200, 100}, 90},
                    // Exactly 45 and 135 survive truncation because of the conversion's constant.
                    AngleCase{"FallingToTheEast", {100, 100}, {200, 200}, 45},
                    AngleCase{"RisingToTheEast", {100, 200}, {200, 100}, 135},
                    AngleCase{"NearlyVerticalFalling", {100, 100}, {101, 200}, 0},
                    AngleCase{"NearlyVerticalRising", {100, 200}, {101, 100}, 179},
                    AngleCase{"TruncatedNotRounded", {0, 0}, {3, 1}, 71},
                    AngleCase{"RisingTruncated", {0, 2}, {3, 0}, 123},
                    AngleCase{"CoincidentSides", {100, 100}, {100, 100}, 180}),
    CaseName());

// ---- Map quadrant ----

struct QuadrantCase {
  std::string name;
  int mapWidth;   // tiles
  int mapHeight;  // tiles
  Position position;
  int expected;
};
PRINT_ROW_BY_NAME(QuadrantCase)

class MapQuadrant : public testing::TestWithParam<QuadrantCase> {};

TEST_P(MapQuadrant, MiddleLinesBelongToWestAndNorth) {
  const QuadrantCase& c = GetParam();
  // The scenario supplies the map size that mapQuadrant divides at its middle lines.
  host::Scenario s(host::openMap(c.mapWidth, c.mapHeight));
  EXPECT_EQ(mapQuadrant(c.position), c.expected);
}

// Quadrants number 1 north-west, 2 north-east, 3 south-west, 4 south-east. A 128-tile map is 4096
// pixels wide, so its middle is 2048, which still counts as west and north; on a 96-tile map the
// middle is 1536.
INSTANTIATE_TEST_SUITE_P(Cases, MapQuadrant,
                         testing::Values(QuadrantCase{"Origin", 128, 128, {0, 0}, 1},
                                         QuadrantCase{"OnBothMiddleLines", 128, 128, {2048, 2048}, 1},
                                         QuadrantCase{"JustEast", 128, 128, {2049, 2048}, 2},
                                         QuadrantCase{"JustSouth", 128, 128, {2048, 2049}, 3},
                                         QuadrantCase{"JustSouthEast", 128, 128, {2049, 2049}, 4},
                                         QuadrantCase{"FarCorner", 128, 128, {4095, 4095}, 4},
                                         QuadrantCase{"NarrowMapEast", 96, 128, {1537, 100}, 2},
                                         QuadrantCase{"NarrowMapMiddle", 96, 128, {1536, 2049}, 3},
                                         QuadrantCase{"ShortMapSouth", 128, 96, {100, 1537}, 3}),
                         CaseName());

}  // namespace
