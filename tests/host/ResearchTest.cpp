// Research and upgrades through the interface the bot uses.
#include <gtest/gtest.h>

#include "host/scenario/Scenario.h"

using namespace BWAPI;

// Research is paid when ordered, and a building researches one thing at a time. A tech under way
// in one building is refused in every other, and it completes exactly after researchTime frames.
TEST(Research, PaidTimedOneAtATimePerBuilding) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* academy = s.add(UnitTypes::Terran_Academy, {5, 5});
  host::HostUnit* second = s.add(UnitTypes::Terran_Academy, {5, 10});
  s.setMinerals(1000), s.setGas(1000);
  const TechType stim = TechTypes::Stim_Packs;
  ASSERT_TRUE(academy->research(stim));
  EXPECT_TRUE(academy->isResearching());
  EXPECT_FALSE(academy->isIdle());
  EXPECT_EQ(s.self()->minerals(), 1000 - stim.mineralPrice());
  EXPECT_EQ(s.self()->gas(), 1000 - stim.gasPrice());
  EXPECT_FALSE(academy->upgrade(UpgradeTypes::U_238_Shells));  // busy
  // The second Academy is idle and the stock is ample, so only the research already under way
  // elsewhere can cause this refusal.
  EXPECT_FALSE(second->research(stim));                        // already under way elsewhere
  // One frame short of researchTime the tech is still unknown; the very next frame completes it
  // and frees the Academy.
  s.step(stim.researchTime() - 1);
  EXPECT_FALSE(s.self()->hasResearched(stim));
  s.step();
  EXPECT_TRUE(s.self()->hasResearched(stim));
  EXPECT_FALSE(academy->isResearching());
  EXPECT_TRUE(academy->isIdle());
  EXPECT_FALSE(academy->research(stim));  // known already
}

// Each upgrade level is priced by level, and level 2 also needs the building returned by
// whatsRequired(2).
TEST(Research, UpgradeLevelsCostMoreAndLaterLevelsNeedTheirBuilding) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* bay = s.add(UnitTypes::Terran_Engineering_Bay, {5, 5});
  s.setMinerals(5000), s.setGas(5000);
  const UpgradeType weapons = UpgradeTypes::Terran_Infantry_Weapons;
  ASSERT_TRUE(bay->upgrade(weapons));
  EXPECT_TRUE(bay->isUpgrading());
  s.step(weapons.upgradeTime(1));
  EXPECT_EQ(s.self()->upgradeLevel(weapons), 1);
  EXPECT_FALSE(bay->upgrade(weapons));  // level 2 needs a Science Facility
  // Adding that required building is the only change, so the second order succeeding shows it was
  // the missing condition.
  s.add(weapons.whatsRequired(2), {15, 15});
  const int minerals = s.self()->minerals();
  ASSERT_TRUE(bay->upgrade(weapons));
  // The charge is the level 2 price, not the level 1 price.
  EXPECT_EQ(minerals - s.self()->minerals(), weapons.mineralPrice(2));
  s.step(weapons.upgradeTime(2));
  EXPECT_EQ(s.self()->upgradeLevel(weapons), 2);
}

// Research is refused in three ways: with minerals below the price, from a building that cannot
// research it, and from an unfinished Academy.
TEST(Research, RefusedForTheWrongBuildingOrTooLittleStock) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* academy = s.add(UnitTypes::Terran_Academy, {5, 5});
  host::HostUnit* barracks = s.add(UnitTypes::Terran_Barracks, {5, 12});
  s.setMinerals(99), s.setGas(1000);
  EXPECT_FALSE(academy->research(TechTypes::Stim_Packs));
  s.setMinerals(1000);
  EXPECT_FALSE(barracks->research(TechTypes::Stim_Packs));
  academy->setCompleted(false);
  EXPECT_FALSE(academy->research(TechTypes::Stim_Packs));
}
