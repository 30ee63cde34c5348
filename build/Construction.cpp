// Construction orders: a worker builds a building at a tile, or a Refinery on a geyser. Only buildAt
// raises the construction latch, and only when it actually gives the build order.
#include "build/Construction.h"

#include <BWAPI.h>

#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "build/ProductionGates.h"
#include "defence/ChokeDefense.h"
#include "squads/AttackSquad.h"

namespace {

constexpr int kMaxRefineries = 2;
// A worker is sent for a Refinery only above this, and ordered to build only above the second.
constexpr int kRefineryWorkerMinerals = 50;
constexpr int kRefineryOrderMinerals = 150;

bool canUseWorker(BWAPI::Unit* worker) {
  return worker != nullptr && worker->exists() && !worker->isConstructing() && worker->isCompleted();
}

// Sends the units standing on a footprint that the placement test refused out of the way, for a later
// pass to build there.
void clearFootprint(BuildManager& manager, const BWAPI::TilePosition& tile, BWAPI::UnitType type) {
  // Just past the footprint's bottom-right corner, so the units step aside rather than across it.
  const BWAPI::Position destination((tile.x + type.tileWidth() + 1) * BWAPI::TILE_SIZE,
                                    (tile.y + type.tileHeight() + 1) * BWAPI::TILE_SIZE);
  for (int i = 0; i < type.tileWidth(); ++i) {
    for (int j = 0; j < type.tileHeight(); ++j) {
      for (BWAPI::Unit* unit : BWAPI::Broodwar->getUnitsOnTile(tile.x + i, tile.y + j)) {
        // Group members move with their group, so the squad and the defences keep their shape.
        if (manager.Easy != nullptr && manager.Easy->containsUnit(unit))
          manager.Easy->moveSquadTo(destination);
        else if (manager.mainDefense != nullptr && manager.mainDefense->isDefendingMarine(unit))
          manager.mainDefense->rallyMarines();
        else if (manager.naturalDefense != nullptr && manager.naturalDefense->isDefendingMarine(unit))
          manager.naturalDefense->rallyMarines();
        else if (unit->exists() && !unit->getType().isBuilding())
          unit->move(destination);
      }
    }
  }
}

}  // namespace

void BuildManager::buildAt(const BWAPI::TilePosition& tile, int unitTypeId) {
  const BWAPI::UnitType type(unitTypeId);
  if (ownMinerals() <= type.mineralPrice() || ownGas() < type.gasPrice()) return;
  BWAPI::Unit* worker = findFreeWorker();
  if (!canUseWorker(worker)) return;
  if (!BWAPI::Broodwar->canBuildHere(worker, tile, type)) {
    clearFootprint(*this, tile, type);
    return;
  }
  if (BWAPI::Broodwar->isExplored(tile)) {
    // Until this building appears (or the next worker balance), the other build steps hold back, so
    // the stock is not spent twice on a building that does not exist yet.
    ++constructionPending;
    worker->build(tile, type);
  } else {
    worker->move(BWAPI::Position(tile));
  }
}

void BuildManager::buildRefinery(const BWAPI::TilePosition* geyserTile) {
  if (owned[TerranUnitSlot::Refinery] >= kMaxRefineries || ownMinerals() <= kRefineryWorkerMinerals) return;
  BWAPI::Unit* worker = findFreeWorker();
  if (worker == nullptr) return;
  BWAPI::TilePosition tile;
  if (geyserTile != nullptr) {
    tile = *geyserTile;
  } else {
    // The geyser is measured from the main's Command Center while it stands: the free worker may be
    // the scout, across the map, and gas fetched from a far geyser costs the workers that walk there.
    BWAPI::Unit* from = homeCommandCenter != nullptr && homeCommandCenter->exists() ? homeCommandCenter : worker;
    BWAPI::Unit* nearest = nullptr;
    for (BWAPI::Unit* geyser : BWAPI::Broodwar->getGeysers())
      if (nearest == nullptr || from->getDistance(geyser) < from->getDistance(nearest)) nearest = geyser;
    if (nearest == nullptr) return;
    tile = nearest->getTilePosition();
  }
  if (ownMinerals() <= kRefineryOrderMinerals) return;
  worker->build(tile, BWAPI::UnitTypes::Terran_Refinery);
}
