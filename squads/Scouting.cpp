// The scout: first an SCV's tour of rings around the start locations, then each new Vulture's
// route over the base locations.
#include "squads/Scouting.h"

BWAPI::Unit* scoutUnit = nullptr;
std::vector<BWAPI::TilePosition> scoutWaypoints;
int waypointCount = 0;
int nextWaypoint = 0;

namespace {

// The route is checked on one frame in this many; between checks the scout keeps its last order.
constexpr int kRouteStepPeriod = 23;
// A target counts as reached closer than this (approximate distance, pixels).
constexpr double kArrivalDistance = 30.0;
// A target not reached within this many frames is given up.
constexpr int kTargetPatience = 700;

void appendWaypoint(BWAPI::TilePosition tile, int width, int height) {
  if (tile.x < 0 || tile.x >= width || tile.y < 0 || tile.y >= height) return;
  scoutWaypoints.push_back(tile);
  ++waypointCount;
}

// The eight points around a start tile, a sixth of the map away, east first and then round
// counter-clockwise; points off the map are left out.
void appendRing(BWAPI::TilePosition centre, int width, int height) {
  const int w6 = width / 6;
  const int h6 = height / 6;
  const int x = centre.x;
  const int y = centre.y;
  for (const BWAPI::TilePosition point : {BWAPI::TilePosition(x + w6, y), BWAPI::TilePosition(x + w6, y - h6),
                                          BWAPI::TilePosition(x, y - h6), BWAPI::TilePosition(x - w6, y - h6),
                                          BWAPI::TilePosition(x - w6, y), BWAPI::TilePosition(x - w6, y + h6),
                                          BWAPI::TilePosition(x, y + h6), BWAPI::TilePosition(x + w6, y + h6)})
    appendWaypoint(point, width, height);
}

}  // namespace

std::unique_ptr<ScoutState> startScouting(BWAPI::Unit* worker, ScoutRoute& route) {
  scoutUnit = worker;
  // One tour per match; a table left from an earlier match in the same process is dropped.
  scoutWaypoints.clear();
  waypointCount = 0;
  nextWaypoint = 0;

  const int width = BWAPI::Broodwar->mapWidth();
  const int height = BWAPI::Broodwar->mapHeight();
  const BWAPI::TilePosition own = BWAPI::Broodwar->self()->getStartLocation();
  appendRing(own, width, height);
  // Back to the ring's first point before moving on. Without a start tile on the map the own ring
  // is empty and there is nothing to return to.
  if (!scoutWaypoints.empty()) {
    scoutWaypoints.push_back(scoutWaypoints.front());
    ++waypointCount;
  }
  for (const BWAPI::TilePosition& start : BWAPI::Broodwar->getStartLocations())
    if (start != own) appendRing(start, width, height);

  if (!scoutWaypoints.empty()) {
    worker->rightClick(BWAPI::Position(scoutWaypoints.front()));
    nextWaypoint = 1;
  }

  auto state = std::make_unique<ScoutState>();
  state->target = route.restart();
  state->route = &route;
  state->steps = 0;
  state->touring = true;
  return state;
}

void stepScout(ScoutState& state) {
  if (state.touring) {
    // The tour ends with its last waypoint: the scout gets no further order from here.
    if (scoutUnit != nullptr && scoutUnit->exists() && nextWaypoint < waypointCount && scoutUnit->isIdle()) {
      scoutUnit->rightClick(BWAPI::Position(scoutWaypoints[static_cast<std::size_t>(nextWaypoint)]));
      ++nextWaypoint;
    }
    return;
  }

  ++state.steps;
  if (BWAPI::Broodwar->getFrameCount() % kRouteStepPeriod != 0) return;
  if (state.target == nullptr) return;
  if (scoutUnit != nullptr && scoutUnit->exists() &&
      scoutUnit->getPosition().getApproxDistance(*state.target) < kArrivalDistance) {
    state.target = state.route->nextTarget();
    state.steps = 0;
  } else if (state.steps > kTargetPatience) {
    // A scout that died, or that cannot get there, never arrives: the target is given up.
    state.steps = 0;
    state.target = state.route->nextTarget();
  } else if (scoutUnit != nullptr) {
    scoutUnit->move(*state.target);
  }
}

void assignScout(BWAPI::Unit* unit, ScoutState& state) {
  scoutUnit = unit;
  state.steps = 0;
  state.target = state.route->restart();
  state.touring = false;
}
