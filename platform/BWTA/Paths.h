#pragma once
// Ground distances and shortest paths over the walkable build tiles of a terrain: eight neighbours,
// a diagonal step only when both tiles beside it are walkable too (no cutting of corners), steps of
// 32 pixels straight and 32 * 1.414 diagonally. Costs are summed in integers, so a distance is the
// same in both directions to the last bit. An end on an unwalkable tile is moved to the nearest
// walkable tile within tuning::kPathSnapRadius (the path then starts or ends there).
#include <cstdint>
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

// Ground distances from one tile, or from the nearest of several, to every build tile, from a
// single search of the whole map: for many look-ups from one place. at(tile) is
// groundDistance(from, tile) to the last bit (from the nearest source for several). Keeps a
// reference to the terrain, which must outlive it.
class GroundDistances {
 public:
  GroundDistances(const Terrain& terrain, BWAPI::TilePosition from);
  GroundDistances(const Terrain& terrain, const std::set<BWAPI::TilePosition>& from);
  double at(BWAPI::TilePosition tile) const;  // pixels; -1 when no ground path

 private:
  const Terrain& terrain_;
  std::vector<std::int64_t> cost_;  // per Terrain::ringIndex, in path units; -1 unreached (empty: no source)
};

}  // namespace BWTA
