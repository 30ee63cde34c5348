#include "module/AnalysisOverlay.h"

AnalysisOverlay::AnalysisOverlay() = default;
void drawOverlay() {}
void drawBullets() {}
void drawTileBox(BWAPI::TilePosition) {}
void drawUnitBox(BWAPI::Unit*, int) {}
