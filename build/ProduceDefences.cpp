// Steps 15 and 16 of the production pass: bunkers and missile turrets for the two chokepoint
// defences and the anti-air ring. The defences and the ring choose the tiles; the pass chooses who
// is served first.
#include <memory>

#include <BWAPI.h>

#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "build/ProductionGates.h"
#include "build/ProductionSteps.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"

namespace {

constexpr int kBunkersPerDefence = 3;
constexpr StockNeed kBunkerStock = StockNeed::moreThan(150);
constexpr int kTurretsPerDefence = 2;
constexpr StockNeed kTurretStock = StockNeed::moreThan(100);
// The ring and the natural wait until the main chokepoint holds this many living siege tanks.
constexpr int kTanksBeforeOuterTurrets = 3;
// A Comsat Station scans an unexplored ring tile only with more energy than this.
constexpr int kScanEnergy = 50;

bool wantsBunker(const BuildManager& manager, const ChokeDefense* defence) {
  return defence != nullptr && defence->countBunkers() < kBunkersPerDefence && hasStock(kBunkerStock) &&
         wantsMore(manager, TerranUnitSlot::Bunker) && latchClear(manager);
}

int turretTarget(const BuildManager& manager) {
  int target = 0;
  if (manager.mainDefense != nullptr) target += kTurretsPerDefence;
  if (manager.antiAir != nullptr) target += manager.antiAir->capacity;
  if (manager.naturalDefense != nullptr) target += kTurretsPerDefence;
  return target;
}

bool mainHoldsTanks(const BuildManager& manager) {
  return manager.mainDefense != nullptr && manager.mainDefense->countTanks() >= kTanksBeforeOuterTurrets;
}

void buildTurretAt(BuildManager& manager, const std::unique_ptr<BWAPI::TilePosition>& tile) {
  if (tile != nullptr) manager.buildAt(*tile, BWAPI::UnitTypes::Terran_Missile_Turret.getID());
}

// Ring tiles may lie in unexplored ground, where no worker can be sent to build: a scan reveals it
// for a later pass.
void buildRingTurret(BuildManager& manager) {
  const std::unique_ptr<BWAPI::TilePosition> tile = manager.antiAir->getPosicionMisileTurret();
  if (tile == nullptr) return;
  if (BWAPI::Broodwar->isExplored(*tile)) {
    buildTurretAt(manager, tile);
    return;
  }
  BWAPI::Unit* comsat = findOwnUnit(BWAPI::UnitTypes::Terran_Comsat_Station.getID());
  if (comsat != nullptr && comsat->getEnergy() > kScanEnergy)
    comsat->useTech(BWAPI::TechTypes::Scanner_Sweep, BWAPI::Position(*tile));
}

}  // namespace

void produceBunker(BuildManager& manager) {
  ChokeDefense* defence = nullptr;
  if (wantsBunker(manager, manager.mainDefense.get()))
    defence = manager.mainDefense.get();
  else if (wantsBunker(manager, manager.naturalDefense.get()))
    defence = manager.naturalDefense.get();
  else
    return;
  const std::unique_ptr<BWAPI::TilePosition> tile = defence->getBunkerPosition();
  if (tile != nullptr)
    manager.buildAt(*tile, BWAPI::UnitTypes::Terran_Bunker.getID());
  else
    BWAPI::Broodwar->printf("ERROR: No encuentro posicion para construir el bunker");
}

// The main chokepoint first, then the ring, then the natural: only the first branch whose tests pass
// is tried, whatever comes of it.
void produceMissileTurret(BuildManager& manager) {
  if (!ownsSome(manager, TerranUnitSlot::EngineeringBay) ||
      manager.owned[TerranUnitSlot::MissileTurret] >= turretTarget(manager))
    return;
  ChokeDefense* mainDefense = manager.mainDefense.get();
  ChokeDefense* naturalDefense = manager.naturalDefense.get();
  if (mainDefense != nullptr && mainDefense->countTurrets() < kTurretsPerDefence && hasStock(kTurretStock) &&
      latchClear(manager)) {
    buildTurretAt(manager, mainDefense->getTurretPosition());
  } else if (manager.antiAir != nullptr && mainHoldsTanks(manager) && manager.antiAir->needsTurret() &&
             hasStock(kTurretStock) && latchClear(manager)) {
    buildRingTurret(manager);
  } else if (naturalDefense != nullptr && mainHoldsTanks(manager) &&
             naturalDefense->countTurrets() < kTurretsPerDefence && hasStock(kTurretStock) && latchClear(manager)) {
    buildTurretAt(manager, naturalDefense->getTurretPosition());
  }
}
