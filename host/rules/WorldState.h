#pragma once
// What the rules keep beside the world's own state: per unit, the exact (sub-pixel) motion, the
// current path, timers and fixed-point accumulators; per world, the walk grid with buildings on it.
// Units are never freed during a match and their ids count up from 0, so per-unit state is a
// vector indexed by id.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include <BWAPI/Position.h>
#include <BWAPI/UnitType.h>

namespace host {
class World;
class HostUnit;
class HostPlayer;
}  // namespace host

namespace host::rules {

struct UnitState {
  // ---- Motion ----
  bool exact = false;          // x, y below follow the unit's position
  double x = 0, y = 0;         // sub-pixel position
  double speed = 0;            // current speed, pixels per frame
  double facing = 128;         // direction in 1/256 of a turn, 0 north, 64 east (units start facing south)
  std::size_t facedIndex = static_cast<std::size_t>(-1);  // the waypoint the unit already faces
  std::vector<BWAPI::Position> path;  // waypoints still ahead
  std::size_t pathIndex = 0;
  BWAPI::Position pathGoal = BWAPI::Positions::None;  // what the path was planned to
  int pathVersion = -1;        // the blockers' version the path was planned on
  bool unreachable = false;    // no ground path to the goal

  // ---- Work ----
  HostUnit* gatherTarget = nullptr;  // the patch or refinery a worker goes back to
  HostUnit* resourceUser = nullptr;  // (patches and refineries) the worker working it now
  HostUnit* reservedBy = nullptr;    // (patches) a worker that moved over to it from a busy patch
  int timer = 0;                     // frames left of the current timed step (mining, siege ...)
  bool waiting = false;              // a worker queued at a busy patch or refinery
  bool carriedGas = false;           // what the worker last handed over at a depot was gas
  int heldSupply = 0;      // half units of its owner's supply used that this unit holds
  int providedSupply = 0;  // half units of its owner's supply total that this unit provides
  HostPlayer* supplyOwner = nullptr;

  // ---- Fixed-point remainders ----
  int hitPointFraction = 0;  // 1/256 hit points gained by construction or repair, not yet whole
  int energyFraction = 0;    // 1/256 energy
  double repairMinerals = 0, repairGas = 0;  // price of repair owed, not yet paid

  bool trainingStarted = false;      // (producers) the queue's first unit is under way
  bool nukeArmed = false;            // (Nuclear Silos) a finished missile waits inside

  // ---- Zerg ----
  int larvaTimer = 0;
  HostUnit* larvaParent = nullptr;      // (larvae) the hatchery that grew it
  std::vector<HostUnit*> larvae;        // (hatcheries) the larvae it grew, pruned as they morph or die

  // ---- Vision: where this unit lit the grids of its players (its owner, and any who parasited it) ----
  std::uint32_t litPlayers = 0;  // a bit per player id
  int litTileX = -1, litTileY = -1;
  int litRange = 0;   // tiles
  int litLevel = 0;   // the ground level it sees from, or -1 for everything (air)
};

// Ground a player sees for a moment: the glimpse of an attacker (Vision.cpp).
struct Glimpse {
  const HostPlayer* player = nullptr;
  int tileX = 0, tileY = 0;
  int endFrame = 0;  // the frame from which it is no longer seen
};

struct WorldState {
  std::deque<UnitState> units;  // a deque: growing it keeps references to earlier units valid
  std::vector<Glimpse> glimpses;
  std::vector<HostUnit*> supplyHolders;  // units holding or providing supply, checked for death
  // Walk grid (y * walkWidth + x): 1 where ground units may go (walkable and free of buildings).
  std::vector<std::uint8_t> passable;
  int passableVersion = -1;  // the world's blockers version the grid was built on
  std::vector<int> components;            // walk grid: connected free ground, -1 blocked
  std::vector<unsigned char> clearTiles;   // per build tile, how many of its 16 walk cells are free
  // For goals out of a component's reach: (component, goal cell) -> the component's cell nearest the
  // goal, -1 for none. Valid for the grid's version; units cut off from their goal ask every frame.
  std::unordered_map<std::int64_t, int> nearestCells;
  // A* scratch, reset lazily by stamping each search: one for the walk grid, one for build tiles.
  struct PathScratch {
    std::vector<int> cost;
    std::vector<int> parent;
    std::vector<std::uint32_t> seen;
    std::vector<std::uint32_t> closed;
    std::uint32_t stamp = 0;
  };
  PathScratch fineSearch;
  PathScratch coarseSearch;
};

// The rules' state of the world, made on first use.
WorldState& worldState(World& world);
UnitState& unitState(World& world, const HostUnit& unit);
// The unit's record for read-only callers, or null when the rules have not touched the unit yet.
const UnitState* findUnitState(const World& world, const HostUnit& unit);

}  // namespace host::rules
