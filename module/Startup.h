#pragma once
// Live match start-up, the terrain analysis worker, and the frame step.
#include "module/MatchState.h"

// Creates, strictly in this order, the strategy manager, the analysis overlay (which reads the map
// and starts the analysis worker) and the build manager.
void createManagers();

// Starts analysisThread on a thread of its own (default attributes, no argument). The own player's
// start tile is taken here, on the game thread, because the worker must not call the host. The
// thread is detached at once: nobody joins it and its handle is not kept.
void startAnalysisWorker();

// The analysis worker's entry: analyses the map, stores homeRegion (left unchanged when the kit
// finds no start base location at the own start tile), then sets mapAnalyzed and
// analysisJustFinished with release stores. Returns 0 (null).
void* analysisThread(void* unused);

// Every frame of a live game: the synchronisation of the two managers on the first frame and then
// every 51st, the build manager's step, then the overlay once the map is analysed.
void stepFrame();
