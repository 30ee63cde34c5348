#pragma once
// A start base as maps lay them out, for the economy tests: the resource depot, nine mineral patches
// and the geyser of the top-right start of Fighting Spirit, at the same offsets from the depot.
#include <vector>

#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

namespace testing_base {

constexpr BWAPI::TilePosition kDepotTile{20, 20};
constexpr BWAPI::TilePosition kPatchOffsets[] = {{8, 1}, {8, -1}, {7, 2}, {7, -2}, {7, 0},
                                                 {8, 3}, {6, 6}, {7, 5}, {7, 4}};
constexpr BWAPI::TilePosition kGeyserOffset{0, -5};
constexpr int kPatchAmount = 1500;
constexpr int kGeyserAmount = 5000;

struct StartBase {
  host::HostUnit* depot = nullptr;
  std::vector<host::HostUnit*> patches;  // in the map's order
  host::HostUnit* geyser = nullptr;
  std::vector<host::HostUnit*> workers;  // the starting four
};

inline StartBase makeStartBase(host::Scenario& s, host::HostPlayer* player) {
  StartBase base;
  for (const BWAPI::TilePosition offset : kPatchOffsets) {
    host::HostUnit* patch = s.add(BWAPI::UnitTypes::Resource_Mineral_Field,
                                  {kDepotTile.x + offset.x, kDepotTile.y + offset.y}, s.neutral());
    patch->setResources(kPatchAmount);
    base.patches.push_back(patch);
  }
  base.geyser = s.add(BWAPI::UnitTypes::Resource_Vespene_Geyser,
                      {kDepotTile.x + kGeyserOffset.x, kDepotTile.y + kGeyserOffset.y}, s.neutral());
  base.geyser->setResources(kGeyserAmount);
  host::rules::createStartingUnits(s.world(), *player, kDepotTile);
  for (BWAPI::Unit* unit : player->ownUnits()) {
    if (unit->getType().isResourceDepot()) base.depot = static_cast<host::HostUnit*>(unit);
    if (unit->getType().isWorker()) base.workers.push_back(static_cast<host::HostUnit*>(unit));
  }
  s.world().updateVision();
  return base;
}

// The patches nearest to the depot first (the middle of the column), as a player would spread workers.
inline std::vector<host::HostUnit*> patchesByDistance(const StartBase& base) {
  std::vector<host::HostUnit*> sorted = base.patches;
  std::stable_sort(sorted.begin(), sorted.end(), [&](host::HostUnit* a, host::HostUnit* b) {
    return a->getDistance(base.depot) < b->getDistance(base.depot);
  });
  return sorted;
}

}  // namespace testing_base
