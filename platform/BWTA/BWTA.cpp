// The kit's process-wide state (the map read last, the terrain analysed last, the players' start
// tiles) and the queries over it.
#include "BWTA.h"

#include <utility>

#include "BWAPI/Game.h"
#include "BWAPI/Unit.h"
#include "BWTA/Analysis.h"
#include "BWTA/Paths.h"

namespace BWTA {
namespace {

// The kit's only mutable state. readMap writes the input on the game thread; analyze reads it and
// writes the terrain on the worker; the queries read the terrain. The caller orders them (thread
// start after readMap, its own release/acquire after analyze), as the kit takes no lock.
struct KitState {
  MapInput input;
  std::vector<std::pair<BWAPI::Player*, BWAPI::TilePosition>> playerStarts;
  std::unique_ptr<Terrain> terrain;
};

KitState& state() {
  static KitState kit;
  return kit;
}

const Terrain& terrainOrEmpty() {
  static const Terrain empty(0, 0);
  const auto& terrain = state().terrain;
  return terrain ? *terrain : empty;
}

}  // namespace

MapInput readMapInput(const BWAPI::Game& game) {
  MapInput in;
  in.width = game.mapWidth();
  in.height = game.mapHeight();
  const int ww = in.walkWidth(), wh = in.walkHeight();
  in.walkable.assign(static_cast<std::size_t>(ww) * static_cast<std::size_t>(wh), 0);
  for (int y = 0; y < wh; ++y)
    for (int x = 0; x < ww; ++x) in.walkable[static_cast<std::size_t>(y * ww + x)] = game.isWalkable(x, y) ? 1 : 0;
  in.buildable.assign(static_cast<std::size_t>(in.width) * static_cast<std::size_t>(in.height), 0);
  in.groundHeight.assign(in.buildable.size(), 0);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) {
      in.buildable[static_cast<std::size_t>(y * in.width + x)] = game.isBuildable(x, y) ? 1 : 0;
      in.groundHeight[static_cast<std::size_t>(y * in.width + x)] = static_cast<std::uint8_t>(game.getGroundHeight(x, y));
    }
  in.startLocations = game.getStartLocations();
  for (const BWAPI::UnitSet* set : {&game.getMinerals(), &game.getGeysers()})
    for (BWAPI::Unit* unit : *set)
      in.resources.push_back({unit, unit->getType().getID(), unit->getTilePosition(), unit->getResources()});
  return in;
}

void readMap() {
  KitState& kit = state();
  kit.input = readMapInput(*BWAPI::Broodwar);
  kit.playerStarts.clear();
  for (BWAPI::Player* player : BWAPI::Broodwar->getPlayers()) kit.playerStarts.push_back({player, player->getStartLocation()});
}

void analyze() { state().terrain = analyzeMap(state().input); }

const MapInput& getMapInput() { return state().input; }

void setTerrain(std::unique_ptr<Terrain> terrain) { state().terrain = std::move(terrain); }
const Terrain* getTerrain() { return state().terrain.get(); }

const RegionSet& getRegions() { return terrainOrEmpty().regions(); }
const ChokepointSet& getChokepoints() { return terrainOrEmpty().chokepoints(); }
const BaseLocationSet& getBaseLocations() { return terrainOrEmpty().baseLocations(); }
const BaseLocationSet& getStartLocations() { return terrainOrEmpty().startLocations(); }

BaseLocation* getStartLocation(BWAPI::Player* player) {
  if (player == nullptr) return nullptr;
  // The start tile as readMap saw it, so that the worker need not ask the host; a player readMap
  // did not see (a test's hand-built terrain) is asked directly.
  BWAPI::TilePosition start{-1, -1};
  bool known = false;
  for (const auto& [p, tile] : state().playerStarts)
    if (p == player) {
      start = tile;
      known = true;
    }
  if (!known) start = player->getStartLocation();
  for (BaseLocation* base : getStartLocations())
    if (base->getTilePosition() == start) return base;
  return nullptr;
}

Region* getRegion(int tileX, int tileY) { return terrainOrEmpty().regionAt({tileX, tileY}); }
Region* getRegion(BWAPI::TilePosition tile) { return terrainOrEmpty().regionAt(tile); }
Region* getRegion(BWAPI::Position position) { return terrainOrEmpty().regionAt(BWAPI::TilePosition(position)); }

double getGroundDistance(BWAPI::TilePosition start, BWAPI::TilePosition end) {
  return groundDistance(terrainOrEmpty(), start, end);
}
std::vector<BWAPI::TilePosition> getShortestPath(BWAPI::TilePosition start, BWAPI::TilePosition end) {
  return shortestPath(terrainOrEmpty(), start, {end});
}
std::vector<BWAPI::TilePosition> getShortestPath(BWAPI::TilePosition start, const std::set<BWAPI::TilePosition>& targets) {
  return shortestPath(terrainOrEmpty(), start, targets);
}

}  // namespace BWTA
