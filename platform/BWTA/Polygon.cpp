/*
 * Point and shape queries on a pixel polygon: an even-odd crossing test where points on an edge
 * count as inside and holes are cut out, plus shoelace sums for area and centroid.
 */
#include "BWTA/Polygon.h"

#include <cmath>

namespace BWTA {
namespace {

bool onSegment(BWAPI::Position p, BWAPI::Position a, BWAPI::Position b) {
  // A zero cross product puts p on the line through a and b, and the bounding box test then keeps
  // it between them.
  const long long cross =
      static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(b.y - a.y) * (p.x - a.x);
  if (cross != 0) return false;
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Crossing test of the outline only; points on an edge count as inside.
bool insideOutline(const std::vector<BWAPI::Position>& v, BWAPI::Position p) {
  const std::size_t n = v.size();
  if (n < 3) return false;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    if (onSegment(p, v[j], v[i])) return true;
    // Counts the edges crossed by a ray running right from p. The half-open y test counts a vertex
    // on the ray only once and skips horizontal edges, so the division never sees a zero
    // denominator.
    if ((v[i].y > p.y) != (v[j].y > p.y)) {
      const double xCross =
          v[i].x + static_cast<double>(p.y - v[i].y) * (v[j].x - v[i].x) / static_cast<double>(v[j].y - v[i].y);
      if (p.x < xCross) inside = !inside;
    }
  }
  return inside;
}

}  // namespace

bool Polygon::isInside(BWAPI::Position point) const {
  if (!insideOutline(*this, point)) return false;
  for (const Polygon& hole : holes_) {
    if (insideOutline(hole, point)) {
      // A point on the hole's edge still belongs to the region.
      bool onEdge = false;
      for (std::size_t i = 0, j = hole.size() - 1; i < hole.size(); j = i++)
        onEdge = onEdge || onSegment(point, hole[j], hole[i]);
      if (!onEdge) return false;
    }
  }
  return true;
}

double Polygon::getArea() const {
  double twice = 0;
  // Shoelace sum over each edge from j to i, where j trails i and starts at the last vertex; abs
  // makes the area the same for either winding.
  for (std::size_t i = 0, j = size() - 1; i < size(); j = i++)
    twice += static_cast<double>((*this)[j].x) * (*this)[i].y - static_cast<double>((*this)[i].x) * (*this)[j].y;
  return std::abs(twice) / 2.0;
}

double Polygon::getPerimeter() const {
  double length = 0;
  for (std::size_t i = 0, j = size() - 1; i < size(); j = i++) length += (*this)[j].getDistance((*this)[i]);
  return length;
}

BWAPI::Position Polygon::getCenter() const {
  if (empty()) return {};
  double twice = 0, cx = 0, cy = 0;
  for (std::size_t i = 0, j = size() - 1; i < size(); j = i++) {
    const BWAPI::Position a = (*this)[j];
    const BWAPI::Position b = (*this)[i];
    const double cross = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    twice += cross;
    cx += (a.x + b.x) * cross;
    cy += (a.y + b.y) * cross;
  }
  // A zero signed area, as for a collinear or degenerate outline, leaves no centroid to divide by,
  // so the first vertex is returned.
  if (twice == 0) return front();
  return {static_cast<int>(cx / (3 * twice)), static_cast<int>(cy / (3 * twice))};
}

}  // namespace BWTA
