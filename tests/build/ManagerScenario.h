#pragma once
// A scenario for the build manager's tests: a small open map, the bot's globals reset before and
// after, and a few readers of what the manager did with a unit.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <BWTA.h>

#include "build/BuildManager.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"
#include "host/scenario/Scenario.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/HomeGuard.h"
#include "squads/Scouting.h"
#include "support/BotGlobals.h"
#include "support/TwoRegionTerrain.h"

namespace buildmgr_test {

namespace Types = BWAPI::UnitTypes;

class ManagerScenario : public ::testing::Test {
 protected:
  ManagerScenario() { resetBotGlobals(); }
  ~ManagerScenario() override { resetBotGlobals(); }

  // The map analysed: a home region (pixels 0 to 640 square, centre (320, 320)) and the region east
  // of it, joined by one chokepoint.
  void analyseMap() {
    test_support::TwoRegions map = test_support::buildTwoRegions();
    home = map.home;
    outside = map.outside;
    entrance = map.entrance;
    test_support::publishAnalysis(map);
  }

  static BWTA::Polygon square(int left, int top, int side) { return test_support::square(left, top, side); }

  // Orders given to a unit, of one kind.
  std::vector<host::OrderRecord> ordersOf(const BWAPI::Unit* unit, host::OrderKind kind) const {
    std::vector<host::OrderRecord> result;
    for (const host::OrderRecord& order : s.ordersOf(unit))
      if (order.kind == kind) result.push_back(order);
    return result;
  }

  host::Scenario s{host::openMap(64, 64)};
  BWTA::Region* home = nullptr;
  BWTA::Region* outside = nullptr;
  BWTA::Chokepoint* entrance = nullptr;
};

// Whether the attack squad holds the unit, queued or filed.
inline bool squadHolds(const AttackSquad& squad, BWAPI::Unit* unit) {
  for (const UnitList* list : {&squad.reinforcements, &squad.marines, &squad.medics, &squad.firebats, &squad.tanks,
                               &squad.goliaths, &squad.scienceVessels})
    if (std::find(list->begin(), list->end(), unit) != list->end()) return true;
  return false;
}

// Names a parameterised case after its row's `name`.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace buildmgr_test
