#pragma once
// A scenario for the attack squad's tests: three regions in a row (home, middle, far, west to east,
// each 20 by 20 tiles), the squad's globals reset before and after, and a few readers of the orders.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <BWTA.h>

#include "host/scenario/Scenario.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "support/BotGlobals.h"

namespace squad_test {

namespace Types = BWAPI::UnitTypes;
using BWAPI::Position;
using BWAPI::TilePosition;
using host::OrderKind;

class AttackSquadScenario : public ::testing::Test {
 protected:
  static constexpr int kRegionTiles = 20;
  // Pixel centres of the three regions.
  static constexpr Position kHomeCentre{320, 320};
  static constexpr Position kMiddleCentre{960, 320};
  static constexpr Position kFarCentre{1600, 320};

  AttackSquadScenario() { resetBotGlobals(); }
  ~AttackSquadScenario() override { resetBotGlobals(); }

  // Lays out the three regions and publishes the analysis, as the worker does. With a gap, the first
  // column of the middle region is walkable ground that belongs to no region.
  void analyseMap(bool gapAfterHome = false) {
    auto made = std::make_unique<BWTA::Terrain>(64, 64);
    terrain = made.get();
    home = terrain->addRegion(square(0), kHomeCentre);
    middle = terrain->addRegion(square(1), kMiddleCentre);
    far = terrain->addRegion(square(2), kFarCentre);
    terrain->addChokepoint(home, middle, {640, 300}, {640, 340});
    terrain->addChokepoint(middle, far, {1280, 300}, {1280, 340});
    BWTA::Region* row[] = {home, middle, far};
    for (int y = 0; y < kRegionTiles; ++y)
      for (int x = 0; x < 3 * kRegionTiles; ++x) terrain->setRegionAt({x, y}, row[x / kRegionTiles]);
    if (gapAfterHome) {
      for (int y = 0; y < kRegionTiles; ++y) {
        terrain->setRegionAt({kRegionTiles, y}, nullptr);
        terrain->setWalkableTile({kRegionTiles, y}, true);
      }
    }
    terrain->connectReachableRegions();
    BWTA::setTerrain(std::move(made));
    homeRegion = home;
    mapAnalyzed.store(true);
  }

  // The squad holds a region and stages in another, as after some advances.
  void holdRegions(BWTA::Region* target, BWTA::Region* staging) {
    squadTargetRegion = target;
    squadStagingRegion = staging;
  }

  host::HostUnit* own(BWAPI::UnitType type, Position at) { return s.addAt(type, at); }
  host::HostUnit* enemyUnit(BWAPI::UnitType type, Position at) { return s.addAt(type, at, s.enemy()); }
  host::HostUnit* dead(BWAPI::UnitType type, Position at) {
    host::HostUnit* unit = s.addAt(type, at);
    s.world().killUnit(unit);
    return unit;
  }

  // The kinds of the orders a unit received, in order.
  std::vector<OrderKind> kindsOf(const BWAPI::Unit* unit) const {
    std::vector<OrderKind> kinds;
    for (const host::OrderRecord& order : s.ordersOf(unit)) kinds.push_back(order.kind);
    return kinds;
  }
  // Whether the unit's only order was a right-click to the position.
  bool onlySentTo(const BWAPI::Unit* unit, Position to) const {
    const auto orders = s.ordersOf(unit);
    return orders.size() == 1 && orders[0].kind == OrderKind::RightClickPosition && orders[0].position == to;
  }

  host::Scenario s{host::openMap(64, 64)};
  // The terrain handed to the bot by analyseMap, for a test to add bases to.
  BWTA::Terrain* terrain = nullptr;
  BWTA::Region* home = nullptr;
  BWTA::Region* middle = nullptr;
  BWTA::Region* far = nullptr;

 private:
  static BWTA::Polygon square(int column) {
    const int left = column * kRegionTiles * 32;
    const int side = kRegionTiles * 32;
    return BWTA::Polygon({{left, 0}, {left + side, 0}, {left + side, side}, {left, side}});
  }
};

}  // namespace squad_test
