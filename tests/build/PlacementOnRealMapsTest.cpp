// On each tournament map and from each start location: the home entrance leads out of the main, and
// the placement searches give tiles that the game accepts for the first buildings. Prints, per start,
// where everything went and whether the way from the Command Center to the entrance stays open.
#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <memory>
#include <string>

#include "build/BuildManager.h"
#include "build/GroundPath.h"
#include "build/Placement.h"
#include "host/map/Bwmap.h"
#include "host/scenario/Scenario.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"
#include "support/TableCase.h"

using namespace BWAPI;
using table_case::CaseName;

namespace {

struct RealMapCase {
  std::string name;
  std::string file;
};
PRINT_ROW_BY_NAME(RealMapCase)

std::string describe(TilePosition t) { return "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")"; }

// Whether some other start location's region can be reached from `from` without passing through
// `home`: the entrance really leads out into the map.
bool leadsToAnotherStart(BWTA::Region* from, const BWTA::Region* home) {
  BWTA::RegionSet seen{from};
  std::deque<BWTA::Region*> queue{from};
  while (!queue.empty()) {
    BWTA::Region* region = queue.front();
    queue.pop_front();
    for (BWTA::BaseLocation* base : region->getBaseLocations())
      if (base->isStartLocation()) return true;
    for (BWTA::Chokepoint* chokepoint : region->getChokepoints())
      for (BWTA::Region* next : {chokepoint->getRegions().first, chokepoint->getRegions().second})
        if (next != nullptr && next != home && seen.insert(next).second) queue.push_back(next);
  }
  return false;
}

// One start location of one map, in a scenario of its own.
class StartCheck {
 public:
  StartCheck(const host::MapData& map, TilePosition start) : scenario_(map), start_(start) {
    scenario_.self()->setStartLocation(start);
    scenario_.addMapResources();
    commandCenter_ = scenario_.add(UnitTypes::Terran_Command_Center, start);
    worker_ = scenario_.add(UnitTypes::Terran_SCV, {start.x + 1, start.y + 3});
    scenario_.analyzeTerrain();
    if (BWTA::BaseLocation* base = BWTA::getStartLocation(scenario_.self())) homeRegion = base->getRegion();
    mapAnalyzed = true;
    manager_.homeTile = std::make_unique<TilePosition>(start);
  }
  ~StartCheck() {
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  StartCheck(const StartCheck&) = delete;
  StartCheck& operator=(const StartCheck&) = delete;

  // Finds a tile for the type, checks the game's placement test there and puts the building up, so
  // that the next search sees it as a real game would. Returns a line for the report.
  std::string place(UnitType type) {
    // The production pass prefers the edge tile for a depot and takes the ring's otherwise.
    std::unique_ptr<TilePosition> tile;
    if (type == UnitTypes::Terran_Supply_Depot) tile = findEdgeDepotTile();
    const std::string how = tile ? "edge" : "ring";
    if (!tile) tile = manager_.findBuildTile(type);
    EXPECT_NE(tile, nullptr) << type.getName();
    if (!tile) return type.getName() + " none";
    EXPECT_TRUE(Broodwar->canBuildHere(worker_, *tile, type)) << type.getName() << " at " << describe(*tile);
    scenario_.add(type, *tile);
    return type.getName() + " " + how + " " + describe(*tile);
  }

  host::Scenario& scenario() { return scenario_; }
  host::HostUnit* commandCenter() const { return commandCenter_; }

 private:
  host::Scenario scenario_;
  TilePosition start_;
  host::HostUnit* commandCenter_ = nullptr;
  host::HostUnit* worker_ = nullptr;
  BuildManager manager_;
};

class PlacementOnRealMaps : public testing::TestWithParam<RealMapCase> {};

TEST_P(PlacementOnRealMaps, EntranceLeadsOutAndTheFirstBuildingsFit) {
  const host::MapData map = host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + GetParam().file);
  ASSERT_FALSE(map.startLocations.empty());
  for (const TilePosition start : map.startLocations) {
    SCOPED_TRACE("start " + describe(start));
    StartCheck check(map, start);
    if (BWTA::getRegions().empty()) GTEST_SKIP() << "the terrain analysis finds no regions yet";
    ASSERT_NE(homeRegion, nullptr) << "no start base location at the start tile";

    BWTA::Chokepoint* entrance = findHomeEntranceChoke();
    ASSERT_NE(entrance, nullptr);
    const auto [first, second] = entrance->getRegions();
    ASSERT_TRUE(first == homeRegion || second == homeRegion);
    BWTA::Region* outside = first == homeRegion ? second : first;
    ASSERT_NE(outside, homeRegion);
    EXPECT_TRUE(leadsToAnotherStart(outside, homeRegion));

    std::string report = GetParam().name + " start " + describe(start) + ": entrance " +
                         describe(TilePosition(entrance->getCenter())) + " width " +
                         std::to_string(static_cast<int>(entrance->getWidth()));
    for (UnitType type : {UnitTypes::Terran_Supply_Depot, UnitTypes::Terran_Barracks, UnitTypes::Terran_Factory,
                          UnitTypes::Terran_Academy})
      report += "; " + check.place(type);
    const bool open = placement_test::groundPathRemains(*check.commandCenter(), entrance->getCenter());
    std::cout << report << "; ground path to the entrance " << (open ? "remains" : "BLOCKED") << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlacementOnRealMaps,
                         testing::Values(RealMapCase{"FightingSpirit", "fighting-spirit.bwmap"},
                                         RealMapCase{"Python", "python.bwmap"},
                                         RealMapCase{"Destination", "destination.bwmap"},
                                         RealMapCase{"HeartbreakRidge", "heartbreak-ridge.bwmap"},
                                         RealMapCase{"Benzene", "benzene.bwmap"}),
                         CaseName());

}  // namespace
