// The production pass's missile turret step from real start locations: where the game refuses both
// turret sites beside the main's line (Benzene from the top right, a cliff), the ring is served
// instead; where it takes them (Benzene from the bottom left), the main's line still comes first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build/BuildManager.h"
#include "build/Production.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"
#include "host/map/Bwmap.h"
#include "host/scenario/Scenario.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"
#include "support/TableCase.h"

using namespace BWAPI;
using table_case::CaseName;

namespace {

struct StartCase {
  std::string name;
  std::string map;
  TilePosition start;
  bool mainTurretSites;  // whether the game takes a turret beside the main's line
};
PRINT_ROW_BY_NAME(StartCase)

class TurretStepOnRealMaps : public testing::TestWithParam<StartCase> {
 protected:
  ~TurretStepOnRealMaps() override {
    antiAirWest.reset();
    antiAirEast.reset();
    antiAirNorth.reset();
    antiAirSouth.reset();
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
};

// The main has its three siege tanks, so the ring may be served; an Engineering Bay and the stock
// are in hand.
TEST_P(TurretStepOnRealMaps, TheMainLineFirstWhereTheGameTakesItsTurrets) {
  const StartCase& c = GetParam();
  host::Scenario s(host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + c.map));
  s.self()->setStartLocation(c.start);
  s.addMapResources();
  s.add(UnitTypes::Terran_Command_Center, c.start);
  s.add(UnitTypes::Terran_SCV, {c.start.x + 1, c.start.y + 3});
  s.analyzeTerrain();
  BWTA::BaseLocation* base = BWTA::getStartLocation(s.self());
  ASSERT_NE(base, nullptr);
  homeRegion = base->getRegion();
  mapAnalyzed = true;

  BuildManager manager;
  manager.mainDefense = std::make_unique<ChokeDefense>(findHomeEntranceChoke(), homeRegion);
  ASSERT_TRUE(manager.mainDefense->hasLine());
  manager.antiAir = std::make_unique<GrupoAntiaereo>(homeRegion);
  for (int i = 0; i < 3; ++i) {
    Unit* tank = s.add(UnitTypes::Terran_Siege_Tank_Siege_Mode, {c.start.x + 2 * i, c.start.y + 5});
    manager.mainDefense->tanks.emplace_back(std::make_unique<Position>(tank->getPosition()), tank);
  }
  manager.owned[TerranUnitSlot::EngineeringBay] = 1;
  s.setMinerals(1000);

  const std::unique_ptr<TilePosition> mainSite = manager.mainDefense->getTurretPosition();
  ASSERT_EQ(mainSite != nullptr, c.mainTurretSites);
  const std::unique_ptr<TilePosition> expected =
      c.mainTurretSites ? std::make_unique<TilePosition>(*mainSite) : manager.antiAir->getPosicionMisileTurret();
  ASSERT_NE(expected, nullptr);

  produce(manager);

  std::vector<host::OrderRecord> builds;
  for (const host::OrderRecord& order : s.orders())
    if (order.kind == host::OrderKind::Build) builds.push_back(order);
  ASSERT_EQ(builds.size(), 1u);
  EXPECT_EQ(builds[0].unitType, UnitTypes::Terran_Missile_Turret);
  EXPECT_EQ(builds[0].tile, *expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, TurretStepOnRealMaps,
                         testing::Values(StartCase{"BenzeneTopRight", "benzene.bwmap", {117, 13}, false},
                                         StartCase{"BenzeneBottomLeft", "benzene.bwmap", {7, 96}, true}),
                         CaseName());

}  // namespace
