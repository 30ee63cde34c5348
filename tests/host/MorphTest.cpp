// Changes of type in place: what they do to supply and to the ground that paths are planned over.
#include <gtest/gtest.h>

#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

// Zerg starting units are created for the enemy, and a larva is picked from them. Supply is read
// before training, so every later check compares against the supply those starting units give.
TEST(Morph, AnOverlordAddsItsSupplyWhenItHatches) {
  host::Scenario s(host::openMap(40, 40), Races::Zerg);
  host::rules::createStartingUnits(s.world(), *s.enemy(), {15, 15});
  s.setMinerals(1000, s.enemy());
  const int before = s.enemy()->supplyTotal();
  host::HostUnit* larva = nullptr;
  for (Unit* unit : s.enemy()->ownUnits())
    if (unit->getType() == UnitTypes::Zerg_Larva) larva = static_cast<host::HostUnit*>(unit);
  ASSERT_NE(larva, nullptr);
  ASSERT_TRUE(s.world().issue(*larva, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Zerg_Overlord}));
  // With a build time of N frames, stepping N-1 frames leaves the unit an egg. The next 2 frames
  // pass N, so the Overlord has hatched by the second check.
  s.step(UnitTypes::Zerg_Overlord.buildTime() - 1);
  EXPECT_EQ(s.enemy()->supplyTotal(), before) << "not while it is an egg";
  s.step(2);
  // The same larva pointer now reports the Overlord type, so the morph changed the unit in place
  // rather than creating a new one.
  ASSERT_EQ(larva->getType(), UnitTypes::Zerg_Overlord);
  EXPECT_EQ(s.enemy()->supplyTotal(), before + UnitTypes::Zerg_Overlord.supplyProvided());
  // And gives it back when it dies.
  s.world().killUnit(larva);
  // One step runs after killUnit before the check, so the supply loss is counted during a step.
  s.step();
  EXPECT_EQ(s.enemy()->supplyTotal(), before);
}

TEST(Morph, OnlyChangesToOrFromBuildingsTouchTheGround) {
  host::Scenario s(host::openMap(40, 40), Races::Zerg);
  host::HostUnit* larva = s.add(UnitTypes::Zerg_Larva, {10, 10}, s.enemy());
  host::HostUnit* tank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, {20, 20});
  host::HostUnit* drone = s.add(UnitTypes::Zerg_Drone, {30, 30}, s.enemy());
  // Only the morph into a Spawning Pool may raise the blockers version. Larva to egg and the
  // tank's siege switch must leave it unchanged.
  const int version = s.world().blockersVersion();
  s.world().morphUnit(larva, UnitTypes::Zerg_Egg);
  s.world().morphUnit(tank, UnitTypes::Terran_Siege_Tank_Siege_Mode);
  EXPECT_EQ(s.world().blockersVersion(), version);
  s.world().morphUnit(drone, UnitTypes::Zerg_Spawning_Pool);
  EXPECT_GT(s.world().blockersVersion(), version);
}
