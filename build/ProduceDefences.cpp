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

// The main defence first, then the natural. A defence whose line the game refuses at every free site
// can take no bunker there, so the natural is served in its place; a defence whose search found no
// line is still served, and has no tile to give. When the defence that would be served has none, the
// pass says so.
void produceBunker(BuildManager& manager) {
  bool wanted = false;
  for (ChokeDefense* defence : {manager.mainDefense.get(), manager.naturalDefense.get()}) {
    if (!wantsBunker(manager, defence)) continue;
    wanted = true;
    const std::unique_ptr<BWAPI::TilePosition> tile = defence->getBunkerPosition();
    if (tile != nullptr) {
      manager.buildAt(*tile, BWAPI::UnitTypes::Terran_Bunker.getID());
      return;
    }
    if (!defence->hasLine()) break;
  }
  if (wanted) BWAPI::Broodwar->printf("ERROR: No encuentro posicion para construir el bunker");
}

// The main chokepoint first, then the ring, then the natural: only the first branch whose tests pass
// is tried, whatever comes of it. A main line whose free turret sites the game all refuses fails the
// main's tests, so the ring and the natural are not held up for good behind it.
void produceMissileTurret(BuildManager& manager) {
  if (!ownsSome(manager, TerranUnitSlot::EngineeringBay) ||
      manager.owned[TerranUnitSlot::MissileTurret] >= turretTarget(manager))
    return;
  ChokeDefense* mainDefense = manager.mainDefense.get();
  ChokeDefense* naturalDefense = manager.naturalDefense.get();
  if (mainDefense != nullptr && mainDefense->countTurrets() < kTurretsPerDefence && hasStock(kTurretStock) &&
      latchClear(manager)) {
    const std::unique_ptr<BWAPI::TilePosition> tile = mainDefense->getTurretPosition();
    if (tile != nullptr || !mainDefense->hasLine()) {
      buildTurretAt(manager, tile);
      return;
    }
  }
  if (manager.antiAir != nullptr && mainHoldsTanks(manager) && manager.antiAir->needsTurret() &&
      hasStock(kTurretStock) && latchClear(manager)) {
    buildRingTurret(manager);
  } else if (naturalDefense != nullptr && mainHoldsTanks(manager) &&
             naturalDefense->countTurrets() < kTurretsPerDefence && hasStock(kTurretStock) && latchClear(manager)) {
    buildTurretAt(manager, naturalDefense->getTurretPosition());
  }
}
