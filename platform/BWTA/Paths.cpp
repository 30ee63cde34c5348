#include "BWTA/Paths.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

constexpr std::int64_t kStraight = 1000;
constexpr std::int64_t kDiagonal = 1414;
// The cost of a tile that no search has reached (yet).
constexpr std::int64_t kUnreached = std::numeric_limits<std::int64_t>::max();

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

double toPixels(std::int64_t cost) { return static_cast<double>(cost) * 32.0 / kStraight; }

// Steps over the terrain's walkable tiles with their ring (Terrain::walkableWithRing), so that a
// step needs no bounds test. The searches number tiles by their place in that grid.
class StepGrid {
 public:
  explicit StepGrid(const Terrain& terrain)
      : terrain_(terrain),
        stride_(terrain.width() + 2),
        open_(terrain.walkableWithRing()),
        moves_{{{-stride_ - 1, kDiagonal}, {-stride_, kStraight}, {-stride_ + 1, kDiagonal}, {-1, kStraight}, {1, kStraight},
                {stride_ - 1, kDiagonal}, {stride_, kStraight}, {stride_ + 1, kDiagonal}}} {}

  std::size_t size() const { return open_.size(); }
  int index(BWAPI::TilePosition t) const { return static_cast<int>(terrain_.ringIndex(t)); }
  BWAPI::TilePosition tile(int i) const { return {i % stride_ - 1, i / stride_ - 1}; }

  // Calls step(tile, cost) for each walkable neighbour of tile i, in the order the searches have
  // always tried them (row above, same row, row below); a diagonal step only when both tiles beside
  // it are walkable too (no cutting of corners). This is the innermost loop of every search, and
  // whether a neighbour is walkable follows no pattern a processor could guess: the neighbours are
  // read and combined into one mask without a branch, and step is called from one place only, so
  // that the compiler can inline it.
  template <class Step>
  void forEachStep(int i, Step step) const {
    const int above = i - stride_, below = i + stride_;
    const unsigned up = open(above), left = open(i - 1), right = open(i + 1), down = open(below);
    unsigned walkable = (up & left & open(above - 1)) | up << 1 | (up & right & open(above + 1)) << 2 | left << 3 |
                        right << 4 | (down & left & open(below - 1)) << 5 | down << 6 | (down & right & open(below + 1)) << 7;
    for (; walkable != 0; walkable &= walkable - 1) {
      const Move& move = moves_[static_cast<std::size_t>(std::countr_zero(walkable))];
      step(i + move.offset, move.cost);
    }
  }

 private:
  unsigned open(int i) const { return open_[static_cast<std::size_t>(i)] != 0 ? 1U : 0U; }

  const Terrain& terrain_;
  int stride_;
  const std::vector<unsigned char>& open_;
  struct Move {
    int offset;
    std::int64_t cost;
  };
  std::array<Move, 8> moves_;  // in the order of forEachStep, one per bit of its mask
};

struct Search {
  std::vector<std::int64_t> cost;
  std::vector<std::int32_t> parent;
  int reached = -1;  // grid index of the target reached
};

// A* from start to the nearest of the goals (heuristic: octile distance to the nearest goal, which
// stays admissible and consistent for a set). Ends already snapped.
Search search(const StepGrid& grid, BWAPI::TilePosition start, const std::vector<BWAPI::TilePosition>& goals) {
  Search s;
  s.cost.assign(grid.size(), -1);
  s.parent.assign(grid.size(), -1);
  std::vector<char> isGoal(grid.size(), 0), closed(grid.size(), 0);
  for (BWAPI::TilePosition g : goals) isGoal[static_cast<std::size_t>(grid.index(g))] = 1;
  auto heuristic = [&](int i) {
    std::int64_t best = -1;
    for (BWAPI::TilePosition g : goals) {
      const std::int64_t d = octile(grid.tile(i), g);
      if (best < 0 || d < best) best = d;
    }
    return best;
  };
  using Entry = std::tuple<std::int64_t, std::int64_t, int>;  // f, g, tile: the smallest first
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int startIndex = grid.index(start);
  s.cost[static_cast<std::size_t>(startIndex)] = 0;
  open.push({heuristic(startIndex), 0, startIndex});
  while (!open.empty()) {
    const auto [f, g, t] = open.top();
    open.pop();
    if (closed[static_cast<std::size_t>(t)] || g != s.cost[static_cast<std::size_t>(t)]) continue;
    closed[static_cast<std::size_t>(t)] = 1;
    if (isGoal[static_cast<std::size_t>(t)]) {
      s.reached = t;
      return s;
    }
    grid.forEachStep(t, [&, g = g, t = t](int n, std::int64_t stepCost) {
      const std::int64_t ng = g + stepCost;
      std::int64_t& known = s.cost[static_cast<std::size_t>(n)];
      if (known >= 0 && known <= ng) return;
      known = ng;
      s.parent[static_cast<std::size_t>(n)] = t;
      open.push({ng + heuristic(n), ng, n});
    });
  }
  return s;
}

// The search from start to the nearest of the targets, every end snapped; reached stays -1 when
// an end cannot be snapped or no target is reached.
Search searchToNearest(const Terrain& terrain, const StepGrid& grid, BWAPI::TilePosition start,
                       const std::set<BWAPI::TilePosition>& targets) {
  const BWAPI::TilePosition a = snap(terrain, start);
  if (a.x < 0) return {};
  std::vector<BWAPI::TilePosition> goals;
  for (BWAPI::TilePosition t : targets) {
    const BWAPI::TilePosition g = snap(terrain, t);
    if (g.x >= 0) goals.push_back(g);
  }
  if (goals.empty()) return {};
  return search(grid, a, goals);
}

// Dijkstra from the sources until every one of the wanted tiles is final (over everything the
// sources reach when one of them is never reached): the cost of each grid tile from the nearest
// source, kUnreached where not reached, and final for the wanted tiles (others may still wait for a
// better one). The queue is a ring of buckets kStraight wide: no step is cheaper than a bucket is
// wide, so the tiles of one bucket cannot improve each other, and each is final when its bucket
// comes up, in whatever order the bucket holds them. Waiting costs lie within kDiagonal of the
// bucket at hand, so three buckets go round.
std::vector<std::int64_t> costsTo(const StepGrid& grid, const std::vector<int>& sources, const std::vector<int>& wanted) {
  constexpr std::int64_t kBuckets = kDiagonal / kStraight + 2;
  enum : char { kOpen, kWanted, kFinished };
  std::vector<std::int64_t> cost(grid.size(), kUnreached);
  std::vector<char> state(grid.size(), kOpen);
  int pending = 0;  // wanted tiles not yet final
  for (int t : wanted)
    if (state[static_cast<std::size_t>(t)] == kOpen) {
      state[static_cast<std::size_t>(t)] = kWanted;
      ++pending;
    }
  std::array<std::vector<int>, static_cast<std::size_t>(kBuckets)> ring;
  auto bucket = [&](std::int64_t c) -> std::vector<int>& { return ring[static_cast<std::size_t>((c / kStraight) % kBuckets)]; };
  for (int source : sources) {
    cost[static_cast<std::size_t>(source)] = 0;
    ring[0].push_back(source);
  }
  for (std::int64_t band = 0, idle = 0; idle < kBuckets && pending > 0; ++band) {
    std::vector<int>& now = ring[static_cast<std::size_t>(band % kBuckets)];
    idle = now.empty() ? idle + 1 : 0;
    for (const int t : now) {
      // A tile improved after it was filed is here twice: the first time finishes it.
      char& seen = state[static_cast<std::size_t>(t)];
      if (seen == kFinished) continue;
      if (seen == kWanted && --pending == 0) break;
      seen = kFinished;
      const std::int64_t g = cost[static_cast<std::size_t>(t)];
      grid.forEachStep(t, [&](int n, std::int64_t stepCost) {
        const std::int64_t ng = g + stepCost;
        std::int64_t& known = cost[static_cast<std::size_t>(n)];
        if (known <= ng) return;
        known = ng;
        bucket(ng).push_back(n);
      });
    }
    now.clear();
  }
  return cost;
}

}  // namespace

double groundDistance(const Terrain& terrain, BWAPI::TilePosition start, BWAPI::TilePosition end) {
  const BWAPI::TilePosition a = snap(terrain, start), b = snap(terrain, end);
  if (a.x < 0 || b.x < 0) return -1;
  if (a == b) return 0;
  const StepGrid grid(terrain);
  const Search s = search(grid, a, {b});
  if (s.reached < 0) return -1;
  return toPixels(s.cost[static_cast<std::size_t>(s.reached)]);
}

std::vector<BWAPI::TilePosition> shortestPath(const Terrain& terrain, BWAPI::TilePosition start,
                                              const std::set<BWAPI::TilePosition>& targets) {
  const StepGrid grid(terrain);
  const Search s = searchToNearest(terrain, grid, start, targets);
  if (s.reached < 0) return {};
  std::vector<BWAPI::TilePosition> path;
  for (int t = s.reached; t >= 0; t = s.parent[static_cast<std::size_t>(t)]) path.push_back(grid.tile(t));
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<double> groundDistances(const Terrain& terrain, const std::set<BWAPI::TilePosition>& from,
                                    const std::vector<BWAPI::TilePosition>& to) {
  const StepGrid grid(terrain);
  std::vector<int> sources, wanted;
  for (BWAPI::TilePosition t : from) {
    const BWAPI::TilePosition a = snap(terrain, t);
    if (a.x >= 0) sources.push_back(grid.index(a));
  }
  std::vector<BWAPI::TilePosition> ends;
  for (BWAPI::TilePosition t : to) {
    ends.push_back(snap(terrain, t));
    if (ends.back().x >= 0) wanted.push_back(grid.index(ends.back()));
  }
  const std::vector<std::int64_t> cost = sources.empty() ? std::vector<std::int64_t>{} : costsTo(grid, sources, wanted);
  std::vector<double> distances;
  for (BWAPI::TilePosition b : ends) {
    const std::int64_t c = cost.empty() || b.x < 0 ? kUnreached : cost[static_cast<std::size_t>(grid.index(b))];
    distances.push_back(c == kUnreached ? -1 : toPixels(c));
  }
  return distances;
}

}  // namespace BWTA
