// Base locations on a small main with a pocket base beside it.
#include <gtest/gtest.h>

#include <BWTA.h>
#include <BWTA/Bases.h>

#include "TerrainTestMaps.h"
#include "host/map/AsciiMap.h"
#include "host/terrain/MapInputFromMapData.h"

using BWAPI::TilePosition;

TEST(TerrainBases, APocketBaseBesideAMainIsABaseOfItsOwn) {
  const BWTA::MapInput map = host::fromMapData(host::asciiMap(terrain_test::kPocketBaseMap));
  const TilePosition mainDepot{terrain_test::kPocketMainDepotX, terrain_test::kPocketMainDepotY};
  const TilePosition pocketMineral{terrain_test::kPocketMineralX, terrain_test::kPocketMineralY};
  // The pocket's minerals are within the reach a start used to claim everything in.
  int pocketResources = 0;
  for (const BWTA::ResourceInput& r : map.resources) {
    if (r.tile == pocketMineral) {
      EXPECT_EQ(BWTA::depotGap(mainDepot, r), 8);
    }
    pocketResources += r.tile.x >= pocketMineral.x && r.tile.y > 15 ? 1 : 0;
  }
  ASSERT_EQ(pocketResources, 8);  // seven fields and a geyser

  const auto terrain = BWTA::analyzeMap(map);
  ASSERT_EQ(terrain->baseLocations().size(), 3u);
  const BWTA::BaseLocation* main = nullptr;
  const BWTA::BaseLocation* pocket = nullptr;
  for (const BWTA::BaseLocation* base : terrain->baseLocations()) {
    if (base->getTilePosition() == mainDepot) main = base;
    if (!base->isStartLocation()) pocket = base;
  }
  ASSERT_NE(main, nullptr);
  ASSERT_NE(pocket, nullptr);
  // The main keeps its own line and geyser; the pocket base has the rest, its depot on the pocket's
  // side of the cliff, facing its minerals.
  for (int i : main->getResourceIndices()) EXPECT_LT(map.resources[static_cast<std::size_t>(i)].tile.x, 20) << i;
  EXPECT_EQ(main->getResourceIndices().size(), 8u);
  EXPECT_EQ(pocket->getResourceIndices().size(), 8u);
  for (int i : pocket->getResourceIndices()) EXPECT_GE(map.resources[static_cast<std::size_t>(i)].tile.x, pocketMineral.x) << i;
  EXPECT_GE(pocket->getTilePosition().x, pocketMineral.x + 2 + 3);
  EXPECT_EQ(pocket->getRegion(), terrain->regionAt(pocketMineral));
  EXPECT_NE(pocket->getRegion(), main->getRegion());
}
