// The build manager's construction and its per-frame step. The step is one fixed sequence; the
// costly walks run on their own periods, and a frame on which periods coincide runs them all in
// the sequence's order.
#include "build/BuildManager.h"

#include "build/Lookups.h"
#include "build/Production.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"
#include "module/AnalysisOverlay.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/HomeGuard.h"
#include "squads/Scouting.h"

namespace {

constexpr int kScanPeriod = 46;
constexpr int kScanRemainder = 3;
constexpr int kRepairPeriod = 26;
constexpr int kProductionPeriod = 24;
// The balance runs on the step after the counter reaches this, so every 101 steps.
constexpr int kWorkerBalanceSteps = 100;
constexpr int kRepairerBoxColor = 61;
constexpr int kNaturalDefenceState = 5;

namespace Types = BWAPI::UnitTypes;

}  // namespace

BuildManager::BuildManager() {
  BWAPI::Player* self = BWAPI::Broodwar->self();
  homeCommandCenter = firstOwnUnit([](BWAPI::Unit* unit) { return unit->getType().isResourceDepot(); });
  if (homeCommandCenter != nullptr)
    homeTile = std::make_unique<BWAPI::TilePosition>(homeCommandCenter->getTilePosition());
  // A replay has no own player; the match start-up never builds a manager there, but nothing breaks
  // if one is built anyway.
  if (self != nullptr) {
    owned[TerranUnitSlot::SCV] = self->completedUnitCount(Types::Terran_SCV);
    owned[TerranUnitSlot::CommandCenter] = self->completedUnitCount(Types::Terran_Command_Center);
  }
  Easy = std::make_unique<AttackSquad>();
  homeGuard = std::make_unique<HomeGuard>();
}

BuildManager::~BuildManager() = default;

void BuildManager::updateBuildManager() {
  const int frame = BWAPI::Broodwar->getFrameCount();
  if (mapAnalyzed.load(std::memory_order_acquire)) stepAnalysedMap();
  if (frame % kScanPeriod == kScanRemainder) scanHiddenEnemies();
  stepRepairers();
  if (Easy != nullptr)
    Easy->updateSquad();
  else
    BWAPI::Broodwar->printf("ERROR: Easy es NULL");
  if (frame % kRepairPeriod == 0) repairAndResume();
  if (workerBalanceCounter >= kWorkerBalanceSteps) {
    workerBalanceCounter = 0;
    constructionPending = 0;
    balanceWorkers();
  } else {
    ++workerBalanceCounter;
  }
  if (frame % kProductionPeriod == 0) produce(*this);
}

// Everything that needs the terrain analysis. The main defence is made on the first analysed frame
// whatever the analysis found: without a home region (no own start location) there is no entrance,
// and the defence, made without a chokepoint or region, simply has no line. The anti-air ring is
// laid out around the home region, so without one there is none.
void BuildManager::stepAnalysedMap() {
  analysisSeen = true;
  stepScouting();
  if (mainDefense == nullptr) {
    mainDefense = std::make_unique<ChokeDefense>(findHomeEntranceChoke(), homeRegion);
  } else {
    mainDefense->updateDefense();
  }
  if (naturalDefense != nullptr) naturalDefense->updateDefense();
  if (naturalDefense == nullptr && strategyStateCopy == kNaturalDefenceState && enemyRegion != nullptr) {
    if (BWTA::Region* natural = findExpansionRegion())
      naturalDefense = ChokeDefense::forNatural(natural, enemyRegion);
  }
  if (antiAir == nullptr && homeRegion != nullptr) antiAir = std::make_unique<GrupoAntiaereo>(homeRegion);
  if (homeGuard != nullptr) homeGuard->updateHomeGuard();
}

// The route on the first analysed frame, the scout on the next, then one step per frame. A frame
// with no free worker (all constructing) creates no scouting state; the next frame tries again.
void BuildManager::stepScouting() {
  if (scoutRoute == nullptr) {
    scoutRoute = std::make_unique<ScoutRoute>();
  } else if (scoutState == nullptr) {
    if (BWAPI::Unit* worker = findFreeWorker()) scoutState = startScouting(worker, *scoutRoute);
  } else {
    stepScout(*scoutState);
  }
}

// A repairer that has finished (alive and no longer repairing) frees its slot; a dead one keeps it.
void BuildManager::stepRepairers() {
  for (BWAPI::Unit*& repairer : repairers) {
    if (repairer == nullptr || !repairer->exists()) continue;
    drawUnitBox(repairer, kRepairerBoxColor);
    if (!repairer->isRepairing()) repairer = nullptr;
  }
}
