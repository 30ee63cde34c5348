#pragma once
// Scouting: an SCV tours rings of waypoints around the start locations; later each new Vulture
// visits the home region's centre and every base location.
#include <list>
#include <memory>
#include <vector>

#include <BWAPI.h>

class ScoutRoute {
 public:
  ScoutRoute();
  // Moves the cursor one element on; null once it has passed the last element.
  BWAPI::Position* nextTarget();

  std::list<std::unique_ptr<BWAPI::Position>> targets;
  std::list<std::unique_ptr<BWAPI::Position>>::iterator cursor;
};

class ScoutState {
 public:
  BWAPI::Position* target = nullptr;
  ScoutRoute* route = nullptr;
  int steps = 0;
  bool touring = true;
};

extern BWAPI::Unit* scoutUnit;
extern std::vector<BWAPI::TilePosition> scoutWaypoints;
extern int waypointCount;
extern int nextWaypoint;

std::unique_ptr<ScoutState> startScouting(BWAPI::Unit* worker, ScoutRoute& route);
void stepScout(ScoutState& state);
void assignScout(BWAPI::Unit* unit, ScoutState& state);
