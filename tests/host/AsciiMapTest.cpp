// The ASCII test maps: the legend tile by tile, resources and starts, and the drawings it refuses.
#include <gtest/gtest.h>

#include "host/map/AsciiMap.h"

namespace host {
namespace {

// Each ground character is drawn over a 2 by 2 map and must give its height, buildability and
// walkability. Tile (1, 1) is read, so the value cannot come only from the first row or column.
TEST(AsciiMap, EachGroundCharacterGivesItsTerrain) {
  struct Case {
    char c;
    int height;
    bool walkable, buildable;
  };
  const Case cases[] = {
      {'.', 0, true, true}, {',', 0, true, false}, {'/', 0, true, false},
      {'^', 2, true, true}, {'-', 2, true, false}, {'#', 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    const MapData map = asciiMap({std::string(2, c.c), std::string(2, c.c)});
    EXPECT_EQ(map.width, 2);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(map.heightAt(1, 1), c.height);
    EXPECT_EQ(map.isBuildable(1, 1), c.buildable);
    // With four walk cells to a tile side, the walk grid here is 8 by 8. Pairing w with 7 - w
    // follows the anti-diagonal, so w from 0 to 3 falls in tile (0, 1) and w from 4 to 7 in tile
    // (1, 0), and both of those tiles are sampled.
    for (int w = 0; w < 8; ++w) EXPECT_EQ(map.isWalkable(w, 7 - w), c.walkable) << w;  // all 16 per tile share
    // A plain ground character must add no start and no resource.
    EXPECT_TRUE(map.startLocations.empty());
    EXPECT_TRUE(map.neutralUnits.empty());
  }
}

// The drawing of the header's example: a main on high ground, a ramp, low ground beyond.
// clang-format off
const std::vector<std::string> kMainWithRamp = {
    "#######################",
    "#^^^^^^^^^^^^^^^^^^^^^#",
    "#^S^^^^^^^^^^^^^^^^^mm#",
    "#^^^^^^^^^^^^^^^^^^^mm#",
    "#^^^^^^^^^^^^^^^^^^^mm#",
    "#^^^^^^^^^^^^^^^^gggg^#",
    "#^^^^^^^^^^^^^^^^gggg^#",
    "#######//##############",
    "#......//.............#",
    "#.....................#",
    "#######################",
};
// clang-format on

TEST(AsciiMap, PlacesStartsAndResourcesOnTheGroundAroundThem) {
  // A map with no title of its own comes back titled "ascii".
  const MapData map = asciiMap(kMainWithRamp);
  EXPECT_EQ(map.title, "ascii");
  ASSERT_EQ(map.startLocations.size(), 1u);
  EXPECT_EQ(map.startLocations[0], BWAPI::TilePosition(2, 2));
  // The three "mm" pairs on rows 2 to 4 give one field each, keyed by the pair's left tile at
  // column 20. The fields are listed first and the geyser after them.
  ASSERT_EQ(map.neutralUnits.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(map.neutralUnits[static_cast<std::size_t>(i)].typeId, 176);
    EXPECT_EQ(map.neutralUnits[static_cast<std::size_t>(i)].tile, BWAPI::TilePosition(20, 2 + i));
    EXPECT_EQ(map.neutralUnits[static_cast<std::size_t>(i)].amount, 1500);
  }
  // The "gggg" block spans columns 17 to 20 over rows 5 and 6, and it gives one geyser keyed by
  // its top-left tile, (17, 5).
  EXPECT_EQ(map.neutralUnits[3].typeId, 188);
  EXPECT_EQ(map.neutralUnits[3].tile, BWAPI::TilePosition(17, 5));
  EXPECT_EQ(map.neutralUnits[3].amount, 5000);
  // Letters stand on buildable ground at the height of their neighbours: high here, past the '#'.
  for (BWAPI::TilePosition t : {BWAPI::TilePosition(2, 2), {21, 3}, {20, 6}}) {
    EXPECT_EQ(map.heightAt(t.x, t.y), 2);
    EXPECT_TRUE(map.isBuildable(t.x, t.y));
    EXPECT_TRUE(map.isWalkable(t.x * 4 + 3, t.y * 4 + 3));
  }
  // Tile (7, 7) is a '/' ramp tile. It is low, walkable from its first walk cell, and, like (8,
  // 8), unbuildable.
  EXPECT_EQ(map.heightAt(7, 7), 0);
  EXPECT_TRUE(map.isWalkable(7 * 4, 7 * 4));
  EXPECT_FALSE(map.isBuildable(8, 8));
  EXPECT_EQ(asciiMap({"..S^^^", "......", "......"}).heightAt(2, 0), 0);  // a tie goes to the left
}

TEST(AsciiMap, RefusesBrokenDrawingsNamingRowAndColumn) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int row;
    const char* reason;
  };
  const Case cases[] = {
      {"no rows", {}, 0, "empty"},
      {"ragged rows", {"....", "...", "...."}, 2, "3 tiles wide"},
      {"unknown character", {"....", "..x."}, 2, "column 3: unknown character 'x'"},
      {"half a mineral", {"..m.", "...."}, 1, "column 3: a mineral field"},
      {"odd mineral run", {"mmm.", "...."}, 1, "column 3: a mineral field"},
      {"short geyser", {"ggg.", "ggg."}, 1, "column 1: a geyser"},
      {"one-row geyser", {"gggg", "...."}, 1, "column 1: a geyser"},
      {"depot past the edge", {"...S..", "......", "......"}, 1, "column 4: the 4 x 3 start depot"},
      {"too wide", {std::string(257, '.')}, 0, "larger than 256"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      asciiMap(c.rows);
      // Reaching this line means asciiMap returned without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const MapError& e) {
      EXPECT_EQ(e.line(), c.row) << e.what();
      // Only a fragment of the message is matched, so wording around the reason can change freely.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace host
