#pragma once
#include <vector>

#include "BWAPI/Position.h"

namespace BWTA {

// A simple polygon in pixels (vertices in order, closed implicitly), with optional holes.
class Polygon : public std::vector<BWAPI::Position> {
 public:
  Polygon() = default;
  explicit Polygon(std::vector<BWAPI::Position> vertices) : std::vector<BWAPI::Position>(std::move(vertices)) {}

  // True when the point lies inside the outline and in none of the holes. Points on an edge count
  // as inside.
  bool isInside(BWAPI::Position point) const;
  double getArea() const;  // of the outline, holes not subtracted
  double getPerimeter() const;
  BWAPI::Position getCenter() const;  // centroid of the outline
  const std::vector<Polygon>& getHoles() const { return holes_; }
  void addHole(Polygon hole) { holes_.push_back(std::move(hole)); }

 private:
  std::vector<Polygon> holes_;
};

}  // namespace BWTA
