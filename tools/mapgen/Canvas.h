#pragma once
// The map under construction, one build tile at a time, drawn in the frame of player 0 and copied
// to every other player by the map's symmetry, so that every player gets the same terrain.
#include <cstdint>
#include <vector>

#include "host/map/MapData.h"

namespace mapgen {

// How player 0's drawing is copied: a half turn for two players (any rectangle), quarter turns
// for four players (square maps only).
enum class Symmetry { HalfTurn, QuarterTurns };

// What a tile is made of. Levels (height / 2) matter for cliffs: walkable tiles of different
// levels touch only across a ramp.
struct Terrain {
  std::uint8_t height;
  bool walkable;
  bool buildable;
  bool ramp;
};
constexpr Terrain kLow{0, true, true, false};
constexpr Terrain kHigh{2, true, true, false};
constexpr Terrain kCliff{2, false, false, false};  // the wall of high ground, or a ridge between low areas
constexpr Terrain kRamp{0, true, false, true};     // a slope through a cliff, reported as its low end
constexpr Terrain kRidge{1, false, false, false};  // a rock ridge on low ground, ragged like doodads

struct Tile {
  Terrain terrain = kLow;
  bool locked = false;  // kept free of doodads: bases, ramps, chokepoints and their approaches
};

struct Rect {
  int x, y, w, h;
};

struct Dir {
  int x, y;
  friend bool operator==(const Dir&, const Dir&) = default;
};
constexpr Dir kNorth{0, -1}, kSouth{0, 1}, kWest{-1, 0}, kEast{1, 0};

class Canvas {
 public:
  Canvas(int width, int height, Symmetry symmetry);

  int width() const { return width_; }
  int height() const { return height_; }
  int players() const { return symmetry_ == Symmetry::HalfTurn ? 2 : 4; }
  // The part of the map player 0's drawing is meant for (its copies cover the rest).
  Rect sector() const;

  // Paints or locks a rectangle of player 0's frame and its copies for every player; parts off
  // the map are ignored.
  void paint(Rect r, Terrain terrain);
  void lock(Rect r);
  // Every player's copy of every tile of `r` that lies on the map.
  std::vector<BWAPI::TilePosition> copies(Rect r) const;

  // Player `player`'s copy of a tile, of a direction, and of a 4 x 3 depot's top-left tile (by its
  // centre, so that a depot keeps its shape under a quarter turn).
  BWAPI::TilePosition tileFor(int player, BWAPI::TilePosition t) const;
  Dir dirFor(int player, Dir d) const;
  BWAPI::TilePosition depotFor(int player, BWAPI::TilePosition depot) const;

  bool onMap(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Tile& at(int x, int y) { return tiles_[static_cast<std::size_t>(y * width_ + x)]; }
  const Tile& at(int x, int y) const { return tiles_[static_cast<std::size_t>(y * width_ + x)]; }

 private:
  template <class F>
  void forEachCopy(Rect r, F f) const;

  int width_, height_;
  Symmetry symmetry_;
  std::vector<Tile> tiles_;
};

}  // namespace mapgen
