/*
 * Builds a fresh grid of walk tiles on each call, open where the game reports walkable and closed
 * under every building and resource container of every player. It then searches breadth-first from
 * the cells just outside the start unit's footprint, stopping once a dequeued cell lies within
 * kReachRadius walk tiles of the target on both axes.
 */
#include "build/GroundPath.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

namespace placement_test {
namespace {

constexpr int kWalk = BWAPI::WALK_SIZE;
// The target counts as reached within this many walk tiles (a chokepoint's centre may fall on a
// cell that a wall's corner clips).
constexpr int kReachRadius = 2;

struct Extent {
  int left, top, right, bottom;  // walk tiles, inclusive
};

// Pixel extents divided by 8 give inclusive walk tiles: a unit at x 100 with dimensionLeft 16
// starts at (100 - 16) / 8 = 10.
Extent extentOf(const BWAPI::Unit& unit) {
  const BWAPI::Position p = unit.getPosition();
  const BWAPI::UnitType t = unit.getType();
  return {(p.x - t.dimensionLeft()) / kWalk, (p.y - t.dimensionUp()) / kWalk, (p.x + t.dimensionRight()) / kWalk,
          (p.y + t.dimensionDown()) / kWalk};
}

class WalkGrid {
 public:
  // A build tile is 32 pixels, so each holds 4 x 4 walk tiles.
  WalkGrid() : width_(BWAPI::Broodwar->mapWidth() * 4), height_(BWAPI::Broodwar->mapHeight() * 4) {
    open_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) open_[index(x, y)] = BWAPI::Broodwar->isWalkable(x, y);
    for (BWAPI::Player* player : BWAPI::Broodwar->getPlayers())
      for (BWAPI::Unit* unit : player->getUnits())
        if (unit->getType().isBuilding() || unit->getType().isResourceContainer()) block(extentOf(*unit));
  }

  bool isOpen(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && open_[index(x, y)]; }

  // Breadth-first from every open cell touching the extent's border, out to the target.
  bool joins(const Extent& start, int targetX, int targetY) const {
    std::vector<bool> seen(open_.size(), false);
    std::deque<std::pair<int, int>> queue;
    auto visit = [&](int x, int y) {
      if (!isOpen(x, y) || seen[index(x, y)]) return;
      seen[index(x, y)] = true;
      queue.emplace_back(x, y);
    };
    // The rows above and below run one cell past each side, so the corner cells are seeded too. A
    // building's own footprint is blocked, so the search starts outside it.
    for (int x = start.left - 1; x <= start.right + 1; ++x) {
      visit(x, start.top - 1);
      visit(x, start.bottom + 1);
    }
    for (int y = start.top; y <= start.bottom; ++y) {
      visit(start.left - 1, y);
      visit(start.right + 1, y);
    }
    while (!queue.empty()) {
      const auto [x, y] = queue.front();
      queue.pop_front();
      // A square box around the target, checked on dequeue, not a circle.
      if (std::abs(x - targetX) <= kReachRadius && std::abs(y - targetY) <= kReachRadius) return true;
      visit(x + 1, y);
      visit(x - 1, y);
      visit(x, y + 1);
      visit(x, y - 1);
    }
    return false;
  }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  // Clamped to the grid, so a footprint over the map edge blocks only the cells that exist.
  void block(const Extent& e) {
    for (int y = std::max(e.top, 0); y <= std::min(e.bottom, height_ - 1); ++y)
      for (int x = std::max(e.left, 0); x <= std::min(e.right, width_ - 1); ++x) open_[index(x, y)] = false;
  }

  int width_;
  int height_;
  std::vector<bool> open_;
};

}  // namespace

bool groundPathRemains(const BWAPI::Unit& from, BWAPI::Position to) {
  const WalkGrid grid;
  return grid.joins(extentOf(from), to.x / kWalk, to.y / kWalk);
}

}  // namespace placement_test
