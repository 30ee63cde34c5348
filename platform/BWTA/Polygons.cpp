#include "BWTA/Polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

// Directions of travel along walk tile edges: east, south, west, north (y grows southward). The
// region is kept on the right-hand side, so outlines run clockwise on the map.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

struct Loop {
  std::vector<BWAPI::Position> vertices;  // pixels: the corners, and the points where the neighbour changes
  std::vector<char> junction;             // per vertex: the neighbour across the outline changes there
  bool touchesOtherRegion = false;
};

class Tracer {
 public:
  explicit Tracer(const WalkRegions& regions)
      : r_(regions), w_(regions.width), h_(regions.height), visited_(regions.label.size(), 0) {}

  int label(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return r_.label[static_cast<std::size_t>(y * w_ + x)];
  }

  // Side s of walk tile (x, y): 0 top, 1 east, 2 bottom, 3 west; a border when the tile across
  // belongs to another region or none.
  bool isBorder(int x, int y, int s) const {
    static constexpr int sx[4] = {0, 1, 0, -1}, sy[4] = {-1, 0, 1, 0};
    return label(x + sx[s], y + sy[s]) != label(x, y);
  }
  // No side of the tile is a border: its own region lies on all four sides (most tiles).
  bool isInterior(int x, int y) const {
    const int own = label(x, y);
    return label(x, y - 1) == own && label(x + 1, y) == own && label(x, y + 1) == own && label(x - 1, y) == own;
  }
  bool isVisited(int x, int y, int s) const { return (visited_[static_cast<std::size_t>(y * w_ + x)] >> s) & 1; }

  // Follows the outline of region `region` that starts with side s of walk tile (x, y).
  Loop trace(int x, int y, int s, int region) {
    static constexpr int startDx[4] = {0, 1, 1, 0}, startDy[4] = {0, 0, 1, 1};
    const int sx = x + startDx[s], sy = y + startDy[s], sd = s;  // top side: east from the top-left corner
    int vx = sx, vy = sy, d = sd;
    Loop loop;
    int firstAcross = -1, previousAcross = -1;
    do {
      mark(vx, vy, d);
      const int across = noteAcross(vx, vy, d, region, loop);
      if (previousAcross < 0) firstAcross = across;
      else if (across != previousAcross) markJunction(loop, {vx * 8, vy * 8});
      previousAcross = across;
      vx += kDx[d];
      vy += kDy[d];
      // The two tiles ahead of the vertex, to the left and right of the direction of travel.
      int aheadLeft = 0, aheadRight = 0;
      switch (d) {
        case 0: aheadLeft = label(vx, vy - 1); aheadRight = label(vx, vy); break;
        case 1: aheadLeft = label(vx, vy); aheadRight = label(vx - 1, vy); break;
        case 2: aheadLeft = label(vx - 1, vy); aheadRight = label(vx - 1, vy - 1); break;
        default: aheadLeft = label(vx - 1, vy - 1); aheadRight = label(vx, vy - 1); break;
      }
      int next = d;
      // Tiles that touch only at a corner are not joined: keeping to the right keeps the outline
      // 4-connected, like the region.
      if (aheadRight != region) next = (d + 1) % 4;
      else if (aheadLeft == region) next = (d + 3) % 4;
      if (next != d) {
        loop.vertices.push_back({vx * 8, vy * 8});
        loop.junction.push_back(0);
      }
      d = next;
    } while (!(vx == sx && vy == sy && d == sd));
    if (previousAcross != firstAcross) markJunction(loop, {sx * 8, sy * 8});
    return loop;
  }

 private:
  // The walk tile on the right of the edge from vertex (vx, vy) in direction d, and its side.
  void mark(int vx, int vy, int d) {
    int cx = 0, cy = 0, side = 0;
    switch (d) {
      case 0: cx = vx; cy = vy; side = 0; break;
      case 1: cx = vx - 1; cy = vy; side = 1; break;
      case 2: cx = vx - 1; cy = vy - 1; side = 2; break;
      default: cx = vx; cy = vy - 1; side = 3; break;
    }
    visited_[static_cast<std::size_t>(cy * w_ + cx)] |= static_cast<std::uint8_t>(1u << side);
  }
  // A point where the neighbour across the outline changes: a vertex of its own, or the corner
  // just pushed there.
  static void markJunction(Loop& loop, BWAPI::Position at) {
    if (loop.vertices.empty() || !(loop.vertices.back() == at)) {
      loop.vertices.push_back(at);
      loop.junction.push_back(0);
    }
    loop.junction.back() = 1;
  }
  // The walk tile on the left of that edge, across the border: its label is returned.
  int noteAcross(int vx, int vy, int d, int region, Loop& loop) const {
    int cx = 0, cy = 0;
    switch (d) {
      case 0: cx = vx; cy = vy - 1; break;
      case 1: cx = vx; cy = vy; break;
      case 2: cx = vx - 1; cy = vy; break;
      default: cx = vx - 1; cy = vy - 1; break;
    }
    const int other = label(cx, cy);
    if (other != 0 && other != region) loop.touchesOtherRegion = true;
    return other;
  }

  const WalkRegions& r_;
  int w_, h_;
  std::vector<std::uint8_t> visited_;  // per walk tile, one bit per side
};

double shoelaceArea(const std::vector<BWAPI::Position>& v) {
  double twice = 0;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    twice += static_cast<double>(v[j].x) * v[i].y - static_cast<double>(v[i].x) * v[j].y;
  return std::abs(twice) / 2.0;
}

double distanceToSegment(BWAPI::Position p, BWAPI::Position a, BWAPI::Position b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double wx = p.x - a.x, wy = p.y - a.y;
  const double len2 = vx * vx + vy * vy;
  const double t = len2 > 0 ? std::fmax(0.0, std::fmin(1.0, (wx * vx + wy * vy) / len2)) : 0.0;
  const double dx = wx - t * vx, dy = wy - t * vy;
  return std::sqrt(dx * dx + dy * dy);
}

// Keeps, between kept vertices first and last (indices into v, last may wrap past the end), the
// vertices the tolerance needs.
void simplifyChain(const std::vector<BWAPI::Position>& v, std::size_t first, std::size_t last, double tolerance,
                   std::vector<char>& keep) {
  std::vector<std::pair<std::size_t, std::size_t>> stack{{first, last}};
  const std::size_t n = v.size();
  while (!stack.empty()) {
    const auto [a, b] = stack.back();
    stack.pop_back();
    if (b <= a + 1) continue;
    double worst = -1;
    std::size_t at = a;
    for (std::size_t k = a + 1; k < b; ++k) {
      const double d = distanceToSegment(v[k % n], v[a % n], v[b % n]);
      if (d > worst) {
        worst = d;
        at = k;
      }
    }
    if (worst <= tolerance) continue;
    keep[at % n] = 1;
    stack.push_back({a, at});
    stack.push_back({at, b});
  }
}

bool before(BWAPI::Position a, BWAPI::Position b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// Simplifies a traced outline so that a border two regions share comes out the same in both
// polygons, which then tile the ground without slivers or overlaps: the outline is cut at its
// junctions (where the neighbour across it changes), and each piece is simplified from its end
// that comes first in row order, whichever way round the region runs along it. A piece with a
// single corner (a wall's corner where two borders meet) stays as traced. An outline with no
// junction has one neighbour all round; it is cut at its first vertex in row order and the vertex
// farthest from that one (the first in row order on ties), which the neighbour finds as well.
std::vector<BWAPI::Position> simplifyTraced(const Loop& loop, double tolerance) {
  const std::vector<BWAPI::Position>& v = loop.vertices;
  const std::size_t n = v.size();
  if (n <= 3) return v;
  std::vector<char> keep(loop.junction.begin(), loop.junction.end());
  if (std::find(keep.begin(), keep.end(), 1) == keep.end()) {
    std::size_t first = 0;
    for (std::size_t k = 1; k < n; ++k)
      if (before(v[k], v[first])) first = k;
    std::size_t far = first;
    long farthest = -1;
    for (std::size_t k = 0; k < n; ++k) {
      const long dx = v[k].x - v[first].x, dy = v[k].y - v[first].y;
      const long d2 = dx * dx + dy * dy;
      if (d2 > farthest || (d2 == farthest && before(v[k], v[far]))) {
        farthest = d2;
        far = k;
      }
    }
    keep[first] = keep[far] = 1;
  }
  std::vector<std::size_t> cuts;
  for (std::size_t k = 0; k < n; ++k)
    if (keep[k]) cuts.push_back(k);
  std::vector<BWAPI::Position> piece;
  std::vector<char> pieceKeep;
  for (std::size_t c = 0; c < cuts.size(); ++c) {
    const std::size_t a = cuts[c], b = c + 1 < cuts.size() ? cuts[c + 1] : cuts[0] + n;
    if (b == a + 2) keep[(a + 1) % n] = 1;
    if (b <= a + 2) continue;
    piece.clear();
    for (std::size_t k = a; k <= b; ++k) piece.push_back(v[k % n]);
    const bool reversed = before(piece.back(), piece.front());
    if (reversed) std::reverse(piece.begin(), piece.end());
    pieceKeep.assign(piece.size(), 0);
    simplifyChain(piece, 0, piece.size() - 1, tolerance, pieceKeep);
    for (std::size_t k = 1; k + 1 < piece.size(); ++k)
      if (pieceKeep[k]) keep[(reversed ? b - k : a + k) % n] = 1;
  }
  std::vector<BWAPI::Position> out;
  for (std::size_t k = 0; k < n; ++k)
    if (keep[k]) out.push_back(v[k]);
  if (out.size() < 3) return v;
  return out;
}

}  // namespace

std::vector<BWAPI::Position> simplifyOutline(const std::vector<BWAPI::Position>& outline, double tolerance) {
  const std::size_t n = outline.size();
  if (n <= 3) return outline;
  // Split the ring at its first vertex and the vertex farthest from it; simplify both halves.
  std::size_t far = 0;
  long farthest = -1;
  for (std::size_t k = 1; k < n; ++k) {
    const long dx = outline[k].x - outline[0].x, dy = outline[k].y - outline[0].y;
    if (dx * dx + dy * dy > farthest) {
      farthest = dx * dx + dy * dy;
      far = k;
    }
  }
  std::vector<char> keep(n, 0);
  keep[0] = keep[far] = 1;
  simplifyChain(outline, 0, far, tolerance, keep);
  simplifyChain(outline, far, n, tolerance, keep);
  std::vector<BWAPI::Position> out;
  for (std::size_t k = 0; k < n; ++k)
    if (keep[k]) out.push_back(outline[k]);
  if (out.size() < 3) return outline;
  return out;
}

std::vector<Polygon> tracePolygons(const WalkRegions& regions) {
  std::vector<Polygon> polygons(static_cast<std::size_t>(regions.count));
  std::vector<char> hasOutline(static_cast<std::size_t>(regions.count), 0);
  Tracer tracer(regions);
  for (int y = 0; y < regions.height; ++y)
    for (int x = 0; x < regions.width; ++x) {
      const int region = tracer.label(x, y);
      // The scan passes every walk tile of the map: an inner one (most of them) after one look at
      // its neighbours rather than a look per side.
      if (region == 0 || tracer.isInterior(x, y)) continue;
      for (int s = 0; s < 4; ++s) {
        if (!tracer.isBorder(x, y, s) || tracer.isVisited(x, y, s)) continue;
        Loop loop = tracer.trace(x, y, s, region);
        Polygon& polygon = polygons[static_cast<std::size_t>(region - 1)];
        // The first outline met in row order starts on the top side of the region's first tile,
        // which nothing of the region lies above: it is the outer one.
        if (!hasOutline[static_cast<std::size_t>(region - 1)]) {
          hasOutline[static_cast<std::size_t>(region - 1)] = 1;
          static_cast<std::vector<BWAPI::Position>&>(polygon) = simplifyTraced(loop, tuning::kPolygonTolerance);
          continue;
        }
        if (!loop.touchesOtherRegion && shoelaceArea(loop.vertices) < tuning::kMinHoleArea) continue;
        polygon.addHole(Polygon(simplifyTraced(loop, tuning::kPolygonTolerance)));
      }
    }
  return polygons;
}

}  // namespace BWTA
