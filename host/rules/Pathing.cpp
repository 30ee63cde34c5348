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
constexpr int kCellsPerTile = (BWAPI::TILE_SIZE / BWAPI::WALK_SIZE) * (BWAPI::TILE_SIZE / BWAPI::WALK_SIZE);
// A search gives up after this many cells (the nearest point found so far is used): a safety net,
// as reachability is known beforehand from the connected ground.
constexpr int kMaxExpansions = 1 << 16;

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

// Keeps only the cells where the path turns, then pulls the string: from each kept point, on to the
// last later point still in a clear straight line.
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
    while (best + 1 < turns.size() && lineClear(world, anchor, turns[best + 1], ignore)) ++best;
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

namespace {

void labelComponents(WorldState& state, int width, int height) {
  state.components.assign(state.passable.size(), -1);
  std::vector<int> stack;
  int label = 0;
  for (std::size_t seed = 0; seed < state.passable.size(); ++seed) {
    if (state.passable[seed] == 0 || state.components[seed] >= 0) continue;
    state.components[seed] = label;
    stack.push_back(static_cast<int>(seed));
    while (!stack.empty()) {
      const int index = stack.back();
      stack.pop_back();
      const int x = index % width, y = index / width;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
        const auto at = static_cast<std::size_t>(n[1] * width + n[0]);
        if (state.passable[at] == 0 || state.components[at] >= 0) continue;
        state.components[at] = label;
        stack.push_back(static_cast<int>(at));
      }
    }
    ++label;
  }
}

// Per build tile: the number of its 16 walk cells that are free.
void markClearTiles(WorldState& state, const MapData& map) {
  state.clearTiles.assign(static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height), 0);
  for (int y = 0; y < map.walkHeight(); ++y)
    for (int x = 0; x < map.walkWidth(); ++x)
      if (state.passable[static_cast<std::size_t>(y * map.walkWidth() + x)] != 0)
        ++state.clearTiles[static_cast<std::size_t>((y / 4) * map.width + x / 4)];
}

// A* over a grid whose free cells `free(x, y)` tells, from `start` to any cell of `target` (free or
// not). Returns the reached cell's index, or -1; `nearest` gets the explored cell closest to the target.
template <class Free>
int search(WorldState::PathScratch& scratch, int width, int height, Free free, int startX, int startY,
           const CellRect& target, int& nearest) {
  const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (scratch.cost.size() != cells) {
    scratch.cost.assign(cells, 0);
    scratch.parent.assign(cells, -1);
    scratch.seen.assign(cells, 0);
    scratch.closed.assign(cells, 0);
  }
  const std::uint32_t stamp = ++scratch.stamp;
  using Entry = std::pair<int, int>;  // (estimated total, cell); ties go to the lower cell index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const int startIndex = startY * width + startX;
  scratch.cost[static_cast<std::size_t>(startIndex)] = 0;
  scratch.parent[static_cast<std::size_t>(startIndex)] = -1;
  scratch.seen[static_cast<std::size_t>(startIndex)] = stamp;
  open.push({distanceToRect(startX, startY, target), startIndex});
  nearest = startIndex;
  int nearestDistance = distanceToRect(startX, startY, target);
  auto passes = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && (free(x, y) || target.contains(x, y));
  };
  static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  int expansions = 0;
  while (!open.empty() && expansions < kMaxExpansions) {
    const int index = open.top().second;
    open.pop();
    const auto at = static_cast<std::size_t>(index);
    if (scratch.closed[at] == stamp) continue;
    scratch.closed[at] = stamp;
    ++expansions;
    const int x = index % width, y = index / width;
    if (target.contains(x, y)) return index;
    const int remaining = distanceToRect(x, y, target);
    if (remaining < nearestDistance) nearestDistance = remaining, nearest = index;
    for (int k = 0; k < 8; ++k) {
      const int nx = x + kDx[k], ny = y + kDy[k];
      if (!passes(nx, ny) || (k >= 4 && (!passes(nx, y) || !passes(x, ny)))) continue;
      const int next = ny * width + nx;
      const auto to = static_cast<std::size_t>(next);
      const int cost = scratch.cost[at] + (k >= 4 ? kDiagonalCost : kStraightCost);
      if (scratch.seen[to] == stamp && (scratch.closed[to] == stamp || scratch.cost[to] <= cost)) continue;
      scratch.seen[to] = stamp;
      scratch.cost[to] = cost;
      scratch.parent[to] = index;
      open.push({cost + distanceToRect(nx, ny, target), next});
    }
  }
  return -1;
}

std::vector<BWAPI::Position> trace(const WorldState::PathScratch& scratch, int last, int width, int cellSize) {
  std::vector<BWAPI::Position> cells;
  for (int index = last; index >= 0; index = scratch.parent[static_cast<std::size_t>(index)])
    cells.push_back({(index % width) * cellSize + cellSize / 2, (index / width) * cellSize + cellSize / 2});
  std::reverse(cells.begin(), cells.end());
  if (!cells.empty()) cells.erase(cells.begin());  // the start cell
  return cells;
}

// The free cell of component `component` nearest to (x, y), searching square rings outward. Each ring
// is walked along its edge only, row by row: a unit cut off from a far goal searches up to the whole
// map, every frame it tries.
bool nearestInComponent(const WorldState& state, int width, int height, int component, int& x, int& y) {
  for (int r = 0; r < std::max(width, height); ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      const int step = dy == -r || dy == r ? 1 : std::max(1, 2 * r);
      for (int dx = -r; dx <= r; dx += step) {
        const int cx = x + dx, cy = y + dy;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        if (state.components[static_cast<std::size_t>(cy * width + cx)] != component) continue;
        x = cx, y = cy;
        return true;
      }
    }
  }
  return false;
}

// Whether the goal area touches the start's ground: a free cell of the component inside it or beside it.
bool areaReachable(const WorldState& state, int width, int height, const CellRect& area, int component) {
  for (int y = area.top - 1; y <= area.bottom + 1; ++y)
    for (int x = area.left - 1; x <= area.right + 1; ++x)
      if (x >= 0 && y >= 0 && x < width && y < height &&
          state.components[static_cast<std::size_t>(y * width + x)] == component)
        return true;
  return false;
}

}  // namespace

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
  labelComponents(state, width, height);
  state.nearestCells.clear();
  markClearTiles(state, map);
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
  const Grid grid{passableGrid(world), world.map().walkWidth(), world.map().walkHeight()};
  WorldState& state = worldState(world);
  const MapData& map = world.map();
  int startX = std::clamp(from.x / kWalk, 0, grid.width - 1), startY = std::clamp(from.y / kWalk, 0, grid.height - 1);
  if (!grid.free(startX, startY)) {
    // Standing inside a building's box (it was put down over the unit): leave by the nearest free cell.
    if (!nearestFree(grid, startX, startY)) return false;
    waypoints.push_back(cellCentre(startX, startY));
  }
  const int component = state.components[static_cast<std::size_t>(startY * grid.width + startX)];

  // The target: the goal area or the goal's cell when the start's ground reaches it, else the
  // reachable cell nearest to the goal.
  const CellRect area = cellsOf(goalArea);
  int goalX = std::clamp(to.x / kWalk, 0, grid.width - 1), goalY = std::clamp(to.y / kWalk, 0, grid.height - 1);
  bool reachable = area.right >= area.left
                       ? areaReachable(state, grid.width, grid.height, area, component)
                       : state.components[static_cast<std::size_t>(goalY * grid.width + goalX)] == component;
  CellRect target = area.right >= area.left && reachable ? area : CellRect{goalX, goalY, goalX, goalY};
  BWAPI::Position end = to;
  if (!reachable) {
    const std::int64_t key =
        static_cast<std::int64_t>(component) * grid.width * grid.height + goalY * grid.width + goalX;
    auto [cached, fresh] = state.nearestCells.try_emplace(key, -1);
    if (fresh && nearestInComponent(state, grid.width, grid.height, component, goalX, goalY))
      cached->second = goalY * grid.width + goalX;
    if (cached->second < 0) return false;
    goalX = cached->second % grid.width, goalY = cached->second / grid.width;
    target = {goalX, goalY, goalX, goalY};
    end = cellCentre(goalX, goalY);
  }

  // First over build tiles whose ground is wholly free (fast, and right nearly everywhere), then, when
  // a narrow passage defeats that, over the walk grid itself.
  // Tiles next to the start and the target count as free: the legs that leave and reach them are
  // short, and the string-pulling below keeps them off blocked ground where it can.
  const int startTileX = startX / 4, startTileY = startY / 4;
  const CellRect tileTarget{target.left / 4, target.top / 4, target.right / 4, target.bottom / 4};
  auto clearTile = [&](int x, int y) {
    const int free = state.clearTiles[static_cast<std::size_t>(y * map.width + x)];
    if (free == kCellsPerTile) return true;
    return free > 0 && ((std::abs(x - startTileX) <= 1 && std::abs(y - startTileY) <= 1) ||
                        (x >= tileTarget.left - 1 && x <= tileTarget.right + 1 && y >= tileTarget.top - 1 &&
                         y <= tileTarget.bottom + 1));
  };
  int nearest = 0;
  std::vector<BWAPI::Position> cells;
  const int coarse = search(state.coarseSearch, map.width, map.height, clearTile, startTileX, startTileY, tileTarget, nearest);
  if (coarse >= 0) {
    cells = trace(state.coarseSearch, coarse, map.width, BWAPI::TILE_SIZE);
  } else {
    auto freeCell = [&](int x, int y) { return grid.cells[static_cast<std::size_t>(y * grid.width + x)] != 0; };
    const int fine = search(state.fineSearch, grid.width, grid.height, freeCell, startX, startY, target, nearest);
    cells = trace(state.fineSearch, fine >= 0 ? fine : nearest, grid.width, kWalk);
    if (fine < 0) reachable = false, end = cells.empty() ? from : cells.back();
  }
  if (!cells.empty()) cells.pop_back();  // the target cell's centre: the path ends at `end` instead
  cells.push_back(end);
  const BWAPI::Position start = waypoints.empty() ? from : waypoints.back();
  std::vector<BWAPI::Position> legs;
  smooth(world, start, cells, goalArea, legs);
  if (coarse >= 0) {
    // Legs that leave or reach a partly blocked tile may clip a building or a cliff: those are
    // walked out cell by cell.
    BWAPI::Position from_ = start;
    for (const BWAPI::Position leg : legs) {
      if (!lineClear(world, from_, leg, goalArea)) {
        int legStartX = std::clamp(from_.x / kWalk, 0, grid.width - 1), legStartY = std::clamp(from_.y / kWalk, 0, grid.height - 1);
        if (!grid.free(legStartX, legStartY)) nearestFree(grid, legStartX, legStartY);
        int legX = std::clamp(leg.x / kWalk, 0, grid.width - 1), legY = std::clamp(leg.y / kWalk, 0, grid.height - 1);
        if (!grid.free(legX, legY)) nearestFree(grid, legX, legY);
        const CellRect legTarget = &leg == &legs.back() ? target : CellRect{legX, legY, legX, legY};
        auto freeCell = [&](int x, int y) { return grid.cells[static_cast<std::size_t>(y * grid.width + x)] != 0; };
        const int fine = search(state.fineSearch, grid.width, grid.height, freeCell, legStartX, legStartY, legTarget, nearest);
        if (fine >= 0) {
          std::vector<BWAPI::Position> detour = trace(state.fineSearch, fine, grid.width, kWalk);
          if (!detour.empty()) detour.pop_back();
          detour.push_back(leg);
          smooth(world, from_, detour, goalArea, waypoints);
          from_ = leg;
          continue;
        }
      }
      waypoints.push_back(leg);
      from_ = leg;
    }
  } else {
    waypoints.insert(waypoints.end(), legs.begin(), legs.end());
  }
  return reachable;
}

}  // namespace host::rules
