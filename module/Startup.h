#pragma once
// Live match start-up, the terrain analysis worker, and the frame step.
#include "module/MatchState.h"

// Creates, strictly in this order, the strategy manager, the analysis overlay (which reads the map
// and starts the analysis worker) and the build manager.
void createManagers();

// The analysis worker's entry: analyses the map, stores homeRegion, then sets mapAnalyzed and
// analysisJustFinished. Returns 0.
void* analysisThread(void* unused);

// Every frame of a live game: the synchronisation of the two managers every 51 frames, the build
// manager's step, then the overlay once the map is analysed.
void stepFrame();
