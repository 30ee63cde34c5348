#include "BWTA/Clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

// One-dimensional squared distance transform of a sampled function f (Felzenszwalb and
// Huttenlocher): d[q] = min over p of (q - p)^2 + f[p]. Exact and linear in n. Infinite samples
// are skipped; the padding guarantees that f[0] is finite.
void transform1d(const std::vector<double>& f, int n, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
  const double inf = std::numeric_limits<double>::infinity();
  auto at = [](auto& vec, int i) -> auto& { return vec[static_cast<std::size_t>(i)]; };
  int k = 0;
  at(v, 0) = 0;
  at(z, 0) = -inf;
  at(z, 1) = inf;
  for (int q = 1; q < n; ++q) {
    if (at(f, q) == inf) continue;
    double s = 0;
    for (;;) {
      const int p = at(v, k);
      s = ((at(f, q) + double(q) * q) - (at(f, p) + double(p) * p)) / (2.0 * (q - p));
      if (s > at(z, k)) break;
      --k;
    }
    ++k;
    at(v, k) = q;
    at(z, k) = s;
    at(z, k + 1) = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (at(z, k + 1) < q) ++k;
    const int p = at(v, k);
    at(d, q) = double(q - p) * (q - p) + at(f, p);
  }
}

}  // namespace

std::vector<std::uint8_t> openGround(const std::vector<std::uint8_t>& walkable, int width, int height) {
  // 1 open, 0 unwalkable and not yet looked at; while searching, 2 marks a tile of the patch at
  // hand and 3 a tile of a wall already found.
  constexpr std::uint8_t kSeen = 2, kWall = 3;
  std::vector<std::uint8_t> open(walkable.size());
  for (std::size_t i = 0; i < walkable.size(); ++i) open[i] = walkable[i] != 0 ? 1 : 0;
  std::vector<int> patch, stack;
  for (int start = 0; start < width * height; ++start) {
    if (open[static_cast<std::size_t>(start)] != 0) continue;
    patch.clear();
    stack.assign(1, start);
    open[static_cast<std::size_t>(start)] = kSeen;
    bool wall = false;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      patch.push_back(i);
      const int x = i % width, y = i / width;
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) wall = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const auto n = static_cast<std::size_t>(ny * width + nx);
          if (open[n] != 0) continue;
          open[n] = kSeen;
          stack.push_back(static_cast<int>(n));
        }
    }
    const std::uint8_t result = wall || static_cast<int>(patch.size()) >= tuning::kMinWallCells ? kWall : 1;
    for (int i : patch) open[static_cast<std::size_t>(i)] = result;
  }
  for (std::uint8_t& o : open)
    if (o == kWall) o = 0;
  return open;
}

double ClearanceMap::at(int index) const { return std::sqrt(static_cast<double>(squared[static_cast<std::size_t>(index)])); }

ClearanceMap computeClearance(const std::vector<std::uint8_t>& walkable, int width, int height) {
  ClearanceMap map;
  map.width = width;
  map.height = height;
  if (width <= 0 || height <= 0) return map;
  // Each line is transformed with one wall sample added at both ends, so that the map's edge counts
  // as a wall; the columns first, then the rows over the columns' result, in place.
  const double inf = std::numeric_limits<double>::infinity();
  const int longest = std::max(width, height) + 2;
  std::vector<double> f(static_cast<std::size_t>(longest)), d(static_cast<std::size_t>(longest));
  std::vector<int> v(static_cast<std::size_t>(longest));
  std::vector<double> z(static_cast<std::size_t>(longest) + 1);
  map.squared.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  auto cell = [&](int x, int y) -> std::int32_t& { return map.squared[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; };
  for (int x = 0; x < width; ++x) {
    f[0] = f[static_cast<std::size_t>(height) + 1] = 0;
    for (int y = 0; y < height; ++y)
      f[static_cast<std::size_t>(y) + 1] = walkable[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0 ? inf : 0.0;
    transform1d(f, height + 2, d, v, z);
    for (int y = 0; y < height; ++y) cell(x, y) = static_cast<std::int32_t>(d[static_cast<std::size_t>(y) + 1]);
  }
  for (int y = 0; y < height; ++y) {
    f[0] = f[static_cast<std::size_t>(width) + 1] = 0;
    for (int x = 0; x < width; ++x) f[static_cast<std::size_t>(x) + 1] = cell(x, y);
    transform1d(f, width + 2, d, v, z);
    for (int x = 0; x < width; ++x) cell(x, y) = static_cast<std::int32_t>(d[static_cast<std::size_t>(x) + 1]);
  }
  return map;
}

}  // namespace BWTA
