// On each tournament map and each of the project's maps, from each start location: the main base's
// defence finds a line at the home entrance, the natural's defence a line at its chokepoint where
// one fits, and the game takes the three bunkers and two turrets of each line where the line puts
// them. Prints, per start, where the lines went.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "DefenceWorld.h"
#include "build/BuildManager.h"
#include "host/map/Bwmap.h"
#include "module/MapGeometry.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using table_case::CaseName;

namespace {

struct RealMapCase {
  std::string name;
  std::string path;
  // Starts whose entrance lies so near the map's side edge that no line of the main search fits.
  std::vector<TilePosition> withoutMainLine;
  // Starts whose main line stands but whose two turret tiles beside it the game refuses (a cliff).
  std::vector<TilePosition> withoutMainTurrets;
  // Starts whose natural has no line. Toward the map's centre, past the chokepoint, the region
  // beyond is a small junction (Benzene) or mostly unbuildable ground (Fighting Spirit from the top
  // left and bottom right), so neither layout fits in the chokepoint's two regions. Back in the
  // expansion the rows and columns that the search reaches run off its ground or onto its Command
  // Center site and mining ground: on Fighting Spirit the only free ground lies between the Command
  // Center and the chokepoint, nearer than the first column; on Benzene it is a strip eight tiles
  // wide, one short of a row.
  std::vector<TilePosition> withoutNaturalLine;
  // Starts whose natural line stands back in the expansion, across its mouth: past the chokepoint
  // lies a small junction (Fighting Spirit from the top right).
  std::vector<TilePosition> naturalLineOnOwnSide;
};

std::string shared(const std::string& file) { return std::string(BRIVANE_SHARED_MAPS) + "/" + file; }
std::string own(const std::string& file) { return std::string(BRIVANE_OWN_MAPS) + "/" + file; }

bool listed(const std::vector<TilePosition>& starts, TilePosition start) {
  return std::find(starts.begin(), starts.end(), start) != starts.end();
}
PRINT_ROW_BY_NAME(RealMapCase)

std::string describe(TilePosition t) { return "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")"; }

// One start location of one map, analysed, in a scenario of its own.
class StartLocation {
 public:
  StartLocation(const host::MapData& map, TilePosition start) : scenario(map) {
    scenario.self()->setStartLocation(start);
    scenario.addMapResources();
    scenario.add(Types::Terran_Command_Center, start);
    worker = scenario.add(Types::Terran_SCV, {start.x + 1, start.y + 3});
    scenario.analyzeTerrain();
    if (BWTA::BaseLocation* base = BWTA::getStartLocation(scenario.self())) homeRegion = base->getRegion();
    mapAnalyzed = true;
  }
  ~StartLocation() {
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  StartLocation(const StartLocation&) = delete;
  StartLocation& operator=(const StartLocation&) = delete;

  // Puts the building up where the defence asks, checking the game's placement test first.
  std::string place(UnitType type, const std::unique_ptr<TilePosition>& tile) {
    EXPECT_NE(tile, nullptr) << type.getName();
    if (tile == nullptr) return " none";
    const bool accepted = Broodwar->canBuildHere(worker, *tile, type);
    EXPECT_TRUE(accepted) << type.getName() << " at " << describe(*tile);
    scenario.add(type, *tile);
    return " " + describe(*tile) + (accepted ? "" : " refused");
  }

  host::Scenario scenario;
  host::HostUnit* worker = nullptr;
};

class DefenceOnRealMaps : public testing::TestWithParam<RealMapCase> {};

TEST_P(DefenceOnRealMaps, TheMainLineStandsAtTheEntrance) {
  const host::MapData map = host::readBwmap(GetParam().path);
  for (const TilePosition start : map.startLocations) {
    SCOPED_TRACE("start " + describe(start));
    StartLocation home(map, start);
    ASSERT_NE(homeRegion, nullptr);
    BWTA::Chokepoint* entrance = findHomeEntranceChoke();
    ASSERT_NE(entrance, nullptr);
    ChokeDefense defence(entrance, homeRegion);
    std::string report = GetParam().name + " start " + describe(start) + ": entrance " +
                         describe(TilePosition(entrance->getCenter())) + " angle " +
                         std::to_string(chokeAngle(entrance));
    if (listed(GetParam().withoutMainLine, start)) {
      EXPECT_EQ(defence.bunkerTile, nullptr);
      EXPECT_EQ(defence.rallyPoint, nullptr);
      std::cout << report << " no line\n";
      continue;
    }
    ASSERT_NE(defence.bunkerTile, nullptr) << report;
    report += " line " + describe(*defence.bunkerTile) + " orientation " + std::to_string(defence.orientation);
    report += "; bunkers";
    for (int i = 0; i < 3; ++i) report += home.place(Types::Terran_Bunker, defence.getBunkerPosition());
    EXPECT_EQ(defence.getBunkerPosition(), nullptr);
    report += "; turrets";
    if (listed(GetParam().withoutMainTurrets, start)) {
      EXPECT_EQ(defence.getTurretPosition(), nullptr);
      std::cout << report << " none\n";
      continue;
    }
    for (int i = 0; i < 2; ++i) report += home.place(Types::Terran_Missile_Turret, defence.getTurretPosition());
    EXPECT_EQ(defence.getTurretPosition(), nullptr);
    std::cout << report << "\n";
  }
}

TEST_P(DefenceOnRealMaps, TheNaturalLineFacesTheEnemy) {
  const host::MapData map = host::readBwmap(GetParam().path);
  for (const TilePosition start : map.startLocations) {
    SCOPED_TRACE("start " + describe(start));
    StartLocation home(map, start);
    ASSERT_NE(homeRegion, nullptr);
    BWTA::Region* enemyRegion = nullptr;
    for (BWTA::BaseLocation* base : BWTA::getStartLocations())
      if (base->getRegion() != homeRegion && enemyRegion == nullptr) enemyRegion = base->getRegion();
    BuildManager manager;
    BWTA::Region* expansion = manager.findExpansionRegion();
    ASSERT_NE(expansion, nullptr);
    auto defence = ChokeDefense::forNatural(expansion, enemyRegion);
    std::string report = GetParam().name + " start " + describe(start) + ": natural " +
                         describe(TilePosition(expansion->getCenter())) + " chokes " +
                         std::to_string(defence->regionChokeCount);
    if (defence->chokepoint != nullptr) report += " holds " + describe(TilePosition(defence->chokepoint->getCenter()));
    if (listed(GetParam().withoutNaturalLine, start)) {
      EXPECT_EQ(defence->bunkerTile, nullptr);
      std::cout << report << " no line\n";
      continue;
    }
    ASSERT_NE(defence->bunkerTile, nullptr) << report;
    EXPECT_EQ(defence->ownSideLine, listed(GetParam().naturalLineOnOwnSide, start));
    report += " line " + describe(*defence->bunkerTile) + " orientation " + std::to_string(defence->orientation) +
              (defence->ownSideLine ? " own side" : " past the chokepoint");
    report += "; bunkers";
    for (int i = 0; i < 3; ++i) report += home.place(Types::Terran_Bunker, defence->getBunkerPosition());
    report += "; turrets";
    for (int i = 0; i < 2; ++i) report += home.place(Types::Terran_Missile_Turret, defence->getTurretPosition());
    std::cout << report << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, DefenceOnRealMaps,
                         testing::Values(RealMapCase{"FightingSpirit", shared("fighting-spirit.bwmap"), {}, {},
                                                     {{7, 6}, {117, 117}}, {{117, 7}}},
                                         RealMapCase{"Python", shared("python.bwmap")},
                                         RealMapCase{"Destination", shared("destination.bwmap")},
                                         RealMapCase{"HeartbreakRidge", shared("heartbreak-ridge.bwmap")},
                                         RealMapCase{"Benzene", shared("benzene.bwmap"), {}, {{117, 13}},
                                                     {{117, 13}, {7, 96}}},
                                         RealMapCase{"Duel", own("duel.bwmap")},
                                         RealMapCase{"Crossroads", own("crossroads.bwmap")}),
                         CaseName());

}  // namespace
