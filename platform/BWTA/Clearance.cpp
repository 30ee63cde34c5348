#include "BWTA/Clearance.h"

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
  std::vector<std::uint8_t> open = walkable;
  std::vector<char> seen(walkable.size(), 0);
  std::vector<int> patch, stack;
  for (int start = 0; start < width * height; ++start) {
    if (walkable[static_cast<std::size_t>(start)] != 0 || seen[static_cast<std::size_t>(start)]) continue;
    patch.clear();
    stack.assign(1, start);
    seen[static_cast<std::size_t>(start)] = 1;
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
          if (walkable[n] != 0 || seen[n]) continue;
          seen[n] = 1;
          stack.push_back(static_cast<int>(n));
        }
    }
    if (wall || static_cast<int>(patch.size()) >= tuning::kMinWallCells) continue;
    for (int i : patch) open[static_cast<std::size_t>(i)] = 1;
  }
  return open;
}

double ClearanceMap::at(int index) const { return std::sqrt(static_cast<double>(squared[static_cast<std::size_t>(index)])); }

ClearanceMap computeClearance(const std::vector<std::uint8_t>& walkable, int width, int height) {
  ClearanceMap map;
  map.width = width;
  map.height = height;
  if (width <= 0 || height <= 0) return map;
  // Padded by one unwalkable ring so that the map's edge counts as a wall.
  const int pw = width + 2;
  const int ph = height + 2;
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> grid(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0.0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (walkable[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0)
        grid[static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(pw) + static_cast<std::size_t>(x + 1)] = inf;

  const int longest = pw > ph ? pw : ph;
  std::vector<double> f(static_cast<std::size_t>(longest)), d(static_cast<std::size_t>(longest));
  std::vector<int> v(static_cast<std::size_t>(longest));
  std::vector<double> z(static_cast<std::size_t>(longest) + 1);
  for (int x = 0; x < pw; ++x) {
    for (int y = 0; y < ph; ++y) f[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y * pw + x)];
    transform1d(f, ph, d, v, z);
    for (int y = 0; y < ph; ++y) grid[static_cast<std::size_t>(y * pw + x)] = d[static_cast<std::size_t>(y)];
  }
  map.squared.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 1; y <= height; ++y) {
    for (int x = 0; x < pw; ++x) f[static_cast<std::size_t>(x)] = grid[static_cast<std::size_t>(y * pw + x)];
    transform1d(f, pw, d, v, z);
    for (int x = 1; x <= width; ++x)
      map.squared[static_cast<std::size_t>((y - 1) * width + (x - 1))] = static_cast<std::int32_t>(d[static_cast<std::size_t>(x)]);
  }
  return map;
}

}  // namespace BWTA
