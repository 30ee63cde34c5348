// Repair, Siege Mode, bunkers and energy through the interface the bot uses.
#include <gtest/gtest.h>

#include "host/rules/GameConstants.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

// The tank is left at 1 hit point, so the SCV repairs almost its whole bar. The test then reads
// how many frames that took and how much was spent, and compares both with the tank's build time
// and price.
TEST(Repair, AtTheConstructionRateForAboutAThirdOfThePrice) {
  host::Scenario s(host::openMap(30, 30));
  const UnitType tankType = UnitTypes::Terran_Siege_Tank_Tank_Mode;
  host::HostUnit* tank = s.add(tankType, {10, 10});
  host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {10, 12});
  tank->setHitPoints(1);
  // Both stocks start at 1000, so the amount spent on the repair is read back as 1000 minus what
  // is left.
  s.setMinerals(1000), s.setGas(1000);
  ASSERT_TRUE(scv->repair(tank));
  EXPECT_TRUE(scv->isRepairing());
  int frames = 0;
  while (scv->isRepairing() && frames < 3000) s.step(), ++frames;
  // Repair stops at the maximum and no higher, and the SCV then drops back to idle rather than
  // staying in a repairing state.
  EXPECT_EQ(tank->getHitPoints(), tankType.maxHitPoints());
  EXPECT_TRUE(scv->isIdle());
  // The full repair took about the build time (0.9 of the hit points per build time) ...
  EXPECT_NEAR(frames, tankType.buildTime() / host::rules::kConstructionRateFactor, tankType.buildTime() * 0.1);
  // ... and about a third of the price.
  EXPECT_NEAR(1000 - s.self()->minerals(), tankType.mineralPrice() / 3.0, 3);
  EXPECT_NEAR(1000 - s.self()->gas(), tankType.gasPrice() / 3.0, 3);
}

// Each refusal checks one rule. A marine is not mechanical, the tank belongs to the enemy, an SCV
// may not repair itself and a marine cannot repair at all. Only the player's own supply depot, a
// Terran building, is accepted.
TEST(Repair, OnlyMechanicalUnitsAndTerranBuildingsOfYourOwn) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {10, 12});
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {12, 12});
  host::HostUnit* enemyTank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, {14, 12}, s.enemy());
  host::HostUnit* depot = s.add(UnitTypes::Terran_Supply_Depot, {2, 2});
  EXPECT_FALSE(scv->repair(marine));
  EXPECT_FALSE(scv->repair(enemyTank));
  EXPECT_FALSE(scv->repair(scv));
  EXPECT_FALSE(marine->repair(depot));
  EXPECT_TRUE(scv->repair(depot));
}

// Siege Mode is refused until the tech is marked researched. The switch then takes exactly
// kSiegeFrames frames each way, and the type itself changes, which is why both switches come back
// as morph events.
TEST(Siege, ATransformationWithItsTimeReportedAsMorphs) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* tank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, {10, 10});
  EXPECT_FALSE(tank->siege());  // not researched
  s.self()->setResearched(TechTypes::Tank_Siege_Mode, true);
  // Draining the queue here leaves only the events that follow, so the count at the end sees just
  // the siege and the unsiege.
  s.world().takeEvents();
  ASSERT_TRUE(tank->siege());
  // Stepping one frame short of kSiegeFrames and then one frame more pins the change to exactly
  // that frame, neither earlier nor later.
  s.step(host::rules::kSiegeFrames - 1);
  EXPECT_FALSE(tank->isSieged());
  s.step();
  EXPECT_TRUE(tank->isSieged());
  EXPECT_EQ(tank->getType(), UnitTypes::Terran_Siege_Tank_Siege_Mode);
  EXPECT_FALSE(tank->move(Position(50, 50)));  // a sieged tank does not move
  ASSERT_TRUE(tank->unsiege());
  s.step(host::rules::kSiegeFrames);
  EXPECT_EQ(tank->getType(), UnitTypes::Terran_Siege_Tank_Tank_Mode);
  int morphs = 0;
  // Each switch, to siege mode and back, is reported as one UnitMorph, so exactly two are
  // expected.
  for (const host::Event& event : s.world().takeEvents()) morphs += event.kind == host::EventKind::UnitMorph ? 1 : 0;
  EXPECT_EQ(morphs, 2);
}

TEST(Bunkers, LoadUpToFourInfantryWhoLeaveTheMap) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {10, 10});
  std::vector<host::HostUnit*> marines;
  // The five marines stand in row 20 at tiles x 5 to 9, some way from the bunker, so the loads
  // below need frames of walking; the 200 steps give them time.
  for (int i = 0; i < 5; ++i) marines.push_back(s.add(UnitTypes::Terran_Marine, {5 + i, 20}));
  host::HostUnit* tank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, {15, 20});
  // The tank is not infantry, so the bunker refuses it.
  EXPECT_FALSE(tank->load(bunker));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(marines[static_cast<std::size_t>(i)]->load(bunker));
  EXPECT_TRUE(bunker->load(marines[3]));  // the bunker calls one in
  s.step(200);
  EXPECT_EQ(bunker->getLoadedUnits().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(marines[static_cast<std::size_t>(i)]->isLoaded());
    EXPECT_FALSE(marines[static_cast<std::size_t>(i)]->move(Position(10, 10)));
  }
  // Four marines fill the bunker, so a fifth load request is refused.
  EXPECT_FALSE(marines[4]->load(bunker));  // full
  int onMap = 0;
  // The scan covers tiles x 10 to 12 and y 10 to 11 from the bunker's tile. Loaded marines are off
  // the map, so none may be listed there.
  for (int x = 10; x < 13; ++x)
    for (int y = 10; y < 12; ++y)
      for (Unit* unit : Broodwar->getUnitsOnTile(x, y)) onMap += unit->getType() == UnitTypes::Terran_Marine ? 1 : 0;
  EXPECT_EQ(onMap, 0);
  // The bunker falls: its infantry step out.
  s.world().killUnit(bunker);
  s.step();
  EXPECT_FALSE(marines[0]->isLoaded());
  EXPECT_TRUE(marines[0]->exists());
}

TEST(Bunkers, TheInfantryOfAFallenBunkerStepOutSideBySideAroundIt) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {10, 10});
  // Someone already stands below the bunker, where the first one out would go.
  host::HostUnit* bystander = s.addAt(UnitTypes::Terran_SCV, {bunker->getPosition().x, bunker->bottom() + 12});
  std::vector<host::HostUnit*> marines;
  for (int i = 0; i < 4; ++i) {
    marines.push_back(s.add(UnitTypes::Terran_Marine, {10 + i, 16}));
    ASSERT_TRUE(marines.back()->load(bunker));
  }
  s.step(200);
  ASSERT_EQ(bunker->getLoadedUnits().size(), 4u);
  // The bunker's edges are copied before it is killed, so the checks below compare against where
  // it stood without reading the dead unit.
  const int left = bunker->left(), top = bunker->top(), right = bunker->right(), bottom = bunker->bottom();
  s.world().killUnit(bunker);
  s.step();
  // The comparisons are strict, so two boxes that only touch at an edge count as apart.
  const auto overlap = [](const host::HostUnit* a, const host::HostUnit* b) {
    return a->left() < b->right() && b->left() < a->right() && a->top() < b->bottom() && b->top() < a->bottom();
  };
  constexpr int kNear = 32;  // within a tile of the bunker's box
  for (std::size_t i = 0; i < marines.size(); ++i) {
    const host::HostUnit* marine = marines[i];
    SCOPED_TRACE(i);
    ASSERT_FALSE(marine->isLoaded());
    const bool inside = marine->left() < right && left < marine->right() && marine->top() < bottom && top < marine->bottom();
    EXPECT_FALSE(inside);
    // Each edge of the bunker's box is widened by kNear pixels, so a marine may land anywhere up
    // to one tile outside it.
    EXPECT_TRUE(marine->right() >= left - kNear && marine->left() <= right + kNear && marine->bottom() >= top - kNear &&
                marine->top() <= bottom + kNear);
    EXPECT_FALSE(overlap(marine, bystander));
    // Each marine is compared only with the earlier ones, so every pair among the four is checked
    // exactly once.
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(marine, marines[j])) << "with " << j;
  }
}

// The bot keeps its own loaded marine as existing and in its unit set. The enemy's loaded marine
// does not exist for the bot, even though the enemy bunker it sits in does.
TEST(Bunkers, OwnLoadedInfantryStayKnownAndOthersAreHidden) {
  host::Scenario s(host::openMap(30, 30));
  host::HostPlayer* enemy = s.enemy();
  host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {10, 10});
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {10, 14});
  host::HostUnit* enemyBunker = s.add(UnitTypes::Terran_Bunker, {14, 10}, enemy);
  host::HostUnit* enemyMarine = s.add(UnitTypes::Terran_Marine, {14, 14}, enemy);
  ASSERT_TRUE(marine->load(bunker));
  ASSERT_TRUE(s.world().issue(*enemyMarine, {.kind = host::OrderKind::Load, .target = enemyBunker}));
  s.step(100);
  ASSERT_TRUE(marine->isLoaded());
  ASSERT_TRUE(enemyMarine->isLoaded());
  ASSERT_TRUE(enemyBunker->exists());
  EXPECT_TRUE(marine->exists());
  EXPECT_TRUE(Broodwar->self()->getUnits().contains(marine));
  EXPECT_FALSE(enemyMarine->exists());
  // A loaded unit that dies is reported like any other.
  s.world().takeEvents();
  s.world().killUnit(marine);
  const std::deque<host::Event> events = s.world().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, host::EventKind::UnitDestroy);
  EXPECT_EQ(events[0].unit, marine);
}

TEST(Energy, CastersStartWithAQuarterAndRegenerateAtTheGamesRate) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* barracks = s.add(UnitTypes::Terran_Barracks, {5, 5});
  s.add(UnitTypes::Terran_Academy, {15, 5});
  // The Academy satisfies the Medic's requirement, and supply of 0 out of 20 keeps training from
  // being blocked.
  s.setMinerals(1000), s.setGas(1000), s.setSupply(0, 20);
  ASSERT_TRUE(barracks->train(UnitTypes::Terran_Medic));
  s.step(UnitTypes::Terran_Medic.buildTime());
  Unit* medic = nullptr;
  // train only reports success, so the new Medic is found by scanning the player's units for its
  // type.
  for (Unit* unit : s.self()->getUnits())
    if (unit->getType() == UnitTypes::Terran_Medic) medic = unit;
  ASSERT_NE(medic, nullptr);
  EXPECT_EQ(medic->getEnergy(), UnitTypes::Terran_Medic.maxEnergy() / host::rules::kStartingEnergyDivisor);
  const int start = medic->getEnergy();
  // Stepping kFixedOne frames must raise the readable energy by exactly kEnergyRegenPerFrame. That
  // holds when each frame adds kEnergyRegenPerFrame in units of 1/kFixedOne.
  s.step(host::rules::kFixedOne);
  EXPECT_EQ(medic->getEnergy(), start + host::rules::kEnergyRegenPerFrame);
  // Energy is set to the maximum and stays there after 100 frames, so regeneration never pushes it
  // past the cap.
  static_cast<host::HostUnit*>(medic)->setEnergy(UnitTypes::Terran_Medic.maxEnergy());
  s.step(100);
  EXPECT_EQ(medic->getEnergy(), UnitTypes::Terran_Medic.maxEnergy());
}
