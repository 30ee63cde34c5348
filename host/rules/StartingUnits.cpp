// A player's start: the race's resource depot, four workers in a row below it, for Zerg an Overlord
// and three larvae; the starting stock; supply counted from the units.
#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {

void createStartingUnits(World& world, HostPlayer& player, BWAPI::TilePosition depotTile) {
  const BWAPI::Race race = player.getRace();
  HostUnit* depot = world.createUnitAtTile(&player, race.getCenter(), depotTile);
  const BWAPI::UnitType worker = race.getWorker();
  const int width = worker.dimensionLeft() + worker.dimensionRight() + 1;
  for (int i = 0; i < kStartingWorkers; ++i) {
    const int x = depot->left() + worker.dimensionLeft() + i * (width + 1);
    world.createUnit(&player, worker, {x, depot->bottom() + worker.dimensionUp() + kSpawnGap});
  }
  if (race == BWAPI::Races::Zerg) {
    world.createUnit(&player, BWAPI::UnitTypes::Zerg_Overlord, {depot->getPosition().x, depot->top()});
    for (int i = 0; i < kStartingLarvae; ++i) addLarva(world, *depot);
  }
  player.setMinerals(kStartingMinerals);
  player.setGas(kStartingGas);
  recountSupply(world, player);
}

}  // namespace host::rules
