#pragma once
// A world for the chokepoint defence's tests: a small map (open, or with unbuildable patches), a
// terrain laid out by hand with BWTA::Terrain's building calls, and the bot's globals set as after
// the analysis. Everything is reset when the world goes.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <BWTA.h>

#include "defence/ChokeDefense.h"
#include "host/scenario/Scenario.h"
#include "module/MatchState.h"

namespace defence_test {

namespace Types = BWAPI::UnitTypes;

constexpr int kMapTiles = 64;
// Region centres, one in each quarter of the 64 by 64 map (its middle lines at 1024 pixels).
constexpr BWAPI::Position kTopLeft{320, 320};
constexpr BWAPI::Position kTopRight{1600, 320};
constexpr BWAPI::Position kBottomLeft{320, 1600};
constexpr BWAPI::Position kBottomRight{1600, 1600};

// A rectangle of build tiles; right and bottom are exclusive.
struct TileRect {
  int left;
  int top;
  int right;
  int bottom;
};

// No tiles: a map without it keeps all its ground.
constexpr TileRect kNothing{0, 0, 0, 0};

// The two layouts of a line.
constexpr int kRow = ChokeDefense::kRow;
constexpr int kColumn = ChokeDefense::kColumn;

// The open map with the tiles of each rectangle made unbuildable (still walkable).
inline host::MapData mapWithout(std::initializer_list<TileRect> blocked, int tiles = kMapTiles) {
  host::MapData map = host::openMap(tiles, tiles);
  for (const TileRect& r : blocked)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (x >= 0 && y >= 0 && x < tiles && y < tiles) map.buildable[static_cast<std::size_t>(y * tiles + x)] = 0;
  return map;
}

// A polygon in pixels from its corners.
inline BWTA::Polygon polygon(std::initializer_list<BWAPI::Position> corners) { return BWTA::Polygon(std::vector<BWAPI::Position>(corners)); }

// The whole map as one outline, with two extra vertices on its west and east edges at row `bandY`
// (pixels), so that a search reading the outline near that row sees both edges.
inline BWTA::Polygon wholeMap(int bandY, int tiles = kMapTiles) {
  const int edge = tiles * BWAPI::TILE_SIZE;
  return polygon({{0, 0}, {edge, 0}, {edge, bandY}, {edge, edge}, {0, edge}, {0, bandY}});
}

class DefenceWorld {
 public:
  explicit DefenceWorld(host::MapData map = host::openMap(kMapTiles, kMapTiles)) : scenario(std::move(map)) {
    auto terrain = std::make_unique<BWTA::Terrain>(scenario.game().mapWidth(), scenario.game().mapHeight());
    terrain_ = terrain.get();
    BWTA::setTerrain(std::move(terrain));
    homeRegion = nullptr;
    mapAnalyzed = true;
  }
  ~DefenceWorld() {
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  DefenceWorld(const DefenceWorld&) = delete;
  DefenceWorld& operator=(const DefenceWorld&) = delete;

  BWTA::Region* region(BWAPI::Position centre, BWTA::Polygon outline = {}) {
    return terrain_->addRegion(std::move(outline), centre);
  }
  // A chokepoint whose side segment runs from centre - half to centre + half.
  BWTA::Chokepoint* chokepoint(BWTA::Region* first, BWTA::Region* second, BWAPI::Position centre,
                               BWAPI::Position half) {
    return terrain_->addChokepoint(first, second, centre - half, centre + half);
  }
  // A base location of the region whose Command Center site has its top-left tile there; resources
  // join it through its own calls.
  BWTA::BaseLocation* baseLocation(BWTA::Region* region, BWAPI::TilePosition site) {
    return terrain_->addBaseLocation(site, region, false);
  }
  // Files the tiles under the region; they become walkable ground for ground distances.
  void file(BWTA::Region* region, TileRect tiles) {
    for (int y = tiles.top; y < tiles.bottom; ++y)
      for (int x = tiles.left; x < tiles.right; ++x) terrain_->setRegionAt({x, y}, region);
  }

  // Takes the tiles out of every region and off the walkable ground.
  void unfile(TileRect tiles) {
    for (int y = tiles.top; y < tiles.bottom; ++y)
      for (int x = tiles.left; x < tiles.right; ++x) {
        terrain_->setRegionAt({x, y}, nullptr);
        terrain_->setWalkableTile({x, y}, false);
      }
  }

  // A base location (not a start) whose Command Center site has its top-left tile there.
  void base(BWAPI::TilePosition tile, BWTA::Region* region = nullptr) { terrain_->addBaseLocation(tile, region, false); }

  // A defence with nothing searched yet: no chokepoint, region or line. Tests fill in what they need.
  static std::unique_ptr<ChokeDefense> bareDefence() { return std::make_unique<ChokeDefense>(nullptr, nullptr); }

  host::Scenario scenario;

 private:
  BWTA::Terrain* terrain_ = nullptr;
};

// Side-segment halves: a level segment (angle 90), a vertical one (angle 0).
constexpr BWAPI::Position kLevel{32, 0};
constexpr BWAPI::Position kVertical{0, 32};

}  // namespace defence_test
