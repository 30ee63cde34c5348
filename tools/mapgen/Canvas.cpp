/*
 * Holds the map's tiles row by row and copies player 0's drawing to every player. tileFor, dirFor
 * and depotFor map a single tile, a direction or a depot. forEachCopy visits every player's copy
 * of a rectangle, player 0 included, and skips tiles off the map; paint, lock and copies are built
 * on it. Where copies overlap, the highest player's write lands last.
 */
#include "Canvas.h"

#include <cmath>
#include <stdexcept>

namespace mapgen {

Canvas::Canvas(int width, int height, Symmetry symmetry)
    : width_(width), height_(height), symmetry_(symmetry), tiles_(static_cast<std::size_t>(width * height)) {
  // A quarter turn sends x to width - 1 - y, which only stays on the grid when the width equals
  // the height.
  if (symmetry == Symmetry::QuarterTurns && width != height) {
    throw std::invalid_argument("quarter-turn symmetry needs a square map");
  }
}

Rect Canvas::sector() const {
  // A 96 x 128 half-turn map gives player 0 the top half, {0, 0, 96, 64}.
  if (symmetry_ == Symmetry::HalfTurn) return {0, 0, width_, height_ / 2};
  return {0, 0, width_ / 2, height_ / 2};
}

// A quarter turn clockwise maps the tile centre (cx, cy) to (N - cy, cx); a half turn to
// (W - cx, H - cy). Player k gets k quarter turns, or the half turn for k = 1 of two.
BWAPI::TilePosition Canvas::tileFor(int player, BWAPI::TilePosition t) const {
  if (symmetry_ == Symmetry::HalfTurn)
    return player == 0 ? t : BWAPI::TilePosition{width_ - 1 - t.x, height_ - 1 - t.y};
  // On a 128-wide map, tile (0, 0) goes to (127, 0) for player 1, (127, 127) for player 2 and (0,
  // 127) for player 3.
  for (int k = 0; k < player; ++k) t = {width_ - 1 - t.y, t.x};
  return t;
}

Dir Canvas::dirFor(int player, Dir d) const {
  if (symmetry_ == Symmetry::HalfTurn) return player == 0 ? d : Dir{-d.x, -d.y};
  // North (0, -1) turns to east (1, 0).
  for (int k = 0; k < player; ++k) d = {-d.y, d.x};
  return d;
}

BWAPI::TilePosition Canvas::depotFor(int player, BWAPI::TilePosition depot) const {
  // A depot is 4 x 3, so its centre is offset (2, 1.5). On the 96 x 128 half turn, depot (12, 11)
  // has centre (14, 12.5), which maps to (82, 115.5) and gives top-left (80, 114).
  double cx = depot.x + 2.0, cy = depot.y + 1.5;
  if (symmetry_ == Symmetry::HalfTurn) {
    if (player == 1) {
      cx = width_ - cx;
      cy = height_ - cy;
    }
  } else {
    for (int k = 0; k < player; ++k) {
      // The new x is taken before cy is overwritten. On a 128 map, centre (14, 12.5) turns to
      // (115.5, 14), and the depot lands at (113, 12).
      const double turned = width_ - cy;
      cy = cx;
      cx = turned;
    }
  }
  return {static_cast<int>(std::floor(cx - 2.0)), static_cast<int>(std::floor(cy - 1.5))};
}

template <class F>
void Canvas::forEachCopy(Rect r, F f) const {
  for (int player = 0; player < players(); ++player) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        const BWAPI::TilePosition t = tileFor(player, {x, y});
        if (onMap(t.x, t.y)) f(t);
      }
    }
  }
}

void Canvas::paint(Rect r, Terrain terrain) {
  forEachCopy(r, [&](BWAPI::TilePosition t) { at(t.x, t.y).terrain = terrain; });
}

void Canvas::lock(Rect r) {
  forEachCopy(r, [&](BWAPI::TilePosition t) { at(t.x, t.y).locked = true; });
}

std::vector<BWAPI::TilePosition> Canvas::copies(Rect r) const {
  std::vector<BWAPI::TilePosition> tiles;
  forEachCopy(r, [&](BWAPI::TilePosition t) { tiles.push_back(t); });
  return tiles;
}

}  // namespace mapgen
