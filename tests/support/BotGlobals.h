#pragma once
// Every process-wide global of the bot back to how the library loads it, so that no test depends
// on what another left behind.
#include <BWTA.h>

#include "build/BuildManager.h"
#include "defence/GrupoAntiaereo.h"
#include "module/AnalysisOverlay.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/Scouting.h"
#include "strategy/StrategyManager.h"

inline void resetBotGlobals() {
  strategyManager.reset();
  buildManager.reset();
  analysisOverlay.reset();
  homeRegion = nullptr;
  mapAnalyzed.store(false);
  analysisJustFinished.store(false);
  syncCounter = 50;
  strategyState = 0;
  scoutUnit = nullptr;
  scoutWaypoints.clear();
  waypointCount = 0;
  nextWaypoint = 0;
  squadTargetRegion = nullptr;
  squadStagingRegion = nullptr;
  attackDelayCounter = 0;
  squadEngaged = false;
  restorationQueue.clear();
  matrixQueue.clear();
  knownEnemyTiles.clear();
  antiAirWest.reset();
  antiAirEast.reset();
  antiAirNorth.reset();
  antiAirSouth.reset();
  BWTA::setTerrain(nullptr);
}
