#include "BWTA/Paths.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <tuple>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

constexpr std::int64_t kStraight = 1000;
constexpr std::int64_t kDiagonal = 1414;

// The tile itself when walkable, else the nearest walkable tile within the snap radius (row order
// on ties), else {-1, -1}.
BWAPI::TilePosition snap(const Terrain& terrain, BWAPI::TilePosition t) {
  if (terrain.isWalkableTile(t)) return t;
  BWAPI::TilePosition best{-1, -1};
  int bestD = -1;
  const int r = tuning::kPathSnapRadius;
  for (int y = t.y - r; y <= t.y + r; ++y)
    for (int x = t.x - r; x <= t.x + r; ++x) {
      if (!terrain.isWalkableTile({x, y})) continue;
      const int d = (x - t.x) * (x - t.x) + (y - t.y) * (y - t.y);
      if (bestD < 0 || d < bestD) {
        bestD = d;
        best = {x, y};
      }
    }
  return best;
}

std::int64_t octile(BWAPI::TilePosition a, BWAPI::TilePosition b) {
  const std::int64_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return kStraight * std::max(dx, dy) + (kDiagonal - kStraight) * std::min(dx, dy);
}

struct Search {
  std::vector<std::int64_t> cost;
  std::vector<std::int32_t> parent;
  int reached = -1;  // tile index of the target reached
};

// A* from start to the nearest of the goals (heuristic: octile distance to the nearest goal, which
// stays admissible and consistent for a set).
Search search(const Terrain& terrain, BWAPI::TilePosition start, const std::vector<BWAPI::TilePosition>& goals) {
  const int w = terrain.width(), h = terrain.height();
  Search s;
  s.cost.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1);
  s.parent.assign(s.cost.size(), -1);
  std::vector<char> isGoal(s.cost.size(), 0), closed(s.cost.size(), 0);
  for (BWAPI::TilePosition g : goals) isGoal[static_cast<std::size_t>(g.y * w + g.x)] = 1;
  auto heuristic = [&](BWAPI::TilePosition t) {
    std::int64_t best = -1;
    for (BWAPI::TilePosition g : goals) {
      const std::int64_t d = octile(t, g);
      if (best < 0 || d < best) best = d;
    }
    return best;
  };
  using Entry = std::tuple<std::int64_t, std::int64_t, int>;  // f, g, tile: the smallest first
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int startIndex = start.y * w + start.x;
  s.cost[static_cast<std::size_t>(startIndex)] = 0;
  open.push({heuristic(start), 0, startIndex});
  while (!open.empty()) {
    const auto [f, g, t] = open.top();
    open.pop();
    if (closed[static_cast<std::size_t>(t)] || g != s.cost[static_cast<std::size_t>(t)]) continue;
    closed[static_cast<std::size_t>(t)] = 1;
    if (isGoal[static_cast<std::size_t>(t)]) {
      s.reached = t;
      return s;
    }
    const int x = t % w, y = t / w;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const BWAPI::TilePosition next{x + dx, y + dy};
        if (!terrain.isWalkableTile(next)) continue;
        if (dx != 0 && dy != 0 && (!terrain.isWalkableTile({x + dx, y}) || !terrain.isWalkableTile({x, y + dy}))) continue;
        const int n = next.y * w + next.x;
        const std::int64_t ng = g + (dx != 0 && dy != 0 ? kDiagonal : kStraight);
        std::int64_t& known = s.cost[static_cast<std::size_t>(n)];
        if (known >= 0 && known <= ng) continue;
        known = ng;
        s.parent[static_cast<std::size_t>(n)] = t;
        open.push({ng + heuristic(next), ng, n});
      }
  }
  return s;
}

}  // namespace

double groundDistance(const Terrain& terrain, BWAPI::TilePosition start, BWAPI::TilePosition end) {
  const BWAPI::TilePosition a = snap(terrain, start), b = snap(terrain, end);
  if (a.x < 0 || b.x < 0) return -1;
  if (a == b) return 0;
  const Search s = search(terrain, a, {b});
  if (s.reached < 0) return -1;
  return static_cast<double>(s.cost[static_cast<std::size_t>(s.reached)]) * 32.0 / kStraight;
}

std::vector<BWAPI::TilePosition> shortestPath(const Terrain& terrain, BWAPI::TilePosition start,
                                              const std::set<BWAPI::TilePosition>& targets) {
  const BWAPI::TilePosition a = snap(terrain, start);
  if (a.x < 0) return {};
  std::vector<BWAPI::TilePosition> goals;
  for (BWAPI::TilePosition t : targets) {
    const BWAPI::TilePosition g = snap(terrain, t);
    if (g.x >= 0) goals.push_back(g);
  }
  if (goals.empty()) return {};
  const Search s = search(terrain, a, goals);
  if (s.reached < 0) return {};
  std::vector<BWAPI::TilePosition> path;
  const int w = terrain.width();
  for (int t = s.reached; t >= 0; t = s.parent[static_cast<std::size_t>(t)]) path.push_back({t % w, t / w});
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace BWTA
