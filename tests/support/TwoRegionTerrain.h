#pragma once
// The bot's tests' usual analysed map: a home region (pixels 0 to 640 square, tiles 0 to 19, centre
// (320, 320)) and the region east of it (centre (960, 320)), joined by one chokepoint at x 640.
#include <memory>

#include <BWTA.h>

#include "module/MatchState.h"

namespace test_support {

inline BWTA::Polygon square(int left, int top, int side) {
  return BWTA::Polygon({{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}});
}

struct TwoRegions {
  std::unique_ptr<BWTA::Terrain> terrain;
  BWTA::Region* home = nullptr;
  BWTA::Region* outside = nullptr;
  BWTA::Chokepoint* entrance = nullptr;
};

// The terrain on a 64 by 64 map, not yet handed to the bot: a test may add to it first.
inline TwoRegions buildTwoRegions() {
  TwoRegions map;
  map.terrain = std::make_unique<BWTA::Terrain>(64, 64);
  map.home = map.terrain->addRegion(square(0, 0, 640), BWAPI::Position(320, 320));
  map.outside = map.terrain->addRegion(square(640, 0, 640), BWAPI::Position(960, 320));
  map.entrance = map.terrain->addChokepoint(map.home, map.outside, BWAPI::Position(640, 300), BWAPI::Position(640, 340));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) map.terrain->setRegionAt({x, y}, x < 20 ? map.home : map.outside);
  return map;
}

// Hands the terrain to the bot as the analysis worker would: home region set, then the map analysed.
inline void publishAnalysis(TwoRegions& map) {
  map.terrain->connectReachableRegions();
  BWTA::setTerrain(std::move(map.terrain));
  homeRegion = map.home;
  mapAnalyzed.store(true);
}

}  // namespace test_support
