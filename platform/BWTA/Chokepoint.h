#pragma once
#include <utility>

#include "BWAPI/Position.h"

namespace BWTA {

class Region;

// A narrow passage between two regions. Its sides are the two points on the walls where the
// passage is narrowest; its width is their distance in pixels.
class Chokepoint {
 public:
  Chokepoint(int id, Region* first, Region* second, BWAPI::Position side1, BWAPI::Position side2)
      : id_(id), regions_(first, second), sides_(side1, side2) {}

  int getID() const { return id_; }
  const std::pair<Region*, Region*>& getRegions() const { return regions_; }
  const std::pair<BWAPI::Position, BWAPI::Position>& getSides() const { return sides_; }
  BWAPI::Position getCenter() const {
    return {(sides_.first.x + sides_.second.x) / 2, (sides_.first.y + sides_.second.y) / 2};
  }
  double getWidth() const { return sides_.first.getDistance(sides_.second); }

 private:
  int id_;
  std::pair<Region*, Region*> regions_;
  std::pair<BWAPI::Position, BWAPI::Position> sides_;
};

}  // namespace BWTA
