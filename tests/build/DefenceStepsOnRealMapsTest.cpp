// The production pass's missile turret step and the registration of the turrets it builds, from real
// start locations: where the game refuses both turret sites beside the main's line (Benzene from the
// top right, a cliff), the ring is served turret after turret; where it takes them (Benzene from the
// bottom left), the main's line still comes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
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
  bool mainTurretSites;  // whether the game takes turrets beside the main's line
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

// The main holds its three siege tanks, so the ring may be served; an Engineering Bay and the stock
// are in hand. Two passes, each turret put up where it was ordered and reported created.
TEST_P(TurretStepOnRealMaps, TwoTurretsGoWhereTheGameTakesThem) {
  const StartCase& c = GetParam();
  host::Scenario s(host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + c.map));
  s.self()->setStartLocation(c.start);
  s.addMapResources();
  s.add(UnitTypes::Terran_Command_Center, c.start);
  host::HostUnit* worker = s.add(UnitTypes::Terran_SCV, {c.start.x + 1, c.start.y + 3});
  s.analyzeTerrain();
  BWTA::BaseLocation* base = BWTA::getStartLocation(s.self());
  ASSERT_NE(base, nullptr);
  homeRegion = base->getRegion();
  mapAnalyzed = true;

  BuildManager manager;
  manager.mainDefense = std::make_unique<ChokeDefense>(findHomeEntranceChoke(), homeRegion);
  ASSERT_TRUE(manager.mainDefense->hasLine());
  manager.antiAir = std::make_unique<GrupoAntiaereo>(homeRegion);
  ASSERT_GE(manager.antiAir->capacity, 2);
  for (int i = 0; i < 3; ++i) {
    Unit* tank = s.add(UnitTypes::Terran_Siege_Tank_Siege_Mode, {c.start.x + 2 * i, c.start.y + 5});
    manager.mainDefense->tanks.emplace_back(std::make_unique<Position>(tank->getPosition()), tank);
  }
  manager.owned[TerranUnitSlot::EngineeringBay] = 1;
  ASSERT_EQ(manager.mainDefense->getTurretPosition() != nullptr, c.mainTurretSites);

  std::vector<Unit*> built;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    s.clearLog();
    s.setMinerals(1000);
    worker->setActivity(host::Activity::Idle);
    produce(manager);
    std::vector<host::OrderRecord> builds;
    for (const host::OrderRecord& order : s.orders())
      if (order.kind == host::OrderKind::Build) builds.push_back(order);
    ASSERT_EQ(builds.size(), 1u);
    ASSERT_EQ(builds[0].unitType, UnitTypes::Terran_Missile_Turret);
    built.push_back(s.add(UnitTypes::Terran_Missile_Turret, builds[0].tile));
    manager.onUnitCreated(built.back());
  }

  const std::list<Unit*>& mainTurrets = manager.mainDefense->turrets;
  for (Unit* turret : built) {
    const bool inMain = std::find(mainTurrets.begin(), mainTurrets.end(), turret) != mainTurrets.end();
    const bool inRing = std::any_of(manager.antiAir->turretEntries.begin(), manager.antiAir->turretEntries.end(),
                                    [turret](const TurretEntry& entry) { return entry.turret == turret; });
    EXPECT_EQ(inMain, c.mainTurretSites);
    EXPECT_EQ(inRing, !c.mainTurretSites);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, TurretStepOnRealMaps,
                         testing::Values(StartCase{"BenzeneTopRight", "benzene.bwmap", {117, 13}, false},
                                         StartCase{"BenzeneBottomLeft", "benzene.bwmap", {7, 96}, true}),
                         CaseName());

}  // namespace
