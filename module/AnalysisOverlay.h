#pragma once
#include <BWAPI.h>

// Created once per live match by createManagers: waits for an earlier match's analysis worker to
// end, has the terrain kit read the map (on the game thread), clears homeRegion and the two analysis
// flags and starts the analysis worker. Holds nothing itself.
class AnalysisOverlay {
 public:
  AnalysisOverlay();
};

// The per-frame debug drawing once the map is analysed: "Finished analyzing map." the first time
// it sees analysisJustFinished (which it clears), then the bullets.
void drawOverlay();
// A line along each bullet's velocity and a label with its type's name; green (117) and label byte
// 0x07 for the own player's bullets, red (111) and 0x06 for everyone else's.
void drawBullets();
// An unfilled box (colour 179) around the 2 x 2 tiles whose top-left tile is given.
void drawTileBox(BWAPI::TilePosition tile);
// An unfilled box twice the unit's extent on every side; nothing for a null unit.
void drawUnitBox(BWAPI::Unit* unit, int color);
