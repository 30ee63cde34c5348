// Scouting's data. The tour and the route are still to be written; until then the scout is only
// named.
#include "squads/Scouting.h"

BWAPI::Unit* scoutUnit = nullptr;
std::vector<BWAPI::TilePosition> scoutWaypoints;
int waypointCount = 0;
int nextWaypoint = 0;

ScoutRoute::ScoutRoute() : cursor(targets.end()) {}
BWAPI::Position* ScoutRoute::nextTarget() { return nullptr; }

std::unique_ptr<ScoutState> startScouting(BWAPI::Unit* worker, ScoutRoute& route) {
  scoutUnit = worker;
  auto state = std::make_unique<ScoutState>();
  state->route = &route;
  return state;
}
void stepScout(ScoutState&) {}
void assignScout(BWAPI::Unit*, ScoutState&) {}
