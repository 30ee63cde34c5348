#include "module/MapGeometry.h"

#include <cmath>
#include <utility>

#include "module/MatchState.h"

namespace {

// Chokepoints at least this wide are looked at only while nothing has been chosen. The bound is
// never lowered to the width of a chosen chokepoint: the entrance is the last way out in the kit's
// order, not the narrowest one.
constexpr double kEntranceWidthBound = 10000.0;

// Our conversion to degrees; the defences' layouts were tuned with this value, not a finer pi.
constexpr double kPi = 3.14159265;
constexpr double kDegreesPerHalfTurn = 180.0;
// The segment rising (or level) to the east lands in 90..179, falling to the east in 0..89.
constexpr double kRisingBase = 90.0;
constexpr double kFallingBase = 0.0;
// Two coincident sides have no orientation; the defences read anything outside 0..179 as "level".
constexpr int kCoincidentSidesAngle = 180;

double toDegrees(double radians) { return radians * kDegreesPerHalfTurn / kPi; }

// The region on the far side of the chokepoint as seen from home. Regions are told apart by their
// centres, so a chokepoint filed under home either way round finds the same far side.
BWTA::Region* farSide(const BWTA::Chokepoint& chokepoint, const BWTA::Region& home) {
  const auto& [first, second] = chokepoint.getRegions();
  if (first != nullptr && first->getCenter() == home.getCenter()) return second;
  return first;
}

// A region with a single chokepoint is a pocket: going through it leads nowhere.
bool isDeadEnd(const BWTA::Region& region) { return region.getChokepoints().size() == 1; }

BWTA::Chokepoint* chooseEntrance() {
  // A map without an own start base leaves homeRegion null even after the analysis: no entrance.
  if (homeRegion == nullptr) return nullptr;
  const BWTA::ChokepointSet chokepoints = homeRegion->getChokepoints();
  BWTA::Chokepoint* chosen = nullptr;
  for (BWTA::Chokepoint* chokepoint : chokepoints) {
    if (!(chokepoint->getWidth() < kEntranceWidthBound || chosen == nullptr)) continue;
    const BWTA::Region* other = farSide(*chokepoint, *homeRegion);
    // A chokepoint without a far region cannot be a way in; treat it like a pocket.
    if (other == nullptr || isDeadEnd(*other)) continue;
    chosen = chokepoint;
  }
  return chosen;
}

}  // namespace

BWTA::Chokepoint* findHomeEntranceChoke() { return chooseEntrance(); }

std::unique_ptr<BWAPI::Position> findHomeEntrancePosition() {
  const BWTA::Chokepoint* entrance = chooseEntrance();
  if (entrance == nullptr) return nullptr;
  return std::make_unique<BWAPI::Position>(entrance->getCenter());
}

int chokeAngle(BWTA::Chokepoint* chokepoint) {
  auto [p, q] = chokepoint->getSides();
  // P is the western point (the northern one on a vertical segment), so each angle has one spelling.
  if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
  const double length = p.getDistance(q);
  if (length == 0.0) return kCoincidentSidesAngle;
  const double angle = p.y >= q.y ? kRisingBase + toDegrees(std::asin((p.y - q.y) / length))
                                  : kFallingBase + toDegrees(std::asin((q.x - p.x) / length));
  return static_cast<int>(angle);
}

int mapQuadrant(BWAPI::Position position) {
  const int middleColumn = BWAPI::Broodwar->mapWidth() * BWAPI::TILE_SIZE / 2;
  const int middleRow = BWAPI::Broodwar->mapHeight() * BWAPI::TILE_SIZE / 2;
  const bool east = position.x > middleColumn;
  const bool south = position.y > middleRow;
  if (south) return east ? 4 : 3;
  return east ? 2 : 1;
}
