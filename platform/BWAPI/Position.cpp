/*
 * Implements the distance measures and the validity test for pixel and tile positions; both
 * getDistance overloads return the exact Euclidean length, in pixels for Position and in tiles for
 * TilePosition.
 */
#include "BWAPI/Position.h"

#include <algorithm>
#include <cmath>

namespace BWAPI {

double Position::getDistance(const Position& other) const {
  const double dx = other.x - x;
  const double dy = other.y - y;
  return std::sqrt(dx * dx + dy * dy);
}

double Position::getApproxDistance(const Position& other) const {
  const double dx = std::abs(other.x - x);
  const double dy = std::abs(other.y - y);
  const double larger = std::max(dx, dy);
  const double smaller = std::min(dx, dy);
  // With dx 100 and dy 20, 20 is below 25, so the answer is 100; with dy 60 the answer is 90 + 24
  // = 114.
  if (smaller < larger / 4.0) return larger;
  return 0.9 * larger + 0.4 * smaller;
}

bool Position::isValid() const { return *this != Positions::Unknown && *this != Positions::None; }

double TilePosition::getDistance(const TilePosition& other) const {
  const double dx = other.x - x;
  const double dy = other.y - y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace BWAPI
