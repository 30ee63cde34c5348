#include "module/Startup.h"

#include <pthread.h>

#include <atomic>

#include "build/BuildManager.h"
#include "module/AnalysisOverlay.h"
#include "squads/AttackSquad.h"
#include "squads/Scouting.h"
#include "strategy/StrategyManager.h"

namespace {

// syncCounter counts the frames since the last synchronisation; at this value (or above) the frame
// synchronises. The first live frame finds the counter at its load value, 50, and synchronises;
// after that one frame in 51 does.
constexpr int kSyncThreshold = 50;

// The own player's start tile, written on the game thread before the worker is created (thread
// creation orders it before everything the worker does) and only read by the worker.
BWAPI::TilePosition ownStartTile = BWAPI::TilePositions::None;

// True from just before a worker is created until its last write. The worker is detached, so this
// flag, not a join, tells a later match start that the kit's input and terrain, ownStartTile and
// homeRegion are no longer the worker's.
std::atomic<bool> analysisWorkerRunning{false};

// The squad's regions lie in the terrain of the match that set them, which the next analysis frees;
// the scout is a unit of that match. homeRegion is the worker's, reset by the overlay.
void forgetPreviousMatch() {
  squadTargetRegion = nullptr;
  squadStagingRegion = nullptr;
  scoutUnit = nullptr;
}

// The kit's start base location at the own start tile: the same answer as
// BWTA::getStartLocation(self), without asking the host from the worker.
BWTA::BaseLocation* ownStartBaseLocation() {
  for (BWTA::BaseLocation* base : BWTA::getStartLocations())
    if (base->getTilePosition() == ownStartTile) return base;
  return nullptr;
}

// Wishes go to the build manager, research flags come back: the build manager's flags first, so
// that the update sees what was ordered since the last synchronisation, and the wishes right after,
// so that the build manager's step of this same frame acts on them.
void synchroniseManagers(StrategyManager& strategy, BuildManager& build) {
  strategy.researchOrdered = build.researchOrdered;
  strategy.updateStrategy();
  build.wanted = strategy.wanted;
  build.researchWanted = strategy.researchWanted;
  build.strategyStateCopy = strategyState;
}

}  // namespace

void createManagers() {
  forgetPreviousMatch();
  strategyManager = std::make_unique<StrategyManager>();
  analysisOverlay = std::make_unique<AnalysisOverlay>();
  buildManager = std::make_unique<BuildManager>();
}

void startAnalysisWorker() {
  const BWAPI::Player* self = BWAPI::Broodwar->self();
  ownStartTile = self != nullptr ? self->getStartLocation() : BWAPI::TilePositions::None;
  analysisWorkerRunning.store(true, std::memory_order_relaxed);
  pthread_t worker;
  if (pthread_create(&worker, nullptr, analysisThread, nullptr) == 0) {
    pthread_detach(worker);
    return;
  }
  // No worker: mapAnalyzed stays false, so everything that needs the terrain keeps waiting.
  analysisWorkerRunning.store(false, std::memory_order_relaxed);
  BWAPI::Broodwar->printf("ERROR: No se pudo iniciar el analisis del mapa");
}

void waitForAnalysisWorkerToEnd() { analysisWorkerRunning.wait(true, std::memory_order_acquire); }

void* analysisThread(void*) {
  BWTA::analyze();
  if (BWTA::BaseLocation* home = ownStartBaseLocation()) homeRegion = home->getRegion();
  mapAnalyzed.store(true, std::memory_order_release);
  analysisJustFinished.store(true, std::memory_order_release);
  // Nothing of the bot or the kit is touched after this.
  analysisWorkerRunning.store(false, std::memory_order_release);
  analysisWorkerRunning.notify_all();
  return nullptr;
}

void stepFrame() {
  if (strategyManager && buildManager) {
    if (syncCounter >= kSyncThreshold) {
      synchroniseManagers(*strategyManager, *buildManager);
      syncCounter = 0;
    } else {
      ++syncCounter;
    }
  }
  if (buildManager) buildManager->updateBuildManager();
  if (analysisOverlay && mapAnalyzed.load(std::memory_order_acquire)) drawOverlay();
}
