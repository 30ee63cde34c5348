/*
 * Checks the scenario harness the other tests build on. Broodwar must point at the scenario's
 * game, units placed in it must show up in the bot's view, and orders and printed lines must be
 * logged where a test can read them. It also checks that dead units disappear and that unit sets
 * keep creation order.
 */
#include <gtest/gtest.h>

#include "host/scenario/Scenario.h"

using namespace BWAPI;

TEST(Scenario, BotViewSeesOwnUnitsAndLogsOrders) {
  host::Scenario s(host::openMap(20, 20));
  // Creating the scenario installs its game as the global Broodwar, which is why the other tests
  // can call Broodwar directly.
  ASSERT_EQ(Broodwar, &s.game());
  host::HostUnit* cc = s.add(UnitTypes::Terran_Command_Center, {2, 2});
  host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {8, 8});
  EXPECT_EQ(cc->getTilePosition(), TilePosition(2, 2));
  EXPECT_EQ(Broodwar->self()->getUnits().size(), 2u);
  EXPECT_TRUE(scv->isIdle());

  EXPECT_TRUE(scv->move(Position(100, 100)));
  EXPECT_TRUE(scv->isMoving());
  ASSERT_EQ(s.orders().size(), 1u);
  EXPECT_EQ(s.orders()[0].kind, host::OrderKind::Move);
  EXPECT_EQ(s.orders()[0].unitId, scv->getID());

  // The text is formatted printf-style and stored word for word, so printed() returns "Pase al
  // estado 1".
  Broodwar->printf("Pase al estado %d", 1);
  EXPECT_EQ(s.printed(), std::vector<std::string>{"Pase al estado 1"});
}

TEST(Scenario, DeadUnitsSayTheyNoLongerExist) {
  host::Scenario s(host::openMap(20, 20));
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {3, 3});
  s.world().killUnit(marine);
  EXPECT_FALSE(marine->exists());
  EXPECT_TRUE(Broodwar->self()->getUnits().empty());
}

TEST(Scenario, UnitSetsIterateInCreationOrder) {
  host::Scenario s(host::openMap(20, 20));
  std::vector<Unit*> made;
  for (int i = 0; i < 20; ++i) made.push_back(s.add(UnitTypes::Terran_Marine, {i % 10, i / 10}));
  // Twenty marines on a 10 by 2 tile grid must come back from getUnits in the order they were
  // added, so a test walking the set sees a fixed order.
  std::vector<Unit*> walked(Broodwar->self()->getUnits().begin(), Broodwar->self()->getUnits().end());
  EXPECT_EQ(walked, made);
}
