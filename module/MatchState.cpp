/*
 * Defines the shared match state declared in the header: the managers start empty, homeRegion null
 * and both analysis flags false.
 */
#include "module/MatchState.h"

#include "build/BuildManager.h"
#include "module/AnalysisOverlay.h"
#include "strategy/StrategyManager.h"

std::unique_ptr<StrategyManager> strategyManager;
std::unique_ptr<BuildManager> buildManager;
std::unique_ptr<AnalysisOverlay> analysisOverlay;
BWTA::Region* homeRegion = nullptr;
std::atomic<bool> mapAnalyzed{false};
std::atomic<bool> analysisJustFinished{false};
int syncCounter = 50;
