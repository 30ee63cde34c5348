#pragma once
// The world of the scouting and home guard tests: an open field with the bot's start location and
// (when asked) a terrain laid out by hand, with the bot's globals reset before and after.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BWAPI.h>
#include <BWTA.h>

#include "build/BuildManager.h"
#include "host/scenario/Scenario.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/Scouting.h"
#include "support/BotGlobals.h"
#include "support/TwoRegionTerrain.h"

namespace squads_test {

namespace Types = BWAPI::UnitTypes;

// An open field whose start locations are listed in map order; the bot's player starts on the
// first, the enemy on the second.
inline host::MapData fieldWithStarts(int width, int height, std::vector<BWAPI::TilePosition> starts) {
  host::MapData map = host::openMap(width, height);
  map.startLocations = std::move(starts);
  return map;
}

using test_support::square;

// A 64 by 64 field. Home is the square of pixels 0 to 640 (tiles 0 to 19), centre (320, 320), with
// the bot's start base at tile (5, 5); east of it lies the region "outside" (pixels 640 to 1280).
// The enemy starts at tile (50, 50).
class GuardAndScoutWorld : public ::testing::Test {
 protected:
  static constexpr BWAPI::TilePosition kOwnStart{5, 5};
  static constexpr BWAPI::TilePosition kEnemyStart{50, 50};
  static constexpr BWAPI::Position kHomeCentre{320, 320};

  explicit GuardAndScoutWorld(BWAPI::Race enemyRace = BWAPI::Races::Protoss)
      : s(fieldWithStarts(64, 64, {kOwnStart, kEnemyStart}), enemyRace) {
    resetBotGlobals();
    // The kit learns the players' start tiles from the game it reads.
    BWTA::readMap();
  }
  ~GuardAndScoutWorld() override { resetBotGlobals(); }

  // The home region and the one east of it, joined by one chokepoint; the analysis marked finished.
  void layHomeTerrain() {
    test_support::TwoRegions map = test_support::buildTwoRegions();
    home = map.home;
    outside = map.outside;
    map.terrain->addBaseLocation(kOwnStart, home, true);
    test_support::publishAnalysis(map);
  }


  // Orders given to a unit, of one kind.
  std::vector<host::OrderRecord> ordersOf(const BWAPI::Unit* unit, host::OrderKind kind) const {
    std::vector<host::OrderRecord> result;
    for (const host::OrderRecord& order : s.ordersOf(unit))
      if (order.kind == kind) result.push_back(order);
    return result;
  }

  host::Scenario s;
  BWTA::Region* home = nullptr;
  BWTA::Region* outside = nullptr;
};

// Names a parameterised case after its row's `name`.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace squads_test

// Positions in failure messages. Kept to this header's includers (static), so that no other test
// file's printer of the same types can clash with these.
namespace BWAPI {
static inline void PrintTo(const TilePosition& tile, std::ostream* os) { *os << "(" << tile.x << ", " << tile.y << ")"; }
static inline void PrintTo(const Position& position, std::ostream* os) { *os << "(" << position.x << ", " << position.y << ")"; }
}  // namespace BWAPI
