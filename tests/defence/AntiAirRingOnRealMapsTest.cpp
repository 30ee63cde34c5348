// On each tournament map and each of the project's maps, from each start location: the ring finds at
// least one open side of the main, and every turret slot it serves is in the main, off every base's
// Command Center site and a place the game accepts for a turret (with the home Command Center and
// the earlier turrets standing). Prints, per start, the anchors and the slots.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include <BWTA.h>

#include "defence/GrupoAntiaereo.h"
#include "host/map/Bwmap.h"
#include "host/scenario/Scenario.h"
#include "module/BaseSites.h"
#include "support/RealMaps.h"
#include "support/TableCase.h"

using namespace BWAPI;

namespace {

using real_maps::RealMapCase;


std::string describe(TilePosition t) { return "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")"; }
std::string describe(const std::unique_ptr<TilePosition>& t) { return t != nullptr ? describe(*t) : "-"; }

class AntiAirRingOnRealMaps : public testing::TestWithParam<RealMapCase> {
 protected:
  ~AntiAirRingOnRealMaps() override {
    antiAirWest.reset();
    antiAirEast.reset();
    antiAirNorth.reset();
    antiAirSouth.reset();
    BWTA::setTerrain(nullptr);
  }
};

TEST_P(AntiAirRingOnRealMaps, EverySlotIsInTheMainAndBuildable) {
  const host::MapData map = host::readBwmap(GetParam().path);
  ASSERT_FALSE(map.startLocations.empty());
  for (const TilePosition start : map.startLocations) {
    SCOPED_TRACE("start " + describe(start));
    host::Scenario s(map);
    s.self()->setStartLocation(start);
    s.addMapResources();
    s.add(UnitTypes::Terran_Command_Center, start);
    Unit* worker = s.add(UnitTypes::Terran_SCV, {start.x + 1, start.y + 3});
    s.analyzeTerrain();
    BWTA::BaseLocation* base = BWTA::getStartLocation(s.self());
    ASSERT_NE(base, nullptr);
    BWTA::Region* home = base->getRegion();

    GrupoAntiaereo ring(home);
    EXPECT_GT(ring.capacity, 0);
    std::string report = GetParam().name + " start " + describe(start) + ": anchors " + describe(antiAirWest) +
                         " " + describe(antiAirEast) + " " + describe(antiAirNorth) + " " +
                         describe(antiAirSouth) + "; slots";
    for (int slot = 0; slot < ring.capacity; ++slot) {
      const std::unique_ptr<TilePosition> tile = ring.getPosicionMisileTurret();
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(BWTA::getRegion(*tile), home) << describe(*tile);
      EXPECT_TRUE(Broodwar->canBuildHere(worker, *tile, UnitTypes::Terran_Missile_Turret)) << describe(*tile);
      EXPECT_FALSE(coversBaseSite(UnitTypes::Terran_Missile_Turret, *tile)) << describe(*tile);
      ring.addTurret(s.add(UnitTypes::Terran_Missile_Turret, *tile));
      report += " " + describe(*tile);
    }
    EXPECT_FALSE(ring.needsTurret());
    std::cout << report << "\n";
    BWTA::setTerrain(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, AntiAirRingOnRealMaps,
                         testing::ValuesIn(real_maps::everyRealMap()),
                         table_case::CaseName());

}  // namespace
