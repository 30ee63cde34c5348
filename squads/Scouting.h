#pragma once
// Scouting: an SCV tours rings of waypoints around the start locations, its own first; later each
// new Vulture visits the home region's centre and then every base location of the map, region by
// region outward from home.
#include <list>
#include <memory>
#include <vector>

#include <BWAPI.h>

// The Vultures' route: built once, when the terrain analysis has finished; its targets never change.
class ScoutRoute {
 public:
  // Builds the targets: the home region's centre, then the base locations of every region in
  // breadth-first order over the chokepoints from home. Without a start base location the route
  // is empty.
  ScoutRoute();
  ScoutRoute(const ScoutRoute&) = delete;
  ScoutRoute& operator=(const ScoutRoute&) = delete;

  // Places the cursor on the first target and returns it; null for an empty route.
  BWAPI::Position* restart();
  // Moves the cursor one element on; null once it has passed the last element (and from then on).
  BWAPI::Position* nextTarget();

  std::list<std::unique_ptr<BWAPI::Position>> targets;
  // The target handed out last; the end of the list once the route is used up.
  std::list<std::unique_ptr<BWAPI::Position>>::iterator cursor;
};

class ScoutState {
 public:
  // The current route target (owned by the route); null once the route is used up.
  BWAPI::Position* target = nullptr;
  ScoutRoute* route = nullptr;
  // Frames since the current target was set (route phase only).
  int steps = 0;
  // True while the scout follows the waypoint tour, false while it visits the route.
  bool touring = true;
};

// The unit that scouts now: set by startScouting and assignScout, never cleared.
extern BWAPI::Unit* scoutUnit;
// The ring tour, filled by startScouting.
extern std::vector<BWAPI::TilePosition> scoutWaypoints;
extern int waypointCount;
// Index of the next waypoint to hand to the scout.
extern int nextWaypoint;

// Fills the tour (the own ring, back to its first point, then the ring of every other start
// location), sends the worker (never null) to the first waypoint and returns the new state, touring.
std::unique_ptr<ScoutState> startScouting(BWAPI::Unit* worker, ScoutRoute& route);
// One frame of scouting: the next waypoint for an idle touring scout, or, on the route, the arrival
// and give-up tests and a move order every 23 frames.
void stepScout(ScoutState& state);
// A new Vulture takes over: the route starts again from the home region's centre.
void assignScout(BWAPI::Unit* unit, ScoutState& state);
