// What the bot's player sees, and the events that follow it, with fog of war on.
#include <gtest/gtest.h>

#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

// Drains the whole event queue and keeps, in order, the kinds of the events about the given unit.
// Events about other units are dropped along with it.
std::vector<host::EventKind> eventKinds(host::World& world, const Unit* unit) {
  std::vector<host::EventKind> kinds;
  for (const host::Event& event : world.takeEvents())
    if (event.unit == unit) kinds.push_back(event.kind);
  return kinds;
}

}  // namespace

// Sight range in pixels divided by 32 gives whole tiles. The tile exactly that far from the marine
// is visible and the next one is not. Once the marine leaves, its first tile stays explored but is
// no longer visible.
TEST(Vision, SightRangeAndExploredMemory) {
  host::Scenario s(host::openMap(40, 20));
  s.setRevealAll(false);
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {5, 10});
  const int range = UnitTypes::Terran_Marine.sightRange() / 32;
  EXPECT_TRUE(Broodwar->isVisible(5 + range, 10));
  EXPECT_FALSE(Broodwar->isVisible(5 + range + 1, 10));
  EXPECT_FALSE(Broodwar->isExplored(30, 10));
  // The target is the centre of tile (30, 10), hence the extra 16 pixels; 200 frames give the
  // marine time to get there.
  marine->move(Position(30 * 32 + 16, 10 * 32 + 16));
  s.step(200);
  EXPECT_TRUE(Broodwar->isVisible(30, 10));
  EXPECT_FALSE(Broodwar->isVisible(5, 10));
  EXPECT_TRUE(Broodwar->isExplored(5, 10));  // seen once, remembered
}

TEST(Vision, LowGroundDoesNotSeeHighGround) {
  host::MapData map = host::openMap(30, 20);
  // Columns 15 to 29 are raised to height 2, indexed row by row as y * 30 + x. The marine on low
  // ground at x 12 then sees tile 14 but not tile 16.
  for (int y = 0; y < 20; ++y)
    for (int x = 15; x < 30; ++x) map.groundHeight[static_cast<std::size_t>(y * 30 + x)] = 2;
  host::Scenario s(std::move(map));
  s.setRevealAll(false);
  s.add(UnitTypes::Terran_Marine, {12, 10});
  EXPECT_TRUE(Broodwar->isVisible(14, 10));
  EXPECT_FALSE(Broodwar->isVisible(16, 10));
  // From the high ground, the low ground below is in sight.
  s.add(UnitTypes::Terran_Marine, {17, 5});
  EXPECT_TRUE(Broodwar->isVisible(14, 5));
}

// Each case builds a fresh scenario with the enemy tank near (in sight) or far (out of sight),
// clears the setup events, acts on the tank, then reads only the tank's events. An action out of
// sight yields no events. A change of owner in sight yields a renegade event followed by a show.
TEST(Vision, EventsFollowWhatTheBotCanSee) {
  struct Case {
    const char* name;
    bool inSight;  // the enemy unit stands within the bot's sight when it happens
    int what;      // 0 appears, 1 leaves sight, 2 dies, 3 morphs, 4 changes owner
    std::vector<host::EventKind> expected;
  };
  using K = host::EventKind;
  const Case cases[] = {
      {"walks into sight", false, 0, {K::UnitShow}},
      {"walks out of sight", true, 1, {K::UnitHide}},
      {"dies in sight", true, 2, {K::UnitDestroy}},
      {"dies out of sight", false, 2, {}},
      {"morphs in sight", true, 3, {K::UnitMorph}},
      {"morphs out of sight", false, 3, {}},
      {"changes owner in sight", true, 4, {K::UnitRenegade, K::UnitShow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(60, 20), Races::Terran);
    s.setRevealAll(false);
    // A Science Vessel watches: it sees the tank, and neither can shoot the other, so no fight
    // takes the watcher away before the events are read.
    s.add(UnitTypes::Terran_Science_Vessel, {5, 10});
    const TilePosition near(8, 10), far(30, 10);
    // For an enemy unit, exists follows whether the bot sees it, so it must match inSight before
    // anything happens.
    host::HostUnit* tank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, c.inSight ? near : far, s.enemy());
    s.world().takeEvents();
    EXPECT_EQ(tank->exists(), c.inSight);
    switch (c.what) {
      case 0:
        s.world().issue(*tank, {.kind = host::OrderKind::Move, .position = Position(near) + Position(16, 16)});
        s.step(300);
        break;
      case 1:
        s.world().issue(*tank, {.kind = host::OrderKind::Move, .position = Position(far) + Position(16, 16)});
        s.step(300);
        break;
      case 2:
        s.world().killUnit(tank);
        s.step();
        break;
      case 3:
        s.world().morphUnit(tank, UnitTypes::Terran_Siege_Tank_Siege_Mode);
        s.step();
        break;
      case 4:
        s.world().changeOwner(tank, s.neutral());
        s.step();
        break;
    }
    EXPECT_EQ(eventKinds(s.world(), tank), c.expected);
  }
}

// Fog hides the enemy marine at tile 40 from every query: exists, the enemy's unit set, and the
// units on its tile.
TEST(Vision, EnemyUnitsExistOnlyOnVisibleTiles) {
  host::Scenario s(host::openMap(60, 20));
  s.setRevealAll(false);
  s.add(UnitTypes::Terran_Marine, {5, 10});
  host::HostUnit* seen = s.add(UnitTypes::Terran_Marine, {9, 10}, s.enemy());
  host::HostUnit* hidden = s.add(UnitTypes::Terran_Marine, {40, 10}, s.enemy());
  EXPECT_TRUE(seen->exists());
  EXPECT_FALSE(hidden->exists());
  EXPECT_EQ(s.enemy()->getUnits().size(), 1u);
  EXPECT_EQ(Broodwar->getUnitsOnTile(40, 10).size(), 0u);
  EXPECT_EQ(Broodwar->getUnitsOnTile(9, 10).size(), 1u);
}

// Each upgrade that lengthens one unit type's sight is tested without and with level 1. The tile
// at the base range is always seen. The tile at effectAmount / 32 tiles is seen only when
// upgraded, so effectAmount is read as the upgraded range in pixels.
TEST(Vision, SightUpgradesLengthenTheirUnitsSight) {
  for (UpgradeType upgrade : UpgradeType::allUpgradeTypes()) {
    // A negative effectUnit names no single unit type, so there is nothing to place and the
    // upgrade is skipped.
    if (upgrade.effect() != UpgradeEffect::SightRange || upgrade.data().effectUnit < 0) continue;
    const UnitType type(upgrade.data().effectUnit);
    SCOPED_TRACE(type.getName());
    for (const bool upgraded : {false, true}) {
      host::Scenario s(host::openMap(60, 20));
      s.setRevealAll(false);
      s.add(type, {5, 10});
      if (upgraded) s.self()->setUpgradeLevel(upgrade, 1);
      // No frame is stepped, so vision is updated directly for the upgrade level just set.
      s.world().updateVision();
      EXPECT_TRUE(Broodwar->isVisible(5 + type.sightRange() / 32, 10));
      EXPECT_EQ(Broodwar->isVisible(5 + upgrade.effectAmount() / 32, 10), upgraded);
    }
  }
}

// The enemy Queen is given exactly Parasite's energy cost and casts it on the marine. The marine
// then walks off to the far tile, which the enemy must see through it. Once the parasite mark is
// cleared, that sight is lost on the next step.
TEST(Vision, AParasitedUnitShowsItsSurroundingsToTheCastersPlayer) {
  host::Scenario s(host::openMap(60, 20));
  s.setRevealAll(false);
  host::HostUnit* queen = s.add(UnitTypes::Zerg_Queen, {5, 10}, s.enemy());
  queen->setEnergy(TechTypes::Parasite.energyCost());
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {12, 10});
  marine->effects().lockdown = 200;  // it neither shoots the queen nor walks off before the spell lands
  const TilePosition far(45, 10);
  EXPECT_FALSE(s.world().isVisible(s.enemy(), far));
  ASSERT_TRUE(s.world().issue(*queen, {.kind = host::OrderKind::UseTechOnUnit, .target = marine,
                                       .tech = TechTypes::Parasite}));
  s.step(100);
  ASSERT_TRUE(marine->isParasited());
  // Lockdown is cleared so that the marine accepts the move order.
  marine->effects().lockdown = 0;
  ASSERT_TRUE(marine->move(Position(far) + Position(16, 16)));
  s.step(300);
  EXPECT_TRUE(s.world().isVisible(s.enemy(), far));
  // Once it is lifted (Restoration), that sight is gone.
  marine->effects().parasitedBy = 0;
  s.step();
  EXPECT_FALSE(s.world().isVisible(s.enemy(), far));
}
