// The kit's process-wide state and its queries. The analysis itself is filled in by the terrain work.
#include "BWTA.h"

#include "BWAPI/Game.h"

namespace BWTA {
namespace {

struct MapCopy {
  int width = 0;
  int height = 0;
  std::vector<BWAPI::TilePosition> startTiles;
};

MapCopy& mapCopy() {
  static MapCopy copy;
  return copy;
}

std::unique_ptr<Terrain>& currentTerrain() {
  static std::unique_ptr<Terrain> terrain;
  return terrain;
}

const Terrain& terrainOrEmpty() {
  static const Terrain empty(0, 0);
  const auto& terrain = currentTerrain();
  return terrain ? *terrain : empty;
}

}  // namespace

void readMap() {
  MapCopy& copy = mapCopy();
  copy.width = BWAPI::Broodwar->mapWidth();
  copy.height = BWAPI::Broodwar->mapHeight();
  copy.startTiles = BWAPI::Broodwar->getStartLocations();
}

void analyze() { currentTerrain() = std::make_unique<Terrain>(mapCopy().width, mapCopy().height); }

void setTerrain(std::unique_ptr<Terrain> terrain) { currentTerrain() = std::move(terrain); }
const Terrain* getTerrain() { return currentTerrain().get(); }

const RegionSet& getRegions() { return terrainOrEmpty().regions(); }
const ChokepointSet& getChokepoints() { return terrainOrEmpty().chokepoints(); }
const BaseLocationSet& getBaseLocations() { return terrainOrEmpty().baseLocations(); }
const BaseLocationSet& getStartLocations() { return terrainOrEmpty().startLocations(); }

BaseLocation* getStartLocation(BWAPI::Player* player) {
  if (player == nullptr) return nullptr;
  const BWAPI::TilePosition start = player->getStartLocation();
  for (BaseLocation* base : getStartLocations())
    if (base->getTilePosition() == start) return base;
  return nullptr;
}

Region* getRegion(int tileX, int tileY) { return terrainOrEmpty().regionAt({tileX, tileY}); }
Region* getRegion(BWAPI::TilePosition tile) { return terrainOrEmpty().regionAt(tile); }
Region* getRegion(BWAPI::Position position) { return terrainOrEmpty().regionAt(BWAPI::TilePosition(position)); }

double getGroundDistance(BWAPI::TilePosition, BWAPI::TilePosition) { return -1; }
std::vector<BWAPI::TilePosition> getShortestPath(BWAPI::TilePosition, BWAPI::TilePosition) { return {}; }
std::vector<BWAPI::TilePosition> getShortestPath(BWAPI::TilePosition, const std::set<BWAPI::TilePosition>&) {
  return {};
}

}  // namespace BWTA
