// Placement on square rings around the home Command Center: every building the production pass
// places itself (and the Supply Depot when the map edge has no room).
#include <algorithm>
#include <array>

#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "build/Placement.h"
#include "module/MatchState.h"

namespace {

// The first ring leaves room around the Command Center for the mineral line and the workers.
constexpr int kFirstRingHalfSize = 7;
// Large buildings, and Barracks past the first two, start further out so they do not box in the
// base's centre.
constexpr int kOuterRingHalfSize = 9;
constexpr int kBarracksBeforeOuterRing = 2;

int firstHalfSize(BWAPI::UnitType type) {
  using namespace BWAPI::UnitTypes;
  if (type == Terran_Factory || type == Terran_Starport) return kOuterRingHalfSize;
  if (type == Terran_Barracks && BWAPI::Broodwar->self()->allUnitCount(Terran_Barracks) >= kBarracksBeforeOuterRing)
    return kOuterRingHalfSize;
  return kFirstRingHalfSize;
}

// One side of a ring: a fixed column (or row) walked along the other axis from centre + R down to
// centre - R.
struct RingSide {
  bool vertical;  // a column of tiles: x fixed, y walks
  int fixed;
  int alongCentre;
};

bool qualifies(const BuildManager& manager, BWAPI::Unit* worker, BWAPI::TilePosition tile, BWAPI::UnitType type) {
  if (!BWAPI::Broodwar->isExplored(tile)) return false;
  if (!mapAnalyzed.load(std::memory_order_acquire)) return false;
  // Without a home region (no own start base found) nothing counts as home, not even the tiles
  // that belong to no region.
  if (homeRegion == nullptr || BWTA::getRegion(tile) != homeRegion) return false;
  if (!BWAPI::Broodwar->canBuildHere(worker, tile, type)) return false;
  return hasSideClearance(type, tile) && manager.leavesDefenceSitesFree(type, tile);
}

// The first qualifying tile of the side, walking from the high end down; negative tiles along the
// side lie off the map and are not tried.
std::unique_ptr<BWAPI::TilePosition> walkSide(const BuildManager& manager, const RingSide& side, int halfSize,
                                              BWAPI::Unit* worker, BWAPI::UnitType type) {
  // A side whose line lies west or north of the map is skipped whole (the east and south sides
  // never do: the Command Center stands on the map).
  if (side.fixed < 0) return nullptr;
  for (int along = side.alongCentre + halfSize; along >= side.alongCentre - halfSize; --along) {
    if (along < 0) continue;
    const BWAPI::TilePosition tile = side.vertical ? BWAPI::TilePosition(side.fixed, along)
                                                   : BWAPI::TilePosition(along, side.fixed);
    if (qualifies(manager, worker, tile, type)) return std::make_unique<BWAPI::TilePosition>(tile);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<BWAPI::TilePosition> BuildManager::findBuildTile(BWAPI::UnitType type) {
  const int startHalfSize = firstHalfSize(type);
  BWAPI::Unit* worker = findFreeWorker();
  if (worker == nullptr || homeTile == nullptr) return nullptr;
  const int cx = homeTile->x;
  const int cy = homeTile->y;
  // Past this half-size no tile of a ring lies on the map.
  const int lastHalfSize = std::max(BWAPI::Broodwar->mapWidth(), BWAPI::Broodwar->mapHeight());
  for (int r = startHalfSize; r <= lastHalfSize; ++r) {
    const std::array<RingSide, 4> sides{{
        {true, cx - r, cy},   // left
        {false, cy - r, cx},  // top
        {true, cx + r, cy},   // right
        {false, cy + r, cx},  // bottom
    }};
    for (const RingSide& side : sides) {
      if (auto tile = walkSide(*this, side, r, worker, type)) return tile;
    }
  }
  return nullptr;
}
