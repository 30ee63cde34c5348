// Ground paths over the walk grid: A* from the unit's cell to the goal, then straight legs.
#include "host/rules/Pathing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

constexpr int kWalk = BWAPI::WALK_SIZE;
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// How far (in walk cells) a unit standing on a blocked cell looks for free ground to leave by.
constexpr int kEscapeRadius = 24;

struct Grid {
  const std::vector<unsigned char>& cells;
  int width, height;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool free(int x, int y) const { return inside(x, y) && cells[static_cast<std::size_t>(y * width + x)] != 0; }
};

struct CellRect {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive cells; empty when right < left
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

CellRect cellsOf(const PixelRect& rect) {
  if (rect.empty()) return {};
  return {rect.left / kWalk, rect.top / kWalk, (rect.right - 1) / kWalk, (rect.bottom - 1) / kWalk};
}

int octile(int dx, int dy) {
  dx = std::abs(dx), dy = std::abs(dy);
  return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

int distanceToRect(int x, int y, const CellRect& rect) {
  const int dx = x < rect.left ? rect.left - x : (x > rect.right ? x - rect.right : 0);
  const int dy = y < rect.top ? rect.top - y : (y > rect.bottom ? y - rect.bottom : 0);
  return octile(dx, dy);
}

bool passable(const Grid& grid, const CellRect& ignore, int x, int y) {
  return grid.free(x, y) || (grid.inside(x, y) && ignore.contains(x, y));
}

// Cells that the segment crosses, in order (a grid walk that never skips a cell).
template <class Visit>
bool walkSegment(BWAPI::Position a, BWAPI::Position b, Visit visit) {
  int x = a.x / kWalk, y = a.y / kWalk;
  const int endX = b.x / kWalk, endY = b.y / kWalk;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
  const double inf = 1e30;
  double tMaxX = dx == 0 ? inf : ((stepX > 0 ? (x + 1) * kWalk : x * kWalk) - a.x) / dx;
  double tMaxY = dy == 0 ? inf : ((stepY > 0 ? (y + 1) * kWalk : y * kWalk) - a.y) / dy;
  const double tDeltaX = dx == 0 ? inf : kWalk / std::abs(dx);
  const double tDeltaY = dy == 0 ? inf : kWalk / std::abs(dy);
  if (!visit(x, y)) return false;
  while (x != endX || y != endY) {
    if (std::abs(tMaxX - tMaxY) < 1e-12) {
      // Through a corner exactly: both side cells must be free, as units do not squeeze past corners.
      if (!visit(x + stepX, y) || !visit(x, y + stepY)) return false;
      x += stepX, y += stepY, tMaxX += tDeltaX, tMaxY += tDeltaY;
    } else if (tMaxX < tMaxY) {
      x += stepX, tMaxX += tDeltaX;
    } else {
      y += stepY, tMaxY += tDeltaY;
    }
    if (!visit(x, y)) return false;
  }
  return true;
}

BWAPI::Position cellCentre(int x, int y) { return {x * kWalk + kWalk / 2, y * kWalk + kWalk / 2}; }

// The free cell nearest to (x, y), searching square rings outward; false when none is near.
bool nearestFree(const Grid& grid, int& x, int& y) {
  for (int r = 1; r <= kEscapeRadius; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r || !grid.free(x + dx, y + dy)) continue;
        x += dx, y += dy;
        return true;
      }
    }
  }
  return false;
}

// Keeps only the cells where the path turns, then pulls the string: from each kept point, the
// farthest later point in a clear straight line.
void smooth(World& world, BWAPI::Position start, const std::vector<BWAPI::Position>& cells, const PixelRect& ignore,
            std::vector<BWAPI::Position>& out) {
  std::vector<BWAPI::Position> turns;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i + 1 == cells.size() || i == 0) {
      turns.push_back(cells[i]);
      continue;
    }
    const BWAPI::Position in = cells[i] - cells[i - 1], next = cells[i + 1] - cells[i];
    if (in != next) turns.push_back(cells[i]);
  }
  BWAPI::Position anchor = start;
  std::size_t i = 0;
  while (i < turns.size()) {
    std::size_t best = i;
    for (std::size_t j = turns.size(); j-- > i + 1;) {
      if (lineClear(world, anchor, turns[j], ignore)) {
        best = j;
        break;
      }
    }
    out.push_back(turns[best]);
    anchor = turns[best];
    i = best + 1;
  }
}

}  // namespace

PixelRect boxOf(const HostUnit& unit) { return {unit.left(), unit.top(), unit.right(), unit.bottom()}; }

bool blocksGround(const HostUnit& unit) {
  const BWAPI::UnitType type = unit.getType();
  return unit.alive() && !unit.isLoaded() && !type.isFlyer() && (type.isBuilding() || type.isResourceContainer());
}

const std::vector<unsigned char>& passableGrid(World& world) {
  WorldState& state = worldState(world);
  if (state.passableVersion == world.blockersVersion() && !state.passable.empty()) return state.passable;
  const MapData& map = world.map();
  const int width = map.walkWidth(), height = map.walkHeight();
  state.passable.assign(map.walkable.begin(), map.walkable.end());
  state.passable.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (BWAPI::Unit* handle : world.liveUnits()) {
    const auto& unit = *static_cast<const HostUnit*>(handle);
    if (!blocksGround(unit)) continue;
    const CellRect cells = cellsOf(boxOf(unit));
    for (int y = std::max(0, cells.top); y <= std::min(height - 1, cells.bottom); ++y)
      for (int x = std::max(0, cells.left); x <= std::min(width - 1, cells.right); ++x)
        state.passable[static_cast<std::size_t>(y * width + x)] = 0;
  }
  state.passableVersion = world.blockersVersion();
  return state.passable;
}

bool lineClear(World& world, BWAPI::Position a, BWAPI::Position b, const PixelRect& ignore) {
  const Grid grid{passableGrid(world), world.map().walkWidth(), world.map().walkHeight()};
  const CellRect skip = cellsOf(ignore);
  return walkSegment(a, b, [&](int x, int y) { return passable(grid, skip, x, y); });
}

bool findPath(World& world, BWAPI::Position from, BWAPI::Position to, const PixelRect& goalArea,
              std::vector<BWAPI::Position>& waypoints) {
  waypoints.clear();
  WorldState& state = worldState(world);
  const Grid grid{passableGrid(world), world.map().walkWidth(), world.map().walkHeight()};
  const CellRect goal = cellsOf(goalArea);
  const int targetX = std::clamp(to.x / kWalk, 0, grid.width - 1), targetY = std::clamp(to.y / kWalk, 0, grid.height - 1);
  const CellRect target = goal.right >= goal.left ? goal : CellRect{targetX, targetY, targetX, targetY};

  int startX = std::clamp(from.x / kWalk, 0, grid.width - 1), startY = std::clamp(from.y / kWalk, 0, grid.height - 1);
  if (!passable(grid, goal, startX, startY)) {
    // Standing inside a building's box (it was put down over the unit): leave by the nearest free cell.
    if (!nearestFree(grid, startX, startY)) return false;
    waypoints.push_back(cellCentre(startX, startY));
  }

  const std::size_t cells = grid.cells.size();
  if (state.pathCost.size() != cells) {
    state.pathCost.assign(cells, 0);
    state.pathParent.assign(cells, -1);
    state.pathStamp.assign(cells, 0);
    state.pathClosed.assign(cells, 0);
  }
  const std::uint32_t stamp = ++state.stamp;
  using Entry = std::pair<int, int>;  // (estimated total, cell); ties go to the lower cell index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const int startIndex = startY * grid.width + startX;
  state.pathCost[static_cast<std::size_t>(startIndex)] = 0;
  state.pathParent[static_cast<std::size_t>(startIndex)] = -1;
  state.pathStamp[static_cast<std::size_t>(startIndex)] = stamp;
  open.push({distanceToRect(startX, startY, target), startIndex});
  int reached = -1, nearest = startIndex, nearestDistance = distanceToRect(startX, startY, target);

  static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  while (!open.empty()) {
    const int index = open.top().second;
    open.pop();
    const auto at = static_cast<std::size_t>(index);
    if (state.pathClosed[at] == stamp) continue;
    state.pathClosed[at] = stamp;
    const int x = index % grid.width, y = index / grid.width;
    if (target.contains(x, y)) {
      reached = index;
      break;
    }
    const int remaining = distanceToRect(x, y, target);
    if (remaining < nearestDistance) nearestDistance = remaining, nearest = index;
    for (int k = 0; k < 8; ++k) {
      const int nx = x + kDx[k], ny = y + kDy[k];
      if (!passable(grid, goal, nx, ny)) continue;
      if (k >= 4 && (!passable(grid, goal, nx, y) || !passable(grid, goal, x, ny))) continue;
      const int next = ny * grid.width + nx;
      const auto to_ = static_cast<std::size_t>(next);
      const int cost = state.pathCost[at] + (k >= 4 ? kDiagonalCost : kStraightCost);
      if (state.pathStamp[to_] == stamp && (state.pathClosed[to_] == stamp || state.pathCost[to_] <= cost)) continue;
      state.pathStamp[to_] = stamp;
      state.pathCost[to_] = cost;
      state.pathParent[to_] = index;
      open.push({cost + distanceToRect(nx, ny, target), next});
    }
  }

  const int last = reached >= 0 ? reached : nearest;
  std::vector<BWAPI::Position> cellPath;
  for (int index = last; index >= 0; index = state.pathParent[static_cast<std::size_t>(index)])
    cellPath.push_back(cellCentre(index % grid.width, index / grid.width));
  std::reverse(cellPath.begin(), cellPath.end());
  if (!cellPath.empty()) cellPath.erase(cellPath.begin());  // the start cell
  const BWAPI::Position end = reached >= 0 && target.contains(to.x / kWalk, to.y / kWalk) ? to : cellCentre(last % grid.width, last / grid.width);
  if (cellPath.empty() || cellPath.back() != end) cellPath.push_back(end);
  const BWAPI::Position start = waypoints.empty() ? from : waypoints.back();
  smooth(world, start, cellPath, goalArea, waypoints);
  return reached >= 0;
}

}  // namespace host::rules
