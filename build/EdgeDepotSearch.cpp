// Supply Depots go in a band along the map edge nearest home, out of the way of traffic: lines
// parallel to that edge, from the edge inward, each walked from the home centre away from the
// entrance.
#include <algorithm>

#include "build/Lookups.h"
#include "build/Placement.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"

namespace {

// Depots closer than this to the Command Center would crowd the mineral line.
constexpr double kMinDepotDistanceTiles = 5.0;
constexpr double kTilesPerPixel = 1.0 / BWAPI::TILE_SIZE;

// Inclusive run of coordinates with a step of +1 or -1.
struct Run {
  int first;
  int last;
  int step;
  bool contains(int value) const { return step > 0 ? value <= last : value >= last; }
};

// Lines parallel to the chosen edge, and the walk along each line.
struct EdgeWalk {
  bool vertical;  // a left or right edge: lines are columns, the walk goes along rows
  Run lines;
  Run along;
};

EdgeWalk chooseWalk(BWAPI::TilePosition centre, BWAPI::TilePosition entrance, int mapWidth, int mapHeight) {
  const int depotWidth = BWAPI::UnitTypes::Terran_Supply_Depot.tileWidth();
  const int depotHeight = BWAPI::UnitTypes::Terran_Supply_Depot.tileHeight();
  const int dx = std::min(centre.x, mapWidth - centre.x);
  const int dy = std::min(centre.y, mapHeight - centre.y);
  // Ties go to the horizontal edge, and to the right and bottom edges.
  if (dx < dy) {
    const Run lines = centre.x < mapWidth - centre.x ? Run{0, mapWidth - 1, 1} : Run{mapWidth - depotWidth, 0, -1};
    const Run along = entrance.y > centre.y ? Run{centre.y, 0, -1} : Run{centre.y, mapHeight, 1};
    return {true, lines, along};
  }
  const Run lines = centre.y < mapHeight - centre.y ? Run{0, mapHeight - 1, 1} : Run{mapHeight - depotHeight, 0, -1};
  const Run along = entrance.x > centre.x ? Run{centre.x, 0, -1} : Run{centre.x, mapWidth, 1};
  return {false, lines, along};
}

bool isFarEnough(BWAPI::Unit* commandCenter, BWAPI::TilePosition tile) {
  return commandCenter->getDistance(BWAPI::Position(tile)) * kTilesPerPixel > kMinDepotDistanceTiles;
}

}  // namespace

std::unique_ptr<BWAPI::TilePosition> findEdgeDepotTile() {
  if (!mapAnalyzed.load(std::memory_order_acquire)) return nullptr;
  // Without an entrance there is no "away from it" to walk towards; the production pass then takes
  // the ring search's tile.
  const std::unique_ptr<BWAPI::Position> entrancePosition = findHomeEntrancePosition();
  if (entrancePosition == nullptr || homeRegion == nullptr) return nullptr;
  const BWAPI::TilePosition entrance(*entrancePosition);
  const BWAPI::TilePosition centre(homeRegion->getCenter());
  BWAPI::Unit* commandCenter = findOwnUnit(BWAPI::UnitTypes::Terran_Command_Center.getID());
  BWAPI::Unit* worker = findFreeWorker();

  const BWAPI::UnitType depot = BWAPI::UnitTypes::Terran_Supply_Depot;
  const EdgeWalk walk = chooseWalk(centre, entrance, BWAPI::Broodwar->mapWidth(), BWAPI::Broodwar->mapHeight());
  for (int line = walk.lines.first; walk.lines.contains(line); line += walk.lines.step) {
    for (int along = walk.along.first; walk.along.contains(along); along += walk.along.step) {
      const BWAPI::TilePosition tile = walk.vertical ? BWAPI::TilePosition(line, along) : BWAPI::TilePosition(along, line);
      // Once the line leaves home, the rest of it is someone else's ground.
      if (!fitsHomeRegion(tile, depot)) break;
      if (worker != nullptr && worker->exists() && commandCenter != nullptr && isFarEnough(commandCenter, tile) &&
          BWAPI::Broodwar->canBuildHere(worker, tile, depot))
        return std::make_unique<BWAPI::TilePosition>(tile);
    }
  }
  return nullptr;
}
