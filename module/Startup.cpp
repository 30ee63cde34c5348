#include "module/Startup.h"

#include <pthread.h>

#include "build/BuildManager.h"
#include "module/AnalysisOverlay.h"
#include "strategy/StrategyManager.h"

namespace {

// syncCounter counts the frames since the last synchronisation; at this value (or above) the frame
// synchronises. The first live frame finds the counter at its load value, 50, and synchronises;
// after that one frame in 51 does.
constexpr int kSyncThreshold = 50;

// The own player's start tile, written on the game thread before the worker is created (thread
// creation orders it before everything the worker does) and only read by the worker.
BWAPI::TilePosition ownStartTile = BWAPI::TilePositions::None;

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
  strategyManager = std::make_unique<StrategyManager>();
  analysisOverlay = std::make_unique<AnalysisOverlay>();
  buildManager = std::make_unique<BuildManager>();
}

void startAnalysisWorker() {
  const BWAPI::Player* self = BWAPI::Broodwar->self();
  ownStartTile = self != nullptr ? self->getStartLocation() : BWAPI::TilePositions::None;
  pthread_t worker;
  if (pthread_create(&worker, nullptr, analysisThread, nullptr) == 0) pthread_detach(worker);
}

void* analysisThread(void*) {
  BWTA::analyze();
  if (BWTA::BaseLocation* home = ownStartBaseLocation()) homeRegion = home->getRegion();
  mapAnalyzed.store(true, std::memory_order_release);
  analysisJustFinished.store(true, std::memory_order_release);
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
