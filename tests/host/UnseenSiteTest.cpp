// Building where the player has not looked: the placement test judges such a site on the terrain,
// the map's resources and the units the player knows of; a worker sent there walks over and builds,
// and what it finds there only then can stop it.
#include <gtest/gtest.h>

#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

constexpr int kWalkLimit = 2000;  // frames; the longest walk here takes well under half of it

// A 64 x 40 field under fog, the bot's SCV in the top-left corner: it sees some 7 tiles around it.
struct FoggedField {
  host::Scenario s{host::openMap(64, 40), Races::Terran};
  host::HostUnit* scv = nullptr;

  FoggedField() {
    s.setRevealAll(false);
    scv = s.add(UnitTypes::Terran_SCV, {3, 3});
    s.add(UnitTypes::Terran_Command_Center, {3, 30});  // the tech tree's need, out of the way
    s.setMinerals(1000);
  }
  void see() { s.world().updateVision(); }
  // Steps while the SCV is on its way to a site; returns the frames it walked.
  int walk() {
    int frames = 0;
    while (scv->activity() == host::Activity::MoveToBuild && frames < kWalkLimit) s.step(), ++frames;
    return frames;
  }
  host::HostUnit* ownBuildingAt(TilePosition tile, UnitType type) {
    for (Unit* unit : s.self()->getUnits())
      if (unit->getType() == type && unit->getTilePosition() == tile) return static_cast<host::HostUnit*>(unit);
    return nullptr;
  }
};

TEST(UnseenSite, ABuildOrderThereWalksTheWorkerOverAndTheBuildingIsStartedOnArrival) {
  struct Case {
    const char* name;
    UnitType type;
    TilePosition site;
  };
  const Case cases[] = {{"supply depot across the map", UnitTypes::Terran_Supply_Depot, {55, 20}},
                        {"refinery on a far geyser", UnitTypes::Terran_Refinery, {50, 34}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoggedField f;
    host::HostUnit* geyser = f.s.add(UnitTypes::Resource_Vespene_Geyser, {50, 34}, f.s.neutral());
    geyser->setResources(5000);
    f.see();
    ASSERT_FALSE(Broodwar->isExplored(c.site));
    EXPECT_TRUE(Broodwar->canBuildHere(f.scv, c.site, c.type));
    ASSERT_TRUE(f.scv->build(c.site, c.type));
    EXPECT_EQ(f.s.self()->minerals(), 1000);  // nothing is paid before the worker gets there
    f.walk();
    EXPECT_EQ(f.scv->activity(), host::Activity::Constructing);
    EXPECT_TRUE(Broodwar->isExplored(c.site));
    host::HostUnit* building = f.ownBuildingAt(c.site, c.type);
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(building->isBeingConstructed());
    EXPECT_EQ(f.s.self()->minerals(), 1000 - c.type.mineralPrice());
  }
}

TEST(UnseenSite, OnlyUnitsThePlayerKnowsOfRefuseAPlacement) {
  struct Case {
    const char* name;
    UnitType blocker;  // the enemy's
    TilePosition blockerTile;
    UnitType type;  // what the bot asks about, on the blocker's tile
    bool seen;
  };
  const Case cases[] = {
      {"a depot in sight", UnitTypes::Terran_Supply_Depot, {8, 4}, UnitTypes::Terran_Supply_Depot, true},
      {"a depot under fog", UnitTypes::Terran_Supply_Depot, {40, 20}, UnitTypes::Terran_Supply_Depot, false},
      {"a marine under fog", UnitTypes::Terran_Marine, {40, 20}, UnitTypes::Terran_Supply_Depot, false},
      {"a refinery in sight", UnitTypes::Terran_Refinery, {7, 7}, UnitTypes::Terran_Refinery, true},
      {"a refinery under fog", UnitTypes::Terran_Refinery, {40, 20}, UnitTypes::Terran_Refinery, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoggedField f;
    f.s.add(c.blocker, c.blockerTile, f.s.enemy());
    f.see();
    EXPECT_EQ(Broodwar->isVisible(c.blockerTile), c.seen);
    EXPECT_EQ(Broodwar->canBuildHere(f.scv, c.blockerTile, c.type), !c.seen);
  }
}

TEST(UnseenSite, AUnitFoundOnTheSiteStopsTheWorkerThereAndNothingIsPaid) {
  FoggedField f;
  const TilePosition site(40, 20);
  f.s.add(UnitTypes::Terran_Supply_Depot, site, f.s.enemy());
  f.see();
  ASSERT_TRUE(f.scv->build(site, UnitTypes::Terran_Supply_Depot));
  const int walked = f.walk();
  EXPECT_LT(walked, kWalkLimit);
  EXPECT_TRUE(f.scv->isIdle());
  EXPECT_LT(f.scv->getDistance(Position(site)), 4 * 32);  // it went there before it gave up
  EXPECT_EQ(f.ownBuildingAt(site, UnitTypes::Terran_Supply_Depot), nullptr);
  EXPECT_EQ(f.s.self()->minerals(), 1000);
}

}  // namespace
