// The other races' production, as the built-in opponents use it: larvae, eggs and drone morphs for
// Zerg, warp-ins in pylon power for Protoss.
#include <gtest/gtest.h>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

std::vector<host::HostUnit*> unitsOf(host::HostPlayer* player, UnitType type) {
  std::vector<host::HostUnit*> found;
  for (Unit* unit : player->ownUnits())
    if (unit->getType() == type) found.push_back(static_cast<host::HostUnit*>(unit));
  return found;
}

int count(const std::deque<host::Event>& events, host::EventKind kind) {
  int n = 0;
  for (const host::Event& event : events) n += event.kind == kind ? 1 : 0;
  return n;
}

}  // namespace

TEST(Zerg, LarvaeGrowBackToThreeAndMorphThroughEggs) {
  host::Scenario s(host::openMap(40, 40), Races::Zerg);
  s.world().setViewer(s.enemy());
  host::rules::createStartingUnits(s.world(), *s.enemy(), {15, 15});
  host::HostUnit* hatchery = unitsOf(s.enemy(), UnitTypes::Zerg_Hatchery).front();
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Larva).size(), 3u);
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Overlord).size(), 1u);
  EXPECT_EQ(s.enemy()->supplyTotal(), UnitTypes::Zerg_Hatchery.supplyProvided() + UnitTypes::Zerg_Overlord.supplyProvided());
  s.setMinerals(1000, s.enemy());
  s.world().takeEvents();
  // A hatchery told to make a drone hands the order to a larva, which becomes an egg.
  ASSERT_TRUE(s.world().issue(*hatchery, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Zerg_Drone}));
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Egg).size(), 1u);
  EXPECT_EQ(count(s.world().takeEvents(), host::EventKind::UnitMorph), 1);
  EXPECT_EQ(s.enemy()->minerals(), 1000 - UnitTypes::Zerg_Drone.mineralPrice());
  // Zerglings need a pool, then come two to an egg.
  host::HostUnit* larva = unitsOf(s.enemy(), UnitTypes::Zerg_Larva).front();
  EXPECT_FALSE(s.world().issue(*larva, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Zerg_Zergling}));
  s.add(UnitTypes::Zerg_Spawning_Pool, {25, 15}, s.enemy());
  ASSERT_TRUE(s.world().issue(*larva, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Zerg_Zergling}));
  s.step(UnitTypes::Zerg_Zergling.buildTime());
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Drone).size(), 5u);
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Zergling).size(), 2u);
  const auto events = s.world().takeEvents();
  EXPECT_EQ(count(events, host::EventKind::UnitMorph), 3);   // a larva into an egg, two eggs hatching
  EXPECT_EQ(count(events, host::EventKind::UnitCreate), 2);  // the second zergling, and a new larva
  // One larva left, one grown back so far; the rest come one per larva time.
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Larva).size(), 2u);
  s.step(host::rules::kLarvaFrames * 2);
  EXPECT_EQ(unitsOf(s.enemy(), UnitTypes::Zerg_Larva).size(), 3u);
}

TEST(Zerg, DronesBecomeTheirBuildingsOnCreep) {
  host::Scenario s(host::openMap(40, 40), Races::Zerg);
  host::HostUnit* hatchery = s.add(UnitTypes::Zerg_Hatchery, {15, 15}, s.enemy());
  host::HostUnit* drone = s.add(UnitTypes::Zerg_Drone, {15, 20}, s.enemy());
  host::HostUnit* geyser = s.add(UnitTypes::Resource_Vespene_Geyser, {30, 30}, s.neutral());
  host::HostUnit* second = s.add(UnitTypes::Zerg_Drone, {28, 28}, s.enemy());
  host::rules::recountSupply(s.world(), *s.enemy());
  s.setMinerals(1000, s.enemy());
  (void)hatchery;
  EXPECT_FALSE(s.world().issue(*drone, {.kind = host::OrderKind::Build, .tile = {2, 2}, .unitType = UnitTypes::Zerg_Spawning_Pool}));
  ASSERT_TRUE(s.world().issue(*drone, {.kind = host::OrderKind::Build, .tile = {20, 15}, .unitType = UnitTypes::Zerg_Spawning_Pool}));
  ASSERT_TRUE(s.world().issue(*second, {.kind = host::OrderKind::Build, .tile = {30, 30}, .unitType = UnitTypes::Zerg_Extractor}));
  s.world().takeEvents();
  s.step(100);
  EXPECT_EQ(drone->getType(), UnitTypes::Zerg_Spawning_Pool);  // the same unit
  EXPECT_FALSE(drone->isCompleted());
  EXPECT_EQ(geyser->getType(), UnitTypes::Zerg_Extractor);
  EXPECT_FALSE(second->alive());  // used up
  EXPECT_EQ(s.enemy()->supplyUsed(), 0);
  s.step(UnitTypes::Zerg_Spawning_Pool.buildTime());
  EXPECT_TRUE(drone->isCompleted());
}

TEST(Protoss, ProbesStartWarpInsInPylonPowerAndWalkOff) {
  host::Scenario s(host::openMap(40, 40), Races::Protoss);
  host::HostUnit* probe = s.add(UnitTypes::Protoss_Probe, {10, 20}, s.enemy());
  s.add(UnitTypes::Protoss_Nexus, {25, 25}, s.enemy());  // what a Gateway requires
  s.setMinerals(1000, s.enemy());
  const auto build = [&](TilePosition tile, UnitType type) {
    return s.world().issue(*probe, {.kind = host::OrderKind::Build, .tile = tile, .unitType = type});
  };
  EXPECT_FALSE(build({10, 10}, UnitTypes::Protoss_Gateway));  // no power
  host::HostUnit* pylon = s.add(UnitTypes::Protoss_Pylon, {14, 10}, s.enemy());
  EXPECT_TRUE(build({10, 10}, UnitTypes::Protoss_Gateway));
  pylon->setCompleted(false);
  EXPECT_FALSE(build({10, 10}, UnitTypes::Protoss_Gateway));  // an unfinished pylon gives no power
  pylon->setCompleted(true);
  ASSERT_TRUE(build({10, 10}, UnitTypes::Protoss_Gateway));
  int frames = 0;
  while (probe->activity() == host::Activity::MoveToBuild && frames < 300) s.step(), ++frames;
  const auto gateways = unitsOf(s.enemy(), UnitTypes::Protoss_Gateway);
  ASSERT_EQ(gateways.size(), 1u);
  EXPECT_TRUE(probe->isIdle());  // the probe is free at once
  EXPECT_TRUE(gateways[0]->isBeingConstructed());
  s.step(UnitTypes::Protoss_Gateway.buildTime());
  EXPECT_TRUE(gateways[0]->isCompleted());
}

// A Lair is a Hatchery and a Hive is both, for cargo, creep, larvae, production, requirements and
// research, from the moment the hatchery starts morphing up a tier.
TEST(Zerg, ALairGoesOnWorkingAsAHatcheryWhileAndAfterItMorphs) {
  using host::OrderKind;
  using host::rules::canMake;
  host::Scenario s(host::openMap(40, 40), Races::Zerg);
  host::HostPlayer* zerg = s.enemy();
  host::HostUnit* hatchery = s.add(UnitTypes::Zerg_Hatchery, {10, 10}, zerg);
  s.add(UnitTypes::Zerg_Spawning_Pool, {20, 10}, zerg);
  host::HostUnit* den = s.add(UnitTypes::Zerg_Hydralisk_Den, {20, 14}, zerg);
  host::HostUnit* drone = s.add(UnitTypes::Zerg_Drone, {12, 20}, zerg);
  s.add(UnitTypes::Zerg_Overlord, {30, 30}, zerg);
  host::rules::addLarva(s.world(), *hatchery);
  host::rules::recountSupply(s.world(), *zerg);
  s.setMinerals(5000, zerg);
  s.setGas(5000, zerg);
  const int supply = zerg->supplyTotal();
  // Lurker Aspect waits for a Lair.
  EXPECT_FALSE(s.world().issue(*den, {.kind = OrderKind::Research, .tech = TechTypes::Lurker_Aspect}));

  ASSERT_TRUE(s.world().issue(*hatchery, {.kind = OrderKind::Train, .unitType = UnitTypes::Zerg_Lair}));
  ASSERT_EQ(hatchery->getType(), UnitTypes::Zerg_Lair);
  ASSERT_FALSE(hatchery->isCompleted());
  // Mid-morph: its creep stays, a drone brings its cargo home, the pool's requirement holds, larvae
  // still hatch.
  EXPECT_TRUE(host::rules::canPlace(s.world(), zerg, drone, {14, 14}, UnitTypes::Zerg_Evolution_Chamber));
  drone->setCarried(8, 0);
  const int before = zerg->minerals();
  EXPECT_TRUE(s.world().issue(*drone, {.kind = OrderKind::RightClickUnit, .target = hatchery}));
  s.step(200);
  EXPECT_EQ(drone->carriedMinerals(), 0);
  EXPECT_EQ(zerg->minerals(), before + 8);
  EXPECT_TRUE(canMake(s.world(), zerg, nullptr, UnitTypes::Zerg_Evolution_Chamber));
  EXPECT_TRUE(s.world().issue(*hatchery, {.kind = OrderKind::Train, .unitType = UnitTypes::Zerg_Drone}));
  // But what needs the Lair itself waits for it.
  EXPECT_FALSE(canMake(s.world(), zerg, nullptr, UnitTypes::Zerg_Spire));
  EXPECT_FALSE(s.world().issue(*den, {.kind = OrderKind::Research, .tech = TechTypes::Lurker_Aspect}));

  s.step(UnitTypes::Zerg_Lair.buildTime());
  ASSERT_TRUE(hatchery->isCompleted());
  EXPECT_EQ(zerg->supplyTotal(), supply) << "the Lair provides what the Hatchery did, not twice";
  drone->setCarried(8, 0);
  const int later = zerg->minerals();
  ASSERT_TRUE(s.world().issue(*drone, {.kind = OrderKind::RightClickUnit, .target = hatchery}));
  s.step(200);
  EXPECT_EQ(zerg->minerals(), later + 8);
  EXPECT_TRUE(canMake(s.world(), zerg, nullptr, UnitTypes::Zerg_Evolution_Chamber));
  EXPECT_TRUE(canMake(s.world(), zerg, nullptr, UnitTypes::Zerg_Spire));
  EXPECT_TRUE(s.world().issue(*hatchery, {.kind = OrderKind::Train, .unitType = UnitTypes::Zerg_Drone}));
  EXPECT_TRUE(s.world().issue(*den, {.kind = OrderKind::Research, .tech = TechTypes::Lurker_Aspect}));
  // What a Hatchery researches, a Lair researches (once it is not busy).
  EXPECT_TRUE(s.world().issue(*hatchery, {.kind = OrderKind::Research, .tech = TechTypes::Burrowing}));
}

TEST(Zerg, AHiveCountsAsALairAndAHatchery) {
  using host::rules::countsAs;
  struct Case {
    UnitType type, named;
    bool counts;
  };
  for (const Case& c : {Case{UnitTypes::Zerg_Lair, UnitTypes::Zerg_Hatchery, true},
                        Case{UnitTypes::Zerg_Hive, UnitTypes::Zerg_Hatchery, true},
                        Case{UnitTypes::Zerg_Hive, UnitTypes::Zerg_Lair, true},
                        Case{UnitTypes::Zerg_Hatchery, UnitTypes::Zerg_Lair, false},
                        Case{UnitTypes::Zerg_Lair, UnitTypes::Zerg_Hive, false},
                        Case{UnitTypes::Terran_Command_Center, UnitTypes::Zerg_Hatchery, false},
                        Case{UnitTypes::Protoss_Nexus, UnitTypes::Terran_Command_Center, false}})
    EXPECT_EQ(countsAs(c.type, c.named), c.counts) << c.type.getName() << " as " << c.named.getName();
  // A Hive meets what names a Lair, and does what a Lair upgrades.
  host::Scenario s(host::openMap(40, 40), Races::Zerg);
  host::HostUnit* hive = s.add(UnitTypes::Zerg_Hive, {10, 10}, s.enemy());
  s.add(UnitTypes::Zerg_Drone, {12, 20}, s.enemy());
  s.setMinerals(1000, s.enemy());
  s.setGas(1000, s.enemy());
  EXPECT_TRUE(host::rules::ownsCompleted(*s.enemy(), UnitTypes::Zerg_Lair));
  EXPECT_TRUE(host::rules::canMake(s.world(), s.enemy(), nullptr, UnitTypes::Zerg_Queens_Nest));
  EXPECT_TRUE(s.world().issue(*hive, {.kind = host::OrderKind::Upgrade, .upgrade = UpgradeTypes::Antennae}));
}
