/*
 * Turns walk-tile results into build tiles, each covering a 4 x 4 block of walk tiles. A build
 * tile is walkable only when all 16 walk tiles are, and takes the majority label of its central 2
 * x 2, else of all 16. A breadth-first fill then labels the remaining walkable tiles from their
 * labelled walkable neighbours.
 */
#include "BWTA/TileGrid.h"

#include <deque>

namespace BWTA {
namespace {

// Most frequent non-zero label among the given walk tiles (the smallest on ties), or 0.
int majority(const int* labels, int count) {
  // Zeros are never candidates. For labels {3, 2, 2, 3}, both 3 and 2 count 2, and the tie goes to
  // the smaller, 2.
  int bestLabel = 0, bestCount = 0;
  for (int i = 0; i < count; ++i) {
    if (labels[i] == 0) continue;
    int c = 0;
    for (int j = 0; j < count; ++j) c += labels[j] == labels[i] ? 1 : 0;
    if (c > bestCount || (c == bestCount && labels[i] < bestLabel)) {
      bestLabel = labels[i];
      bestCount = c;
    }
  }
  return bestLabel;
}

}  // namespace

TileGrid buildTileGrid(const MapInput& input, const std::vector<std::uint8_t>& walk, const WalkRegions& regions) {
  const int w = input.width, h = input.height, ww = input.walkWidth();
  TileGrid grid{std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 0), std::vector<int>(static_cast<std::size_t>(w * h), 0)};
  for (int ty = 0; ty < h; ++ty)
    for (int tx = 0; tx < w; ++tx) {
      int all[16], central[4];
      bool walkable = true;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          // Build tile (tx, ty) covers walk rows 4ty to 4ty+3 and columns 4tx to 4tx+3 of a grid
          // ww wide.
          const int cell = (ty * 4 + j) * ww + tx * 4 + i;
          walkable = walkable && walk[static_cast<std::size_t>(cell)] != 0;
          all[j * 4 + i] = regions.label[static_cast<std::size_t>(cell)];
        }
      // Indices 5, 6, 9 and 10 are the inner 2 x 2 of the row-major 4 x 4 block.
      central[0] = all[5];
      central[1] = all[6];
      central[2] = all[9];
      central[3] = all[10];
      int label = majority(central, 4);
      if (label == 0) label = majority(all, 16);
      grid.walkable[static_cast<std::size_t>(ty * w + tx)] = walkable ? 1 : 0;
      grid.region[static_cast<std::size_t>(ty * w + tx)] = label;
    }
  // Walkable build tiles left without a region take the nearest one's over walkable ground.
  std::deque<int> queue;
  // Every labelled walkable tile is a seed, so an unlabelled one takes the label of the fewest
  // steps away; labelled unwalkable tiles neither seed nor change.
  for (int t = 0; t < w * h; ++t)
    if (grid.region[static_cast<std::size_t>(t)] != 0 && grid.walkable[static_cast<std::size_t>(t)]) queue.push_back(t);
  while (!queue.empty()) {
    const int t = queue.front();
    queue.pop_front();
    const int x = t % w, y = t / w;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const auto n = static_cast<std::size_t>(ny * w + nx);
        if (!grid.walkable[n] || grid.region[n] != 0) continue;
        // A diagonal step needs both orthogonal tiles walkable, so the fill never slips between
        // two unwalkable corners.
        if (dx != 0 && dy != 0 &&
            (!grid.walkable[static_cast<std::size_t>(y * w + nx)] || !grid.walkable[static_cast<std::size_t>(ny * w + x)]))
          continue;
        // Labelling on push keeps each tile from being queued twice.
        grid.region[n] = grid.region[static_cast<std::size_t>(t)];
        queue.push_back(static_cast<int>(n));
      }
  }
  return grid;
}

}  // namespace BWTA
