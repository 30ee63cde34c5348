#pragma once
// What the match start-up creates and what the analysis worker publishes, shared by every part of
// the bot. The worker writes the terrain kit's results and homeRegion before it sets mapAnalyzed
// (a release store); the game thread reads them only after it has seen mapAnalyzed (an acquire load).
#include <atomic>
#include <memory>

#include <BWTA.h>

class StrategyManager;
class BuildManager;
class AnalysisOverlay;

extern std::unique_ptr<StrategyManager> strategyManager;
extern std::unique_ptr<BuildManager> buildManager;
extern std::unique_ptr<AnalysisOverlay> analysisOverlay;

// Region of the own start base location; null from each live match start until its analysis has
// found it (and for the whole match on a map without an own start location).
extern BWTA::Region* homeRegion;
extern std::atomic<bool> mapAnalyzed;
extern std::atomic<bool> analysisJustFinished;
// Frames since the last synchronisation of the two managers; 50 at load, so the first live frame
// synchronises.
extern int syncCounter;
