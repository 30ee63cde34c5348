/*
 * Checks the terrain analysis output against a tiny map built by hand. handBuilt fills in the map
 * input and a BWTA terrain directly, with two regions, one chokepoint and one start base, so every
 * number is known in advance. analysisJson must list each of these with exact values, and
 * drawAnalysis must render the map scaled up, with the two regions in different tints.
 */
#include <gtest/gtest.h>

#include <string>

#include <BWTA.h>

#include "host/terrain/AnalysisJson.h"
#include "host/terrain/AnalysisPicture.h"

namespace {

// Two square regions joined by one chokepoint, and a start base with a mineral and a geyser.
struct HandBuilt {
  BWTA::MapInput map;
  std::unique_ptr<BWTA::Terrain> terrain;
};

HandBuilt handBuilt() {
  HandBuilt built;
  built.map.width = 8;
  built.map.height = 4;
  // Walkability is kept per walk tile, four by four per build tile, so an 8 by 4 tile map needs 32
  // by 16 entries; buildability and ground height are per build tile, 32 entries.
  built.map.walkable.assign(32 * 16, 1);
  built.map.buildable.assign(32, 1);
  built.map.groundHeight.assign(32, 0);
  built.map.resources = {{nullptr, 176, {0, 0}, 1500}, {nullptr, 188, {4, 2}, 5000}};
  built.terrain = std::make_unique<BWTA::Terrain>(8, 4);
  // The map is 256 by 128 pixels, split at x = 128 into two squares of 128 by 128, giving each
  // region an area of 16384.
  BWTA::Region* west = built.terrain->addRegion(BWTA::Polygon({{0, 0}, {128, 0}, {128, 128}, {0, 128}}), {64, 64});
  BWTA::Region* east = built.terrain->addRegion(BWTA::Polygon({{128, 0}, {256, 0}, {256, 128}, {128, 128}}), {192, 64});
  // The chokepoint's sides lie on the shared edge at y 32 and 96, which the JSON reports as a
  // centre of (128, 64) and a width of 64.
  built.terrain->addChokepoint(west, east, {128, 32}, {128, 96});
  BWTA::BaseLocation* base = built.terrain->addBaseLocation({1, 0}, west, true);
  base->addResourceIndex(0);
  base->addResourceIndex(1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) built.terrain->setRegionAt({x, y}, x < 4 ? west : east);
  return built;
}

}  // namespace

TEST(TerrainJson, ListsRegionsChokepointsAndBases) {
  const HandBuilt built = handBuilt();
  const std::string json = host::analysisJson("Caf\xe9 \"map\"", built.map, *built.terrain, 12.345);
  EXPECT_NE(json.find("\"map\": \"Caf\\u00e9 \\\"map\\\"\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"milliseconds\": 12.35"), std::string::npos);
  EXPECT_NE(json.find("{\"id\": 0, \"center\": [64, 64], \"polygon\": 4, \"holes\": 0, \"area\": 16384.00, "
                      "\"chokepoints\": 1, \"bases\": 1}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"id\": 0, \"center\": [128, 64], \"sides\": [[128, 32], [128, 96]], \"width\": 64.00, "
                      "\"regions\": [0, 1]}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"id\": 0, \"tile\": [1, 0], \"start\": true, \"minerals\": 1, \"geysers\": 1, \"region\": 0}"),
            std::string::npos)
      << json;
}

TEST(TerrainJson, ThePictureShowsRegionsInTheirColours) {
  const HandBuilt built = handBuilt();
  const host::RgbImage picture = host::drawAnalysis(built.map, *built.terrain);
  EXPECT_EQ(picture.width(), 32 * host::kAnalysisPictureScale);
  EXPECT_EQ(picture.height(), 16 * host::kAnalysisPictureScale);
  // Inside each region, away from outlines and marks, the two regions have different tints.
  const host::Rgb west = picture.get(10, 20), east = picture.get(44, 10);
  EXPECT_FALSE(west == east);
}
