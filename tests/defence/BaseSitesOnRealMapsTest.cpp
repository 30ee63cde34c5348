// On each tournament map and each of the project's maps, from each start location: nothing the
// defences place or gather keeps a base from being taken. The main and natural lines' bunkers and
// turrets, their rally points and their first tank spots keep off every base's Command Center site,
// and so does a group gathered in any region of the map.
#include <memory>
#include <string>

#include "DefenceWorld.h"
#include "build/BuildManager.h"
#include "host/map/Bwmap.h"
#include "module/BaseSites.h"
#include "module/MapGeometry.h"
#include "support/RealMaps.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using table_case::CaseName;

namespace {

// How far from their point the units gathered there stand (see where each is chosen).
constexpr int kGatheringReach = 176;
constexpr int kRallyReach = 64;
// The circle around a sieged tank's box.
constexpr int kTankReach = 23;

using real_maps::RealMapCase;

std::string describe(TilePosition t) { return "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")"; }
std::string describe(Position p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") px"; }

// One start location of one map, analysed, with its home Command Center standing.
class AnalysedStart {
 public:
  AnalysedStart(const host::MapData& map, TilePosition start) : scenario(map) {
    scenario.self()->setStartLocation(start);
    scenario.addMapResources();
    scenario.add(Types::Terran_Command_Center, start);
    scenario.analyzeTerrain();
    if (BWTA::BaseLocation* base = BWTA::getStartLocation(scenario.self())) homeRegion = base->getRegion();
    mapAnalyzed = true;
  }
  ~AnalysedStart() {
    homeRegion = nullptr;
    mapAnalyzed = false;
    BWTA::setTerrain(nullptr);
  }
  AnalysedStart(const AnalysedStart&) = delete;
  AnalysedStart& operator=(const AnalysedStart&) = delete;

  // Every site of the defence's line, its rally point and the spots of its first three tanks keep
  // off the bases' sites. The turrets are put up as they are offered, so the query offers the next.
  void expectLineOffBaseSites(ChokeDefense& defence) {
    if (defence.bunkerTile == nullptr) return;
    for (const TilePosition& bunker : ChokeDefense::lineTiles(defence.orientation, *defence.bunkerTile))
      EXPECT_FALSE(coversBaseSite(Types::Terran_Bunker, bunker)) << "bunker " << describe(bunker);
    while (const std::unique_ptr<TilePosition> turret = defence.getTurretPosition()) {
      EXPECT_FALSE(coversBaseSite(Types::Terran_Missile_Turret, *turret)) << "turret " << describe(*turret);
      scenario.add(Types::Terran_Missile_Turret, *turret);
    }
    ASSERT_NE(defence.rallyPoint, nullptr);
    EXPECT_FALSE(reachesBaseSite(*defence.rallyPoint, kRallyReach)) << "rally " << describe(*defence.rallyPoint);
    for (int i = 0; i < 3; ++i) defence.addDefender(scenario.add(Types::Terran_Siege_Tank_Tank_Mode, {1, 1}));
    for (const auto& [spot, tank] : defence.tanks)
      EXPECT_FALSE(reachesBaseSite(*spot, kTankReach)) << "tank " << describe(*spot);
  }

  host::Scenario scenario;
};

class BaseSitesOnRealMaps : public testing::TestWithParam<RealMapCase> {};

TEST_P(BaseSitesOnRealMaps, TheDefencesKeepOffEveryBaseSite) {
  const host::MapData map = host::readBwmap(GetParam().path);
  for (const TilePosition start : map.startLocations) {
    SCOPED_TRACE("start " + describe(start));
    AnalysedStart home(map, start);
    ASSERT_NE(homeRegion, nullptr);
    ChokeDefense main(findHomeEntranceChoke(), homeRegion);
    home.expectLineOffBaseSites(main);
    BWTA::Region* enemyRegion = nullptr;
    for (BWTA::BaseLocation* base : BWTA::getStartLocations())
      if (base->getRegion() != homeRegion && enemyRegion == nullptr) enemyRegion = base->getRegion();
    BuildManager manager;
    auto natural = ChokeDefense::forNatural(manager.findExpansionRegion(), enemyRegion);
    home.expectLineOffBaseSites(*natural);
  }
}

// Most regions with a base hold it right at their centre.
TEST_P(BaseSitesOnRealMaps, GroupsGatherOffEveryBaseSite) {
  const host::MapData map = host::readBwmap(GetParam().path);
  AnalysedStart home(map, map.startLocations.front());
  for (const BWTA::Region* region : BWTA::getRegions()) {
    const Position point = gatheringPoint(region);
    EXPECT_FALSE(reachesBaseSite(point, kGatheringReach)) << "region at " << describe(region->getCenter());
    // A point moved off a site stays in its region (a centre may lie outside an odd-shaped one).
    if (point != region->getCenter()) {
      EXPECT_EQ(BWTA::getRegion(point), region) << describe(region->getCenter());
    }
  }
}


INSTANTIATE_TEST_SUITE_P(Maps, BaseSitesOnRealMaps,
                         testing::ValuesIn(real_maps::everyRealMap()),
                         CaseName());

}  // namespace
