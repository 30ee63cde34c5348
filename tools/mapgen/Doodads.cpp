/*
 * Adds doodads without cutting the map apart. allConnected counts the walkable tiles and
 * flood-fills from the first one in row order. scatterDoodads proposes a random rectangle in
 * player 0's sector, takes every player's copy, and writes it only when fits accepts all the
 * copies. It undoes a rock when the map is no longer connected. Each attempt makes the same five
 * random draws whether or not it is used, so a seed always gives the same sequence.
 */
#include "Doodads.h"

#include <utility>

namespace mapgen {

bool allConnected(const Canvas& canvas) {
  const int w = canvas.width(), h = canvas.height();
  std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
  std::vector<BWAPI::TilePosition> stack;
  int walkable = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!canvas.at(x, y).terrain.walkable) continue;
      ++walkable;
      // Only the first walkable tile seeds the fill. With no walkable tiles both counts stay 0 and
      // the result is true.
      if (stack.empty() && walkable == 1) {
        stack.push_back({x, y});
        seen[static_cast<std::size_t>(y * w + x)] = true;
      }
    }
  }
  int reached = 0;
  while (!stack.empty()) {
    const BWAPI::TilePosition t = stack.back();
    stack.pop_back();
    ++reached;
    // The fill steps only across edges, never diagonally.
    const BWAPI::TilePosition next[] = {{t.x + 1, t.y}, {t.x - 1, t.y}, {t.x, t.y + 1}, {t.x, t.y - 1}};
    for (const BWAPI::TilePosition& n : next) {
      if (!canvas.onMap(n.x, n.y) || !canvas.at(n.x, n.y).terrain.walkable) continue;
      const auto index = static_cast<std::size_t>(n.y * w + n.x);
      // A tile is marked when it is pushed, so each tile is counted once.
      if (seen[index]) continue;
      seen[index] = true;
      stack.push_back(n);
    }
  }
  return reached == walkable;
}

namespace {

// The tile list must not be empty. Heights must be even and equal to the first tile's height. A
// doodad leaves its tile odd and unbuildable, so no tile ever takes two doodads.
bool fits(const Canvas& canvas, const std::vector<BWAPI::TilePosition>& tiles) {
  const int height = canvas.at(tiles[0].x, tiles[0].y).terrain.height;
  for (const BWAPI::TilePosition& t : tiles) {
    const Tile& tile = canvas.at(t.x, t.y);
    if (tile.locked || !tile.terrain.buildable || tile.terrain.height != height || height % 2 != 0) return false;
  }
  return true;
}

}  // namespace

void scatterDoodads(Canvas& canvas, Rng& rng, int attempts) {
  const Rect sector = canvas.sector();
  for (int i = 0; i < attempts; ++i) {
    const int w = rng.between(1, 3), h = rng.between(1, 2);
    // The origin range keeps the rectangle inside the sector. In the duel's 96-wide sector, a
    // 3-wide doodad starts at x 0 to 93.
    const Rect r{rng.between(sector.x, sector.x + sector.w - w), rng.between(sector.y, sector.y + sector.h - h), w, h};
    const bool rock = rng.oneIn(3);
    const std::vector<BWAPI::TilePosition> tiles = canvas.copies(r);
    if (tiles.empty() || !fits(canvas, tiles)) continue;
    std::vector<std::pair<BWAPI::TilePosition, Terrain>> before;
    for (const BWAPI::TilePosition& t : tiles) {
      Terrain& terrain = canvas.at(t.x, t.y).terrain;
      before.emplace_back(t, terrain);
      // Setting the low bit lifts height 0 to 1 and height 2 to 3. Rough ground stays walkable; a
      // rock does not.
      terrain = {static_cast<std::uint8_t>(terrain.height | 1), !rock, false, false};
    }
    // Copies can repeat a tile near the centre of symmetry, so the second saved value is already
    // modified. Restoring in reverse puts the first, original value back last.
    if (rock && !allConnected(canvas)) {
      for (auto it = before.rbegin(); it != before.rend(); ++it)
        canvas.at(it->first.x, it->first.y).terrain = it->second;
    }
  }
}

}  // namespace mapgen
