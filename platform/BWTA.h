#pragma once
// The terrain kit: reads the map from the game, analyses it into regions, chokepoints and base
// locations, and answers queries about them.
//
// readMap() runs on the game thread and copies what the analysis needs out of BWAPI::Broodwar.
// analyze() may run on another thread and works on that copy only. The queries may be used once
// analyze() has returned (the caller publishes that to other threads itself, with a release store
// after analyze() and an acquire load before the queries). The kit takes no lock: readMap,
// analyze and setTerrain must not overlap each other or the queries.
#include <memory>
#include <set>
#include <vector>

#include "BWAPI/Player.h"
#include "BWAPI/Position.h"
#include "BWTA/Analysis.h"
#include "BWTA/BaseLocation.h"
#include "BWTA/Chokepoint.h"
#include "BWTA/MapInput.h"
#include "BWTA/Polygon.h"
#include "BWTA/Region.h"
#include "BWTA/Terrain.h"

namespace BWAPI {
class Game;
}

namespace BWTA {

// On the game thread: copies the map (walk grid, buildability, ground height, start tiles,
// resources with their handles) and the players' start tiles out of BWAPI::Broodwar.
void readMap();
// On any thread, after readMap: analyses the copy (analyzeMap) and makes it the current terrain.
// Of the host it only reads the ids of the resource handles (fixed when a unit is created), which
// order the bases' unit sets.
void analyze();
// The copy that readMap made (empty before the first readMap).
const MapInput& getMapInput();
// What readMap copies of a game's map, as a plain value (the host and tests use it too).
MapInput readMapInput(const BWAPI::Game& game);

// Replaces the current analysis (a test's hand-built terrain, for instance). Start locations are
// matched to players by their start tile.
void setTerrain(std::unique_ptr<Terrain> terrain);
// The current analysis, or null before the first analyze().
const Terrain* getTerrain();

// Sets iterate in creation order, with one exception: a region's own chokepoints
// (Region::getChokepoints) come in the region's order, which puts its way out to the rest of the
// map last. The analysis orders them by ground distance (as getGroundDistance) from each
// chokepoint's centre to the region's targets, the nearest target counting: for a region that
// holds a start location, the start locations outside it; for any other region (or when no start
// lies outside), the map's centre (the tile with a region nearest the middle tile). Farthest first,
// a chokepoint with no ground path to a target counting as farthest; equal distances in creation
// order. So from a start, a side passage into a pocket or a back corridor comes before the ramp
// toward the enemy, and the last chokepoint that leads on is that ramp. A copy of the set keeps
// the order; a hand-built region keeps creation order unless given one (setChokepointOrder).
const RegionSet& getRegions();
const ChokepointSet& getChokepoints();
const BaseLocationSet& getBaseLocations();
const BaseLocationSet& getStartLocations();
// The base location at the player's start tile, or null.
BaseLocation* getStartLocation(BWAPI::Player* player);
// The region at a build tile, or null when the tile is off the map or in no region.
Region* getRegion(int tileX, int tileY);
Region* getRegion(BWAPI::TilePosition tile);
Region* getRegion(BWAPI::Position position);

// Ground distance in pixels between two build tiles, or -1 when no ground path joins them. Paths
// step on walkable build tiles (all 16 walk tiles walkable), eight ways without cutting corners; an
// end on an unwalkable tile moves to the nearest walkable one within 3 tiles (see BWTA/Paths.h).
double getGroundDistance(BWAPI::TilePosition start, BWAPI::TilePosition end);
// The shortest ground path of build tiles from start to end (both included), empty when none.
// Every step goes to one of the eight neighbours and never cuts a blocked corner.
std::vector<BWAPI::TilePosition> getShortestPath(BWAPI::TilePosition start, BWAPI::TilePosition end);
// The same to the nearest of several goals.
std::vector<BWAPI::TilePosition> getShortestPath(BWAPI::TilePosition start,
                                                 const std::set<BWAPI::TilePosition>& targets);

}  // namespace BWTA
