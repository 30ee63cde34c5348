// Attacks need sight: a unit takes as its target only what its player sees now, whether it picks the
// target itself, is ordered to attack it or is being shot by it, and loses an ordered target that goes
// out of its player's sight. Low ground does not see high ground, so a ramp's top hides what stands on
// it, until a shot from there gives the unit it hits a glimpse of the shooter.
#include <gtest/gtest.h>

#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

constexpr int kWidth = 40, kHeight = 20;
constexpr int kHighFrom = 20;  // tile columns from here on are high ground

// A field of low ground whose east half is high ground, in fog: each player sees only its own sight.
class Ridge : public host::Scenario {
 public:
  Ridge() : host::Scenario(ridgeMap()) { setRevealAll(false); }

 private:
  static host::MapData ridgeMap() {
    host::MapData map = host::openMap(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = kHighFrom; x < kWidth; ++x) map.groundHeight[static_cast<std::size_t>(y * kWidth + x)] = 2;
    return map;
  }
};

Position centreOf(TilePosition tile) { return Position(tile.x * 32 + 16, tile.y * 32 + 16); }

TEST(AttackVision, UnitsAcquireOnlyWhatTheirPlayerSees) {
  struct Case {
    const char* name;
    TilePosition hydralisk;  // the enemy's, within its reach of the bunker
    bool spotter;            // an Overlord of the enemy's hangs over the bunker
    bool attacks;
  };
  const Case cases[] = {
      {"from the low ground below", {17, 10}, false, false},
      {"from below with an overlord over the bunker", {17, 10}, true, true},
      {"from the high ground beside it", {26, 10}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ridge s;
    host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {21, 9});
    host::HostUnit* hydralisk = s.add(UnitTypes::Zerg_Hydralisk, c.hydralisk, s.enemy());
    hydralisk->setActivity(host::Activity::HoldPosition);
    if (c.spotter) s.addAt(UnitTypes::Zerg_Overlord, bunker->getPosition(), s.enemy());
    s.step(60);
    EXPECT_EQ(hydralisk->getTarget() == bunker, c.attacks);
    EXPECT_EQ(bunker->getHitPoints() < UnitTypes::Terran_Bunker.maxHitPoints(), c.attacks);
  }
}

// A unit that is hit shows its player the attacker for a moment, whatever the heights: a shooter on
// unseen high ground is answered, and drops out of sight again once it stops hitting.
TEST(AttackVision, AShooterOnUnseenHighGroundIsGlimpsedAndAnswered) {
  Ridge s;
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {17, 10});
  host::HostUnit* above = s.add(UnitTypes::Terran_Marine, {21, 10}, s.enemy());
  above->setActivity(host::Activity::HoldPosition);
  EXPECT_FALSE(marine->attack(above)) << "unseen, no order can name it";
  s.step(120);
  EXPECT_LT(marine->getHitPoints(), UnitTypes::Terran_Marine.maxHitPoints());
  EXPECT_LT(above->getHitPoints(), UnitTypes::Terran_Marine.maxHitPoints()) << "the marine shot back";
}

TEST(AttackVision, TheGlimpseOfAnAttackerFadesOnceItStopsHitting) {
  Ridge s;
  host::HostUnit* depot = s.add(UnitTypes::Terran_Supply_Depot, {16, 9});  // takes the shots, answers none
  host::HostUnit* above = s.add(UnitTypes::Terran_Marine, {21, 10}, s.enemy());
  above->setActivity(host::Activity::HoldPosition);
  const TilePosition shooter = above->getTilePosition();
  EXPECT_FALSE(s.world().isVisible(s.self(), shooter));
  for (int frame = 0; frame < 100 && depot->getHitPoints() == UnitTypes::Terran_Supply_Depot.maxHitPoints(); ++frame)
    s.step();
  ASSERT_LT(depot->getHitPoints(), UnitTypes::Terran_Supply_Depot.maxHitPoints());
  EXPECT_TRUE(s.world().isVisible(s.self(), shooter));
  s.world().killUnit(depot);
  s.step(30);
  EXPECT_FALSE(s.world().isVisible(s.self(), shooter));
}

TEST(AttackVision, AnOrderedTargetThatGoesOutOfSightIsLost) {
  Ridge s;
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {12, 10});
  host::HostUnit* ling = s.add(UnitTypes::Zerg_Zergling, {16, 10}, s.enemy());  // faster than the marine
  ASSERT_TRUE(marine->attack(ling));
  ASSERT_TRUE(s.world().issue(*ling, {.kind = host::OrderKind::Move, .position = centreOf({35, 10})}));
  s.step(200);
  EXPECT_TRUE(marine->isIdle());
  EXPECT_EQ(marine->getTarget(), nullptr);
  EXPECT_LT(marine->getPosition().x, kHighFrom * 32) << "it did not follow onto the high ground";
}

}  // namespace
