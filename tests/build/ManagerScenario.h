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

namespace buildmgr_test {

namespace Types = BWAPI::UnitTypes;

class ManagerScenario : public ::testing::Test {
 protected:
  ManagerScenario() { resetBotGlobals(); }
  ~ManagerScenario() override { resetBotGlobals(); }

  // The map analysed: a home region (pixels 0 to 640 square, centre (320, 320)) and the region east
  // of it, joined by one chokepoint.
  void analyseMap() {
    auto terrain = std::make_unique<BWTA::Terrain>(64, 64);
    home = terrain->addRegion(square(0, 0, 640), BWAPI::Position(320, 320));
    outside = terrain->addRegion(square(640, 0, 640), BWAPI::Position(960, 320));
    entrance = terrain->addChokepoint(home, outside, BWAPI::Position(640, 300), BWAPI::Position(640, 340));
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) terrain->setRegionAt({x, y}, x < 20 ? home : outside);
    terrain->connectReachableRegions();
    BWTA::setTerrain(std::move(terrain));
    homeRegion = home;
    mapAnalyzed.store(true);
  }

  static BWTA::Polygon square(int left, int top, int side) {
    return BWTA::Polygon({{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}});
  }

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

// Whether the chokepoint defence and the anti-air ring file what they are given (a new Missile
// Turret). Tests that look into their lists run only once they do.
inline bool defencesFileTheirUnits(host::Scenario& s, BWTA::Chokepoint* entrance, BWTA::Region* home) {
  host::HostUnit* turret = s.add(BWAPI::UnitTypes::Terran_Missile_Turret, {60, 60});
  ChokeDefense defence(entrance, home);
  defence.addDefender(turret);
  GrupoAntiaereo ring(home);
  ring.capacity = 1;
  const bool ringWants = ring.needsTurret();
  if (ringWants) ring.addTurret(turret);
  s.world().killUnit(turret);
  s.world().takeEvents();
  s.clearLog();
  return !defence.turrets.empty() && ringWants && !ring.turretEntries.empty();
}

// Names a parameterised case after its row's `name`.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace buildmgr_test
