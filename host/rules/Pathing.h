#pragma once
// Ground pathfinding over the map's walk tiles (8 x 8 pixels), with buildings and resources blocking
// the tiles their collision boxes cover. Units do not block each other. A* with the octile heuristic
// over an 8-connected grid (no cutting of blocked corners), then string-pulled into straight legs.
#include <vector>

#include <BWAPI/Position.h>

namespace host {
class World;
class HostUnit;
}  // namespace host

namespace host::rules {

// A pixel rectangle, right and bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

PixelRect boxOf(const HostUnit& unit);

// Whether a unit of this kind blocks ground movement (buildings and resources standing on the map).
bool blocksGround(const HostUnit& unit);

// The walk grid, y * walkWidth + x, 1 where ground units may go; refreshed when buildings changed.
const std::vector<unsigned char>& passableGrid(World& world);

// Whether a ground unit can go straight from a to b; cells overlapping `ignore` count as free.
bool lineClear(World& world, BWAPI::Position a, BWAPI::Position b, const PixelRect& ignore = {});

// Plans the way from `from` to `to`. Cells overlapping `goalArea` are free and count as arrival.
// The waypoints (not including `from`) end at `to`, or, when `to` cannot be reached, at the reachable
// point nearest to it; the result says whether `to` (or the goal area) was reached.
bool findPath(World& world, BWAPI::Position from, BWAPI::Position to, const PixelRect& goalArea,
              std::vector<BWAPI::Position>& waypoints);

}  // namespace host::rules
