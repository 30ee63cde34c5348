#pragma once
#include <BWAPI.h>

// Created once per live match by createManagers: has the terrain kit read the map, clears the two
// analysis flags and starts the analysis worker. Holds nothing itself.
class AnalysisOverlay {
 public:
  AnalysisOverlay();
};

// The per-frame debug drawing once the map is analysed: the analysis message, then the bullets.
void drawOverlay();
void drawBullets();
// An unfilled box around the 2 x 2 tiles whose top-left tile is given.
void drawTileBox(BWAPI::TilePosition tile);
// An unfilled box twice the unit's extent on every side; nothing for a null unit.
void drawUnitBox(BWAPI::Unit* unit, int color);
