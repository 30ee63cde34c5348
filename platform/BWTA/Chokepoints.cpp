#include "BWTA/Chokepoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

struct BorderCell {
  int first, second, cell;
  bool operator<(const BorderCell& o) const {
    return std::tie(first, second, cell) < std::tie(o.first, o.second, o.cell);
  }
  bool operator==(const BorderCell& o) const { return first == o.first && second == o.second && cell == o.cell; }
};

// Every walk tile of a region with a 4-neighbour in another region, once per pair of regions.
std::vector<BorderCell> borderCells(const WalkRegions& regions) {
  const int w = regions.width, h = regions.height;
  std::vector<BorderCell> border;
  auto label = [&](int i) { return regions.label[static_cast<std::size_t>(i)]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      const int a = label(i);
      if (a == 0) continue;
      // The 4-neighbours' regions (off the map: none), read in one go: this runs for every walk
      // tile, and nearly every tile finds only its own region around it.
      const std::array<int, 4> near{x > 0 ? label(i - 1) : 0, x + 1 < w ? label(i + 1) : 0, y > 0 ? label(i - w) : 0,
                                    y + 1 < h ? label(i + w) : 0};
      for (const int b : near)
        if (b != 0 && b != a) border.push_back({std::min(a, b), std::max(a, b), i});
    }
  std::sort(border.begin(), border.end());
  border.erase(std::unique(border.begin(), border.end()), border.end());
  return border;
}

// A point on the wall in pixels: from the centre of walk tile c toward the centre of the wall
// tile (wx, wy), stopping half a walk tile short (where the wall tile begins).
BWAPI::Position wallPoint(int cx, int cy, int wx, int wy) {
  const double dx = wx - cx, dy = wy - cy;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double t = d > 0 ? (d - 0.5) / d : 0.0;
  return {static_cast<int>(std::lround((cx + 0.5 + dx * t) * 8.0)), static_cast<int>(std::lround((cy + 0.5 + dy * t) * 8.0))};
}

// The two sides of a passage centred on walk tile (cx, cy) of clearance r (walk tiles).
void findSides(const ClearanceMap& clearance, int cx, int cy, double r, ChokeSite& site) {
  const int w = clearance.width, h = clearance.height;
  auto isWall = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h || clearance.squared[static_cast<std::size_t>(y * w + x)] == 0;
  };
  // The nearest wall: every wall tile at distance r lies in this window.
  const int near = static_cast<int>(std::ceil(r)) + 1;
  long best = -1;
  int ax = cx, ay = cy;
  for (int y = cy - near; y <= cy + near; ++y)
    for (int x = cx - near; x <= cx + near; ++x) {
      if (!isWall(x, y)) continue;
      const long d2 = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
      if (best < 0 || d2 < best) {
        best = d2;
        ax = x;
        ay = y;
      }
    }
  site.side1 = wallPoint(cx, cy, ax, ay);
  // The opposite wall: the nearest wall tile within the cone around the opposite direction.
  const double ux = ax - cx, uy = ay - cy;
  const double ulen = std::sqrt(ux * ux + uy * uy);
  const int far = static_cast<int>(std::ceil(r * tuning::kOppositeSideReach)) + 2;
  long best2 = -1;
  int bx = cx, by = cy;
  for (int y = cy - far; y <= cy + far; ++y)
    for (int x = cx - far; x <= cx + far; ++x) {
      const long d2 = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
      if (best2 >= 0 && d2 >= best2) continue;
      if (!isWall(x, y)) continue;
      const double dot = -((x - cx) * ux + (y - cy) * uy);
      if (ulen > 0 && dot < tuning::kOppositeSideCosine * ulen * std::sqrt(static_cast<double>(d2))) continue;
      best2 = d2;
      bx = x;
      by = y;
    }
  if (best2 < 0) {  // no wall in the cone: mirror the first side
    bx = 2 * cx - ax;
    by = 2 * cy - ay;
  }
  site.side2 = wallPoint(cx, cy, bx, by);
}

}  // namespace

std::vector<ChokeSite> findChokepoints(const WalkRegions& regions, const ClearanceMap& clearance,
                                       const std::vector<std::uint8_t>& walkable) {
  const int w = regions.width;
  const std::vector<BorderCell> border = borderCells(regions);
  std::vector<ChokeSite> sites;
  // Passages of one pair: border tiles within kChokeJoinCells of each other, grown from the first.
  // A pair's tiles are sorted by index, so the tiles of one row of the window are found by a
  // binary search.
  std::vector<char> done(border.size(), 0);
  for (std::size_t begin = 0; begin < border.size();) {
    std::size_t end = begin;
    while (end < border.size() && border[end].first == border[begin].first && border[end].second == border[begin].second) ++end;
    const auto first = border.begin() + static_cast<std::ptrdiff_t>(begin), last = border.begin() + static_cast<std::ptrdiff_t>(end);
    for (std::size_t seed = begin; seed < end; ++seed) {
      if (done[seed]) continue;
      std::vector<std::size_t> stack{seed};
      done[seed] = 1;
      int centre = border[seed].cell;
      while (!stack.empty()) {
        const std::size_t k = stack.back();
        stack.pop_back();
        const int c = border[k].cell;
        // Walkable before not, then higher clearance, then row order.
        const auto key = [&](int cell) {
          return std::make_tuple(walkable[static_cast<std::size_t>(cell)] != 0, clearance.squared[static_cast<std::size_t>(cell)], -cell);
        };
        if (key(c) > key(centre)) centre = c;
        const int x = c % w, y = c / w;
        const int left = std::max(0, x - tuning::kChokeJoinCells), right = std::min(w - 1, x + tuning::kChokeJoinCells);
        for (int ny = std::max(0, y - tuning::kChokeJoinCells); ny <= std::min(regions.height - 1, y + tuning::kChokeJoinCells); ++ny) {
          auto it = std::lower_bound(first, last, ny * w + left, [](const BorderCell& b, int cell) { return b.cell < cell; });
          for (; it != last && it->cell <= ny * w + right; ++it) {
            const auto m = static_cast<std::size_t>(it - border.begin());
            if (done[m]) continue;
            done[m] = 1;
            stack.push_back(m);
          }
        }
      }
      ChokeSite site;
      site.first = border[begin].first;
      site.second = border[begin].second;
      site.centreCell = centre;
      findSides(clearance, centre % w, centre / w, clearance.at(centre), site);
      if (site.side1.getDistance(site.side2) >= tuning::kMinChokeWidth) sites.push_back(site);
    }
    begin = end;
  }
  return sites;
}

}  // namespace BWTA
