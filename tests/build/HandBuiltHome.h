#pragma once
// A scenario with a home region laid out by hand, as the terrain analysis would leave it: the
// region's polygon and tiles, an entrance chokepoint into a region that leads on, and the bot's
// globals (homeRegion, mapAnalyzed) set. Everything is reset when the fixture goes.
#include <memory>
#include <utility>

#include <BWTA.h>

#include "host/scenario/Scenario.h"
#include "module/MatchState.h"

namespace placement_test {

// A rectangle of build tiles; right and bottom are exclusive.
struct TileRect {
  int left;
  int top;
  int right;
  int bottom;
};

// The polygon whose inside holds exactly the top-left corners of the rectangle's tiles (the
// polygon's edges count as inside, so the far edges stop one pixel short of the next tile).
inline BWTA::Polygon tilePolygon(TileRect r) {
  constexpr int t = BWAPI::TILE_SIZE;
  return BWTA::Polygon({{r.left * t, r.top * t},
                        {r.right * t - 1, r.top * t},
                        {r.right * t - 1, r.bottom * t - 1},
                        {r.left * t, r.bottom * t - 1}});
}

class HandBuiltHome {
 public:
  explicit HandBuiltHome(host::MapData map) : scenario(std::move(map)) {
    const int width = scenario.game().mapWidth();
    const int height = scenario.game().mapHeight();
    auto terrain = std::make_unique<BWTA::Terrain>(width, height);
    terrain_ = terrain.get();
    elsewhere = terrain_->addRegion({}, BWAPI::Position(1, 1));
    BWTA::setTerrain(std::move(terrain));
    mapAnalyzed = true;
  }
  ~HandBuiltHome() {
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  HandBuiltHome(const HandBuiltHome&) = delete;
  HandBuiltHome& operator=(const HandBuiltHome&) = delete;

  // The home region: the polygon, its centre, and the tiles filed under it.
  void setHome(BWTA::Polygon polygon, BWAPI::TilePosition centre, TileRect tiles) {
    homeRegion = terrain_->addRegion(std::move(polygon), BWAPI::Position(centre));
    for (int x = tiles.left; x < tiles.right; ++x)
      for (int y = tiles.top; y < tiles.bottom; ++y) terrain_->setRegionAt({x, y}, homeRegion);
  }
  void setHome(TileRect tiles, BWAPI::TilePosition centre) { setHome(tilePolygon(tiles), centre, tiles); }

  // An entrance chokepoint centred on the tile's top-left corner, into a region with a second exit.
  void addEntrance(BWAPI::TilePosition tile) {
    BWTA::Region* outside = terrain_->addRegion({}, BWAPI::Position(3, 3));
    BWTA::Region* beyond = terrain_->addRegion({}, BWAPI::Position(5, 5));
    const BWAPI::Position centre(tile);
    terrain_->addChokepoint(homeRegion, outside, centre - BWAPI::Position(16, 0), centre + BWAPI::Position(16, 0));
    terrain_->addChokepoint(outside, beyond, BWAPI::Position(0, 0), BWAPI::Position(0, 32));
  }

  // Files one tile under a region other than home.
  void moveOutOfHome(BWAPI::TilePosition tile) { terrain_->setRegionAt(tile, elsewhere); }

  host::Scenario scenario;
  BWTA::Region* elsewhere = nullptr;

 private:
  BWTA::Terrain* terrain_ = nullptr;
};

}  // namespace placement_test
