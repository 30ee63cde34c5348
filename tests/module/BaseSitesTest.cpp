// The bases' Command Center sites: which footprints cover one, which points reach one, and where
// units gather instead when a point would put them on one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <BWTA.h>

#include "host/scenario/Scenario.h"
#include "module/BaseSites.h"
#include "module/MatchState.h"
#include "support/TableCase.h"

using namespace BWAPI;
using table_case::CaseName;

namespace {

namespace Types = UnitTypes;

constexpr int kMapTiles = 64;
// The map's two halves are two regions, west and east of column 32.
constexpr int kHalf = kMapTiles / 2;
constexpr Position kWestCentre{512, 1024};
constexpr Position kEastCentre{1536, 1024};
// A base whose Command Center covers tiles 20 to 23 across and 20 to 22 down (pixels 640 to 767 and
// 640 to 735), its add-on's ground tiles 24 and 25 across, 21 and 22 down (pixels 768 to 831 and 672
// to 735).
constexpr TilePosition kBase{20, 20};

// A rectangle of build tiles; right and bottom are exclusive.
struct TileRect {
  int left, top, right, bottom;
};

// The open map with the tiles of each rectangle made unwalkable.
host::MapData mapWithWalls(const std::vector<TileRect>& walls) {
  host::MapData map = host::openMap(kMapTiles, kMapTiles);
  for (const TileRect& r : walls)
    for (int y = r.top * 4; y < r.bottom * 4; ++y)
      for (int x = r.left * 4; x < r.right * 4; ++x) map.walkable[static_cast<std::size_t>(y * map.walkWidth() + x)] = 0;
  return map;
}

class BaseSitesWorld {
 public:
  explicit BaseSitesWorld(const std::vector<TileRect>& walls = {}) : scenario(mapWithWalls(walls)) {
    auto terrain = std::make_unique<BWTA::Terrain>(kMapTiles, kMapTiles);
    terrain_ = terrain.get();
    west = terrain->addRegion({}, kWestCentre);
    east = terrain->addRegion({}, kEastCentre);
    for (int y = 0; y < kMapTiles; ++y)
      for (int x = 0; x < kMapTiles; ++x) terrain->setRegionAt({x, y}, x < kHalf ? west : east);
    BWTA::setTerrain(std::move(terrain));
    mapAnalyzed = true;
  }
  ~BaseSitesWorld() {
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  BaseSitesWorld(const BaseSitesWorld&) = delete;
  BaseSitesWorld& operator=(const BaseSitesWorld&) = delete;

  void base(TilePosition tile) { terrain_->addBaseLocation(tile, BWTA::getRegion(tile), false); }

  host::Scenario scenario;
  BWTA::Region* west = nullptr;
  BWTA::Region* east = nullptr;

 private:
  BWTA::Terrain* terrain_ = nullptr;
};

// ---- Footprints on a site ----

struct CoverCase {
  std::string name;
  UnitType type;
  TilePosition tile;
  bool covers;
};
PRINT_ROW_BY_NAME(CoverCase)

class CoversBaseSite : public testing::TestWithParam<CoverCase> {};

TEST_P(CoversBaseSite, SharingOneTileIsEnough) {
  BaseSitesWorld world;
  EXPECT_FALSE(coversBaseSite(GetParam().type, GetParam().tile)) << "no base yet";
  world.base(kBase);
  EXPECT_EQ(coversBaseSite(GetParam().type, GetParam().tile), GetParam().covers);
}

INSTANTIATE_TEST_SUITE_P(
    Footprints, CoversBaseSite,
    testing::Values(CoverCase{"BunkerTouchingTheWestEdge", Types::Terran_Bunker, {17, 20}, false},
                    CoverCase{"BunkerOverTheWestColumn", Types::Terran_Bunker, {18, 20}, true},
                    CoverCase{"TurretOverTheSouthEastCorner", Types::Terran_Missile_Turret, {23, 22}, true},
                    CoverCase{"TurretBesideTheTopRow", Types::Terran_Missile_Turret, {24, 19}, false},
                    CoverCase{"TurretOnTheAddOnGround", Types::Terran_Missile_Turret, {25, 22}, true},
                    CoverCase{"TurretPastTheAddOnGround", Types::Terran_Missile_Turret, {26, 21}, false},
                    CoverCase{"TurretPastTheSouthEdge", Types::Terran_Missile_Turret, {20, 23}, false},
                    CoverCase{"TurretOverTheNorthRow", Types::Terran_Missile_Turret, {22, 19}, true}),
    CaseName());

// ---- Points that reach a site ----

TEST(ReachesBaseSite, WithinTheReachOfTheSitesNearestPixel) {
  BaseSitesWorld world;
  world.base(kBase);
  EXPECT_TRUE(reachesBaseSite({700, 700}, 0)) << "inside";
  EXPECT_TRUE(reachesBaseSite({800, 700}, 0)) << "on the add-on's ground";
  EXPECT_TRUE(reachesBaseSite({640 - 64, 700}, 64));
  EXPECT_FALSE(reachesBaseSite({640 - 65, 700}, 64));
  EXPECT_TRUE(reachesBaseSite({831 + 64, 700}, 64));
  EXPECT_FALSE(reachesBaseSite({831 + 65, 700}, 64));
  // 48 and 64 from the corner pixel (640, 735) make 80.
  EXPECT_TRUE(reachesBaseSite({640 - 48, 735 + 64}, 80));
  EXPECT_FALSE(reachesBaseSite({640 - 48, 735 + 65}, 80));
}

// ---- Where units gather instead ----

TEST(ClearOfBaseSites, APointClearOfEverySiteStays) {
  BaseSitesWorld world;
  world.base(kBase);
  EXPECT_EQ(clearOfBaseSites({900, 600}, 64), Position(900, 600));
}

// From a point in the site's top row, at (712, 656) on tile (22, 20), with a reach of 64: the first
// clear tiles are on the third ring north (row 17), on the fourth past the south-west corner, the
// fifth west and south, the sixth east of the add-on's ground. Walls (unwalkable ground across rows
// 15 to 18) and the region's edge at column 32 take some of them.
struct ClearCase {
  std::string name;
  std::vector<TileRect> walls;
  TilePosition base;
  Position point;
  Position expected;
};
PRINT_ROW_BY_NAME(ClearCase)

class ClearOfBaseSites : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearOfBaseSites, TheNearestClearTileOfTheSameRegion) {
  const ClearCase& c = GetParam();
  BaseSitesWorld world(c.walls);
  world.base(c.base);
  const Position clear = clearOfBaseSites(c.point, 64);
  EXPECT_EQ(clear, c.expected);
  EXPECT_FALSE(reachesBaseSite(clear, 64));
}

const TileRect kNorthWall{0, 15, kMapTiles, 19};

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearOfBaseSites,
    testing::Values(ClearCase{"NorthNearest", {}, kBase, {712, 656}, {720, 560}},
                    ClearCase{"NorthWalledSoPastTheCorner", {kNorthWall}, kBase, {712, 656}, {592, 784}},
                    // The same site thirteen columns east, in the east region: the tile past its
                    // south-west corner lies in the west region, so the fifth ring's south row it is.
                    ClearCase{"PastTheCornerIsAnotherRegion", {kNorthWall}, {33, 20}, {1100, 656}, {1104, 816}}),
    CaseName());

TEST(ClearOfBaseSitesFar, WithNoClearTileNearbyThePointStays) {
  BaseSitesWorld world;
  world.base(kBase);
  EXPECT_EQ(clearOfBaseSites({712, 656}, 1000), Position(712, 656));
}

// ---- The gathering point of a region ----

TEST(GatheringPoint, TheCentreUnlessAGroupThereCouldStandOnASite) {
  BaseSitesWorld world;
  EXPECT_EQ(gatheringPoint(world.west), kWestCentre);
  world.base(TilePosition(kWestCentre));
  const Position point = gatheringPoint(world.west);
  EXPECT_NE(point, kWestCentre);
  // A squad holds formation up to 160 pixels from its leader, and a unit's half size comes on top.
  EXPECT_FALSE(reachesBaseSite(point, 176));
  EXPECT_EQ(BWTA::getRegion(point), world.west);
  EXPECT_EQ(gatheringPoint(world.east), kEastCentre);
}

}  // namespace
