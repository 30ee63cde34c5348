#pragma once
// Pixel and tile positions, their conversions and the two distances the bot uses.
#include <compare>
#include <cstdlib>

namespace BWAPI {

constexpr int TILE_SIZE = 32;  // pixels per build tile
constexpr int WALK_SIZE = 8;   // pixels per walk tile

struct TilePosition;

// A point on the map in pixels; x grows eastward, y southward.
struct Position {
  int x = 0;
  int y = 0;

  constexpr Position() = default;
  constexpr Position(int px, int py) : x(px), y(py) {}
  // The top-left corner of a tile.
  constexpr explicit Position(const TilePosition& tile);

  int getX() const { return x; }
  int getY() const { return y; }
  // Exact Euclidean distance in pixels.
  double getDistance(const Position& other) const;
  // The host library's cheap distance: the larger coordinate difference when the smaller is less
  // than a quarter of it, else 0.9 times the larger plus 0.4 times the smaller.
  double getApproxDistance(const Position& other) const;
  bool isValid() const;  // false for the unknown position

  friend constexpr bool operator==(const Position&, const Position&) = default;
  friend constexpr auto operator<=>(const Position&, const Position&) = default;
  constexpr Position operator+(const Position& o) const { return {x + o.x, y + o.y}; }
  constexpr Position operator-(const Position& o) const { return {x - o.x, y - o.y}; }
};

// A build tile (32 x 32 pixels). Ordered by x, then y.
struct TilePosition {
  int x = 0;
  int y = 0;

  constexpr TilePosition() = default;
  constexpr TilePosition(int tx, int ty) : x(tx), y(ty) {}
  // The tile under a pixel position: both coordinates divided by 32, truncated toward zero.
  constexpr explicit TilePosition(const Position& p) : x(p.x / TILE_SIZE), y(p.y / TILE_SIZE) {}

  int getX() const { return x; }
  int getY() const { return y; }
  double getDistance(const TilePosition& other) const;

  friend constexpr bool operator==(const TilePosition&, const TilePosition&) = default;
  friend constexpr auto operator<=>(const TilePosition&, const TilePosition&) = default;
};

constexpr Position::Position(const TilePosition& tile) : x(tile.x * TILE_SIZE), y(tile.y * TILE_SIZE) {}

namespace Positions {
// What the host reports for a position it does not know (a nuclear launch it cannot see, say).
constexpr Position Unknown{100000, 100002};
constexpr Position None{100000, 100001};
}  // namespace Positions

namespace TilePositions {
constexpr TilePosition Unknown{Positions::Unknown.x / TILE_SIZE, Positions::Unknown.y / TILE_SIZE};
constexpr TilePosition None{Positions::None.x / TILE_SIZE, Positions::None.y / TILE_SIZE};
}  // namespace TilePositions

}  // namespace BWAPI
