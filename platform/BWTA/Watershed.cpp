#include "BWTA/Watershed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

struct Basins {
  std::vector<int> parent;
  std::vector<int> cells;
  std::vector<double> peak;

  int add(double height) {
    parent.push_back(static_cast<int>(parent.size()));
    cells.push_back(0);
    peak.push_back(height);
    return parent.back();
  }
  int find(int b) {
    while (parent[static_cast<std::size_t>(b)] != b) {
      parent[static_cast<std::size_t>(b)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(b)])];
      b = parent[static_cast<std::size_t>(b)];
    }
    return b;
  }
  void absorb(int into, int from) {
    parent[static_cast<std::size_t>(from)] = into;
    cells[static_cast<std::size_t>(into)] += cells[static_cast<std::size_t>(from)];
    peak[static_cast<std::size_t>(into)] = std::max(peak[static_cast<std::size_t>(into)], peak[static_cast<std::size_t>(from)]);
  }
};

// Two basins meeting at a walk tile of clearance `passage` stay apart only when the passage is a
// real constriction between two places of their own.
bool shouldMerge(const Basins& basins, int a, int b, double passage) {
  const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
  const int smaller = std::min(basins.cells[ia], basins.cells[ib]);
  const double lowerPeak = std::min(basins.peak[ia], basins.peak[ib]);
  return smaller < tuning::kMinBasinCells || lowerPeak < tuning::kMinBasinPeak ||
         passage >= tuning::kMergeRatio * lowerPeak;
}

// Walkable walk tiles by descending clearance, row order within equal clearance (a counting sort:
// squared clearances are small integers).
std::vector<int> floodOrder(const ClearanceMap& clearance) {
  std::int32_t highest = 0;
  for (std::int32_t s : clearance.squared) highest = std::max(highest, s);
  std::vector<int> start(static_cast<std::size_t>(highest) + 2, 0);
  for (std::int32_t s : clearance.squared)
    if (s > 0) ++start[static_cast<std::size_t>(highest - s) + 1];
  for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<int> order(static_cast<std::size_t>(start.back()));
  for (int i = 0; i < static_cast<int>(clearance.squared.size()); ++i) {
    const std::int32_t s = clearance.squared[static_cast<std::size_t>(i)];
    if (s > 0) order[static_cast<std::size_t>(start[static_cast<std::size_t>(highest - s)]++)] = i;
  }
  return order;
}

// The flood: returns the basin of every walk tile (-1 for unwalkable ones).
std::vector<int> flood(const ClearanceMap& clearance) {
  const int w = clearance.width, h = clearance.height;
  std::vector<int> basinOf(clearance.squared.size(), -1);
  Basins basins;
  for (int i : floodOrder(clearance)) {
    const int x = i % w, y = i / w;
    int roots[4], near[4], nearRoot[4];  // distinct neighbouring basins; neighbouring tiles with theirs
    int n = 0, m = 0;
    auto look = [&](int j) {
      const int b = basinOf[static_cast<std::size_t>(j)];
      if (b < 0) return;
      const int r = basins.find(b);
      near[m] = j;
      nearRoot[m++] = r;
      for (int k = 0; k < n; ++k)
        if (roots[k] == r) return;
      roots[n++] = r;
    };
    if (x > 0) look(i - 1);
    if (x + 1 < w) look(i + 1);
    if (y > 0) look(i - w);
    if (y + 1 < h) look(i + w);
    if (n == 0) {
      const int b = basins.add(clearance.at(i));
      basinOf[static_cast<std::size_t>(i)] = b;
      basins.cells[static_cast<std::size_t>(b)] = 1;
      continue;
    }
    // The tile drains uphill: it joins a basin it touches through a higher neighbour, the largest
    // of those (the first on ties); only on level ground does any neighbour count. A tile's
    // neighbour at the same clearance was flooded just before it, in row order: were it allowed
    // to win over the uphill basin, a big basin would creep along every line of equal clearance
    // (a strip beside a straight wall or the map's edge) as far as that line runs. The basin that
    // takes the tile absorbs the others that are not separated from it by a real constriction.
    int main = roots[0];
    if (n > 1) {
      const std::int32_t own = clearance.squared[static_cast<std::size_t>(i)];
      bool uphill[4] = {false, false, false, false};
      bool anyUphill = false;
      for (int t = 0; t < m; ++t)
        if (clearance.squared[static_cast<std::size_t>(near[t])] > own)
          for (int k = 0; k < n; ++k)
            if (roots[k] == nearRoot[t]) anyUphill = uphill[k] = true;
      main = -1;
      for (int k = 0; k < n; ++k) {
        if (anyUphill && !uphill[k]) continue;
        if (main < 0 || basins.cells[static_cast<std::size_t>(roots[k])] > basins.cells[static_cast<std::size_t>(main)]) main = roots[k];
      }
      const double height = clearance.at(i);
      for (int k = 0; k < n; ++k)
        if (roots[k] != main && shouldMerge(basins, main, roots[k], height)) basins.absorb(main, roots[k]);
    }
    basinOf[static_cast<std::size_t>(i)] = main;
    ++basins.cells[static_cast<std::size_t>(main)];
  }
  // Roots renumbered densely (0, 1, ... in order of first walk tile): the later steps index by them.
  std::vector<int> dense(basins.parent.size(), -1);
  int next = 0;
  for (int& b : basinOf) {
    if (b < 0) continue;
    int& d = dense[static_cast<std::size_t>(basins.find(b))];
    if (d < 0) d = next++;
    b = d;
  }
  return basinOf;
}

// Folds every region smaller than the minimum into the neighbour it shares most border with, the
// smallest first, until none is left that has a neighbour.
void foldPockets(std::vector<int>& basinOf, int w, int h) {
  int ids = 0;
  for (int b : basinOf) ids = std::max(ids, b + 1);
  std::vector<int> size(static_cast<std::size_t>(ids));
  std::vector<int> into(static_cast<std::size_t>(ids));
  for (;;) {
    std::fill(size.begin(), size.end(), 0);
    for (int b : basinOf)
      if (b >= 0) ++size[static_cast<std::size_t>(b)];
    auto small = [&](int b) { return size[static_cast<std::size_t>(b)] < tuning::kMinRegionCells; };
    std::vector<std::pair<int, int>> touches;  // (pocket, neighbour), one per shared edge
    auto touch = [&](int a, int b) {
      if (a < 0 || b < 0 || a == b) return;
      if (small(a)) touches.push_back({a, b});
      if (small(b)) touches.push_back({b, a});
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int i = y * w + x;
        if (x + 1 < w) touch(basinOf[static_cast<std::size_t>(i)], basinOf[static_cast<std::size_t>(i + 1)]);
        if (y + 1 < h) touch(basinOf[static_cast<std::size_t>(i)], basinOf[static_cast<std::size_t>(i + w)]);
      }
    if (touches.empty()) return;
    std::sort(touches.begin(), touches.end());
    // Per pocket, the neighbours with their shared edge counts.
    struct Candidate {
      int pocket, neighbour, edges;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < touches.size();) {
      std::size_t j = i;
      while (j < touches.size() && touches[j] == touches[i]) ++j;
      candidates.push_back({touches[i].first, touches[i].second, static_cast<int>(j - i)});
      i = j;
    }
    // Smallest pocket first; a pocket folds only into a neighbour that is not folded away in the
    // same round (chains settle over the next rounds).
    std::vector<int> pockets;
    for (const Candidate& c : candidates)
      if (pockets.empty() || pockets.back() != c.pocket) pockets.push_back(c.pocket);
    std::stable_sort(pockets.begin(), pockets.end(),
                     [&](int a, int b) { return size[static_cast<std::size_t>(a)] < size[static_cast<std::size_t>(b)]; });
    for (int b = 0; b < ids; ++b) into[static_cast<std::size_t>(b)] = b;
    std::vector<char> folded(static_cast<std::size_t>(ids), 0), target(static_cast<std::size_t>(ids), 0);
    bool any = false;
    for (int pocket : pockets) {
      if (target[static_cast<std::size_t>(pocket)]) continue;
      auto it = std::lower_bound(candidates.begin(), candidates.end(), pocket,
                                 [](const Candidate& c, int p) { return c.pocket < p; });
      int best = -1, bestEdges = 0;
      for (; it != candidates.end() && it->pocket == pocket; ++it) {
        if (folded[static_cast<std::size_t>(it->neighbour)]) continue;
        if (it->edges > bestEdges) {
          best = it->neighbour;
          bestEdges = it->edges;
        }
      }
      if (best < 0) continue;
      into[static_cast<std::size_t>(pocket)] = best;
      target[static_cast<std::size_t>(best)] = 1;  // a target is not folded away this round
      folded[static_cast<std::size_t>(pocket)] = 1;
      any = true;
    }
    if (!any) return;
    for (int& b : basinOf)
      if (b >= 0) b = into[static_cast<std::size_t>(b)];
  }
}

}  // namespace

WalkRegions computeRegions(const ClearanceMap& clearance) {
  WalkRegions out;
  out.width = clearance.width;
  out.height = clearance.height;
  const int w = out.width, h = out.height;
  std::vector<int> basinOf = flood(clearance);
  foldPockets(basinOf, w, h);

  // Number the regions by their first walk tile; drop specks that are still too small.
  int ids = 0;
  for (int b : basinOf) ids = std::max(ids, b + 1);
  std::vector<int> size(static_cast<std::size_t>(ids), 0), number(static_cast<std::size_t>(ids), 0);
  for (int b : basinOf)
    if (b >= 0) ++size[static_cast<std::size_t>(b)];

  // The labels overwrite the basins in place (a walk tile's basin is read before its label is
  // written), which spares the analysis a grid.
  out.label = std::move(basinOf);
  out.cells.assign(1, 0);
  out.peak.assign(1, -1);
  for (int i = 0; i < static_cast<int>(out.label.size()); ++i) {
    const int b = out.label[static_cast<std::size_t>(i)];
    out.label[static_cast<std::size_t>(i)] = 0;
    if (b < 0 || size[static_cast<std::size_t>(b)] < tuning::kMinIslandCells) continue;
    int& r = number[static_cast<std::size_t>(b)];
    if (r == 0) {
      r = ++out.count;
      out.cells.push_back(0);
      out.peak.push_back(i);
    }
    out.label[static_cast<std::size_t>(i)] = r;
    ++out.cells[static_cast<std::size_t>(r)];
    if (clearance.squared[static_cast<std::size_t>(i)] > clearance.squared[static_cast<std::size_t>(out.peak[static_cast<std::size_t>(r)])])
      out.peak[static_cast<std::size_t>(r)] = i;
  }
  return out;
}

}  // namespace BWTA
