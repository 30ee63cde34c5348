#pragma once
// Doodads and the check that keeps them harmless: every walkable tile stays reachable.
#include "Bases.h"
#include "Rng.h"

namespace mapgen {

// True when every walkable tile can be reached from every other, walking between edge-adjacent
// tiles.
bool allConnected(const Canvas& canvas);

// Tries `attempts` doodads in player 0's sector (copied to every player): rough ground that stays
// walkable but not buildable, or rocks that block. Each stands on one level of plain ground away
// from locked tiles, one level-step up (heights 1 and 3 are the game's doodad levels), and a rock
// that would cut any ground off is taken back.
void scatterDoodads(Canvas& canvas, Rng& rng, int attempts);

}  // namespace mapgen
