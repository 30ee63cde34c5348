#pragma once
// Ground distances and shortest paths over the walkable build tiles of a terrain: eight neighbours,
// a diagonal step only when both tiles beside it are walkable too (no cutting of corners), steps of
// 32 pixels straight and 32 * 1.414 diagonally. Costs are summed in integers, so a distance is the
// same in both directions to the last bit. An end on an unwalkable tile is moved to the nearest
// walkable tile within tuning::kPathSnapRadius (the path then starts or ends there).
#include <set>
#include <vector>

#include "BWAPI/Position.h"
#include "BWTA/Terrain.h"

namespace BWTA {

// In pixels; -1 when no ground path joins the two tiles.
double groundDistance(const Terrain& terrain, BWAPI::TilePosition start, BWAPI::TilePosition end);

// From start to the nearest target, both ends included; empty when no target can be reached. Among
// equally near targets, the one the search reaches first (a fixed choice for a given terrain).
std::vector<BWAPI::TilePosition> shortestPath(const Terrain& terrain, BWAPI::TilePosition start,
                                              const std::set<BWAPI::TilePosition>& targets);

// Ground distances from the nearest of the sources to each of the tiles, in the tiles' order; each
// is groundDistance(nearest source, tile) to the last bit (pixels; -1 when no ground path). One
// search serves them all, and it ends as soon as the last of the tiles is reached: the fewer and
// nearer the tiles, the less of the map it covers.
std::vector<double> groundDistances(const Terrain& terrain, const std::set<BWAPI::TilePosition>& from,
                                    const std::vector<BWAPI::TilePosition>& to);

}  // namespace BWTA
