#pragma once
// Live match start-up, the terrain analysis worker, and the frame step.
#include "module/MatchState.h"

// Creates, strictly in this order, the strategy manager, the analysis overlay (which reads the map
// and starts the analysis worker) and the build manager. A match before this one in the same
// process leaves the squad's regions and the scout pointing into its terrain and its units; they
// are forgotten first.
void createManagers();

// Starts analysisThread on a thread of its own (default attributes, no argument). The own player's
// start tile is taken here, on the game thread, because the worker must not call the host. The
// thread is detached at once: nobody joins it and its handle is not kept. When no thread can be
// started the bot says so ("ERROR: No se pudo iniciar el analisis del mapa") and goes on without
// the analysis.
void startAnalysisWorker();

// Returns once no analysis worker runs any more: the last one started has made its final write.
// Returns at once when none was started. Game thread only.
void waitForAnalysisWorkerToEnd();

// The analysis worker's entry: analyses the map, stores homeRegion (left unchanged when the kit
// finds no start base location at the own start tile), then sets mapAnalyzed and
// analysisJustFinished with release stores, and last marks itself ended for
// waitForAnalysisWorkerToEnd. Returns 0 (null).
void* analysisThread(void* unused);

// Every frame of a live game: the synchronisation of the two managers on the first frame and then
// every 51st, the build manager's step, then the overlay once the map is analysed.
void stepFrame();
