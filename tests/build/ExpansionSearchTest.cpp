/*
 * Tests for BuildManager::findExpansionRegion on terrain laid out by hand. Each test adds regions
 * joined to home, then search() hands the terrain to BWTA with homeRegion and mapAnalyzed set and
 * runs the search once. The cases cover which regions are passed over, how the nearest is chosen
 * and what a failed search prints.
 */
#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

// Printed once by a search that finds nothing; a successful search prints nothing.
constexpr const char* kNoPlace = "No hay lugar para una nueva base...";

// Home is joined to every region laid out here; each region may get extra chokepoints to a dead end
// of its own and base locations with or without a geyser.
class ExpansionSearch : public ManagerScenario {
 protected:
  ExpansionSearch() {
    home_ = terrain_->addRegion(BWTA::Polygon(), {1000, 1000});
    homeBase(true);
  }
  // Each extra chokepoint leads to a new dead-end region; each base sits on the centre's tile and
  // gets a geyser only if flagged.
  BWTA::Region* region(Position centre, int extraChokepoints, std::vector<bool> basesWithGeyser) {
    BWTA::Region* r = terrain_->addRegion(BWTA::Polygon(), centre);
    terrain_->addChokepoint(home_, r, centre, centre);
    for (int i = 0; i < extraChokepoints; ++i) {
      BWTA::Region* deadEnd = terrain_->addRegion(BWTA::Polygon(), centre + Position(0, 2000));
      terrain_->addChokepoint(r, deadEnd, centre, centre);
    }
    for (bool geyser : basesWithGeyser) {
      BWTA::BaseLocation* base = terrain_->addBaseLocation(TilePosition(centre), r, false);
      if (geyser) base->addGeyser(s.add(Types::Resource_Vespene_Geyser, TilePosition(centre), s.neutral()));
    }
    return r;
  }
  // Home itself qualifies by every test but its own identity.
  void homeBase(bool geyser) {
    BWTA::BaseLocation* base = terrain_->addBaseLocation({31, 31}, home_, true);
    if (geyser) base->addGeyser(s.add(Types::Resource_Vespene_Geyser, {35, 31}, s.neutral()));
  }
  // terrain_ is moved out here, so every region must be added first and this can run only once per
  // test.
  BWTA::Region* search() {
    terrain_->connectReachableRegions();
    homeRegion = home_;
    mapAnalyzed.store(true);
    BWTA::setTerrain(std::move(terrain_));
    return manager.findExpansionRegion();
  }

  BuildManager manager;
  std::unique_ptr<BWTA::Terrain> terrain_ = std::make_unique<BWTA::Terrain>(128, 128);
  BWTA::Region* home_;
};

struct CandidateCase {
  const char* name;
  int extraChokepoints;
  std::vector<bool> basesWithGeyser;
  bool chosen;  // over a qualifying region farther away
};
void PrintTo(const CandidateCase& row, std::ostream* out) { *out << row.name; }

class ExpansionFilter : public ExpansionSearch, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(ExpansionFilter, PassesOverRegionsThatCannotHoldANatural) {
  const CandidateCase& c = GetParam();
  // With home's centre at (1000, 1000), this candidate is 300 pixels off and the always-qualifying
  // fallback is 1000 off, so a rejected candidate shows up as far being returned.
  BWTA::Region* near = region({1300, 1000}, c.extraChokepoints, c.basesWithGeyser);
  BWTA::Region* far = region({1000, 2000}, 1, {true});
  EXPECT_EQ(search(), c.chosen ? near : far);
  EXPECT_TRUE(s.printed().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ExpansionSearch, ExpansionFilter,
    ::testing::Values(CandidateCase{"TwoChokepointsAndAGeyser", 1, {true}, true},
                      CandidateCase{"OneChokepointIsADeadEnd", 0, {true}, false},
                      CandidateCase{"NoBaseLocation", 1, {}, false},
                      CandidateCase{"FirstBaseWithoutGeyser", 1, {false, true}, false},
                      CandidateCase{"FirstBaseWithGeyserSecondWithout", 1, {true, false}, true}),
    buildmgr_test::RowName());

TEST_F(ExpansionSearch, TheNearestCentreWinsAndTiesKeepTheFirst) {
  BWTA::Region* far = region({1000, 1500}, 1, {true});
  BWTA::Region* tiedFirst = region({1300, 1000}, 1, {true});
  // far is 500 pixels from home's centre and the other two are 300 each, so the one added first is
  // expected.
  region({700, 1000}, 1, {true});
  (void)far;
  EXPECT_EQ(search(), tiedFirst);
}

TEST_F(ExpansionSearch, UnreachableRegionsAreNotConsidered) {
  // The island has two chokepoints and a base with a geyser, and its centre is 100 pixels from
  // home's, so only its lack of a path to home keeps it out.
  BWTA::Region* island = terrain_->addRegion(BWTA::Polygon(), {1100, 1000});
  BWTA::Region* otherSide = terrain_->addRegion(BWTA::Polygon(), {1200, 1000});
  terrain_->addChokepoint(island, otherSide, {1150, 1000}, {1150, 1010});
  terrain_->addChokepoint(island, otherSide, {1150, 990}, {1150, 980});
  terrain_->addBaseLocation({34, 31}, island, false)->addGeyser(s.add(Types::Resource_Vespene_Geyser, {34, 31}, s.neutral()));
  BWTA::Region* reachable = region({1000, 1800}, 1, {true});
  EXPECT_EQ(search(), reachable);
}

TEST_F(ExpansionSearch, NoRegionLeftPrintsAndGivesNull) {
  region({1300, 1000}, 0, {true});
  EXPECT_EQ(search(), nullptr);
  EXPECT_EQ(s.printed(), std::vector<std::string>{kNoPlace});
}

TEST_F(ExpansionSearch, WithoutAHomeRegionNothingQualifies) {
  region({1300, 1000}, 1, {true});
  // Needed to hand the terrain to BWTA; the second call, made without a home region, is the one
  // checked.
  search();
  s.clearLog();
  homeRegion = nullptr;
  EXPECT_EQ(manager.findExpansionRegion(), nullptr);
  EXPECT_EQ(s.printed(), std::vector<std::string>{kNoPlace});
}

}  // namespace
