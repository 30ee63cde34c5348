// The two tests that the placement searches share: the footprint inside the home polygon, and the
// clear columns beside a building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build/HandBuiltHome.h"
#include "build/Placement.h"
#include "support/TableCase.h"

using namespace BWAPI;
using placement_test::HandBuiltHome;
using placement_test::TileRect;

namespace {

using table_case::CaseName;

// ---- fitsHomeRegion ----

struct FitCase {
  std::string name;
  TilePosition tile;
  bool expected;
};
PRINT_ROW_BY_NAME(FitCase)

constexpr TileRect kHomeTiles{10, 10, 20, 20};

class FitsHomeRegion : public testing::TestWithParam<FitCase> {};

// The rows imply that the home spans tiles 10 to 19 on each axis. A Supply Depot is 3 tiles wide
// and 2 high, so at (17, 18) it covers columns 17 to 19 and rows 18 and 19, all inside. At (18,
// 12) its third column, 20, falls outside, and at (12, 19) its second row, 20, does.
TEST_P(FitsHomeRegion, EveryFootprintCornerInsideThePolygon) {
  HandBuiltHome home(host::openMap(32, 32));
  home.setHome(kHomeTiles, {15, 15});
  EXPECT_EQ(fitsHomeRegion(GetParam().tile, UnitTypes::Terran_Supply_Depot), GetParam().expected);
}

// Each corner row is the furthest a depot can sit while still fitting. Each false row moves one
// edge of the footprint a single tile past the home, and FarAway lies wholly outside it.
INSTANTIATE_TEST_SUITE_P(Cases, FitsHomeRegion,
                         testing::Values(FitCase{"TopLeftCorner", {10, 10}, true},
                                         FitCase{"BottomRightCorner", {17, 18}, true},
                                         FitCase{"RightColumnOutsideLeftInside", {18, 12}, false},
                                         FitCase{"LeftColumnOutside", {9, 12}, false},
                                         FitCase{"BottomRowOutside", {12, 19}, false},
                                         FitCase{"TopRowOutside", {12, 9}, false},
                                         FitCase{"FarAway", {25, 25}, false}),
                         CaseName());

// There is no setHome call, so the home is left unset and the search has to refuse even a tile
// that lies inside the square used above.
TEST(FitsHomeRegionWithoutHome, NothingFitsWhenNoHomeRegionWasFound) {
  HandBuiltHome home(host::openMap(32, 32));
  EXPECT_FALSE(fitsHomeRegion({12, 12}, UnitTypes::Terran_Supply_Depot));
}

// ---- hasSideClearance ----

enum class Obstacle { None, Depot, Marine, Unbuildable };

struct ClearanceCase {
  std::string name;
  TilePosition candidate;  // a Barracks: 4 x 3 tiles
  Obstacle obstacle;
  TilePosition at;  // a Supply Depot's top-left tile (it covers three columns), a Marine's or a tile
  // Whether hasSideClearance should accept the Barracks at `candidate`.
  bool expected;
};
PRINT_ROW_BY_NAME(ClearanceCase)

constexpr int kClearanceMapWidth = 32;
// Tall enough that every row's Barracks, on rows 5 to 7, and every obstacle lie on the map.
constexpr int kClearanceMapHeight = 16;

class SideClearance : public testing::TestWithParam<ClearanceCase> {};

// A Barracks at (10, 5) covers columns 10 to 13 and rows 5 to 7. The rows expect a building in
// columns 8, 9, 14 or 15 over those rows to refuse it. Marines never count, and unbuildable ground
// counts only on the right.
TEST_P(SideClearance, TwoColumnsEachSide) {
  const ClearanceCase& c = GetParam();
  host::MapData map = host::openMap(kClearanceMapWidth, kClearanceMapHeight);
  // The buildable flags are row-major, so tile (x, y) sits at y * width + x. The edit must come
  // before the map is moved into the scenario below, since the scenario takes it over.
  if (c.obstacle == Obstacle::Unbuildable) map.buildable[static_cast<std::size_t>(c.at.y * map.width + c.at.x)] = 0;
  host::Scenario s(std::move(map));
  // The obstacle is added once the scenario exists, so the search sees it as a standing unit
  // rather than as terrain.
  if (c.obstacle == Obstacle::Depot) s.add(UnitTypes::Terran_Supply_Depot, c.at);
  if (c.obstacle == Obstacle::Marine) s.add(UnitTypes::Terran_Marine, c.at);
  // The map edge counts on the right: at x = 26 the Barracks ends on column 29, leaving 30 and 31
  // on a 32-wide map, while x = 27 or 28 leave fewer than two columns. On the left, a building
  // covering only column 0 leaves any Barracks clear, but one reaching column 1 blocks a Barracks
  // at x = 2 or 3.
  EXPECT_EQ(hasSideClearance(UnitTypes::Terran_Barracks, c.candidate), c.expected);
}

// A depot at tile x = -2 covers column 0 only, one at -1 columns 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideClearance,
    testing::Values(
        ClearanceCase{"Clear", {10, 5}, Obstacle::None, {}, true},
        ClearanceCase{"BuildingInColumnZeroBesideColumnOne", {1, 5}, Obstacle::Depot, {-2, 5}, true},
        ClearanceCase{"BuildingInColumnZeroBesideColumnTwo", {2, 5}, Obstacle::Depot, {-2, 5}, true},
        ClearanceCase{"BuildingInColumnOneBesideColumnTwo", {2, 5}, Obstacle::Depot, {-1, 5}, false},
        ClearanceCase{"BuildingInColumnOneBesideColumnThree", {3, 5}, Obstacle::Depot, {-1, 5}, false},
        ClearanceCase{"BuildingTwoColumnsLeft", {10, 5}, Obstacle::Depot, {6, 5}, false},
        ClearanceCase{"BuildingThreeColumnsLeft", {10, 5}, Obstacle::Depot, {5, 5}, true},
        ClearanceCase{"BuildingLeftOnTheLastRow", {10, 5}, Obstacle::Depot, {6, 7}, false},
        ClearanceCase{"BuildingLeftBelowTheFootprint", {10, 5}, Obstacle::Depot, {6, 8}, true},
        ClearanceCase{"MarineLeft", {10, 5}, Obstacle::Marine, {9, 5}, true},
        ClearanceCase{"UnbuildableLeftIsNotLookedAt", {10, 5}, Obstacle::Unbuildable, {9, 5}, true},
        ClearanceCase{"MarineRight", {10, 5}, Obstacle::Marine, {14, 5}, true},
        ClearanceCase{"BuildingRight", {10, 5}, Obstacle::Depot, {15, 7}, false},
        ClearanceCase{"UnbuildableFirstRightColumn", {10, 5}, Obstacle::Unbuildable, {14, 6}, false},
        ClearanceCase{"UnbuildableSecondRightColumn", {10, 5}, Obstacle::Unbuildable, {15, 7}, false},
        ClearanceCase{"UnbuildableThirdRightColumn", {10, 5}, Obstacle::Unbuildable, {16, 5}, true},
        ClearanceCase{"UnbuildableRightBelowTheFootprint", {10, 5}, Obstacle::Unbuildable, {14, 8}, true},
        ClearanceCase{"FootprintEndsOnTheLastColumn", {kClearanceMapWidth - 4, 5}, Obstacle::None, {}, false},
        ClearanceCase{"FootprintEndsOnTheSecondToLastColumn", {kClearanceMapWidth - 5, 5}, Obstacle::None, {}, false},
        ClearanceCase{"FootprintEndsOnTheThirdToLastColumn", {kClearanceMapWidth - 6, 5}, Obstacle::None, {}, true}),
    CaseName());

}  // namespace
