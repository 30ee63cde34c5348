// Bullets: ranged shots fly as bullets with their owner, type and velocity until they land, and the
// damage comes when they land; melee blows make no bullet.
#include <cmath>

#include <gtest/gtest.h>

#include "FightScenario.h"
#include "host/rules/CombatConstants.h"
#include "host/rules/CombatRules.h"

using namespace BWAPI;

namespace {

struct BulletCase {
  const char* name;
  UnitType shooter;
  UnitType target;
  int gap;  // pixels between the two centres
  BulletType expected;
  double speed;  // pixels per frame while in flight
};

const BulletCase kBulletCases[] = {
    {"dragoon", UnitTypes::Protoss_Dragoon, UnitTypes::Terran_Siege_Tank_Tank_Mode, 150, BulletTypes::Phase_Disruptor,
     host::rules::kMissileSpeed},
    {"vulture", UnitTypes::Terran_Vulture, UnitTypes::Terran_Marine, 150, BulletTypes::Fragmentation_Grenade,
     host::rules::kGrenadeSpeed},
    {"hydralisk", UnitTypes::Zerg_Hydralisk, UnitTypes::Terran_Marine, 120, BulletTypes::Needle_Spine_Hit, 120},
};

class Flight : public ::testing::TestWithParam<BulletCase> {};

TEST_P(Flight, AShotFliesWithItsOwnerAndLandsItsDamage) {
  const BulletCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* shooter = s.theirs(c.shooter, {200, 300});
  host::HostUnit* target = s.ours(c.target, {200 + c.gap, 300});
  // A long lockdown keeps the target still and stops it from firing back, so only the shot changes
  // its hit points.
  target->effects().lockdown = 1000;
  s.world().issue(*shooter, {.kind = host::OrderKind::AttackUnit, .target = target});
  // Runs until the first bullet exists, for at most 10 frames.
  s.runUntil([&] { return !s.world().bullets().empty(); }, 10);
  ASSERT_EQ(s.world().bullets().size(), 1u) << c.name;
  const Bullet* bullet = *s.world().bullets().begin();
  EXPECT_EQ(bullet->getType(), c.expected);
  EXPECT_EQ(bullet->getPlayer(), s.enemy());
  // A bullet starts at the shooter's centre.
  EXPECT_EQ(bullet->getPosition(), shooter->getPosition());
  EXPECT_NEAR(std::hypot(bullet->getVelocityX(), bullet->getVelocityY()), c.speed, 1.0);
  // The target stands to the east, so the x velocity must be positive.
  EXPECT_GT(bullet->getVelocityX(), 0);
  EXPECT_EQ(target->getHitPoints(), c.target.maxHitPoints());  // nothing yet: it is in the air
  EXPECT_EQ(Broodwar->getBullets().size(), 1u);                // and the bot sees it fly
  const int flight = s.runUntil([&] { return s.world().bullets().empty(); }, 30);
  // Expected frames in flight: ceil((gap - speed) / speed) + 1. For the hydralisk, ceil((120 -
  // 120) / 120) + 1 = 1, so the spine lands on the next frame.
  EXPECT_EQ(flight, static_cast<int>(std::ceil((c.gap - c.speed) / c.speed)) + 1);
  EXPECT_LT(target->getHitPoints(), c.target.maxHitPoints());
}

INSTANTIATE_TEST_SUITE_P(Shots, Flight, ::testing::ValuesIn(kBulletCases));

TEST(Bullets, MeleeBlowsLandAtOnceWithoutABullet) {
  fight::FightScenario s;
  host::HostUnit* zealot = s.theirs(UnitTypes::Protoss_Zealot, {200, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {225, 300});
  marine->effects().lockdown = 1000;
  s.world().issue(*zealot, {.kind = host::OrderKind::AttackUnit, .target = marine});
  // Runs until the marine's 40 hit points first drop, for at most 10 frames.
  s.runUntil([&] { return marine->getHitPoints() < 40; }, 10);
  EXPECT_TRUE(s.world().bullets().empty());
  // 40 - 16 = 24 left after one attack, with no bullet in the world at any point.
  EXPECT_EQ(marine->getHitPoints(), 40 - 2 * 8);  // two blades
}

TEST(Bullets, AShotWhoseTargetDiedLandsHarmlessly) {
  fight::FightScenario s;
  host::HostUnit* dragoon = s.theirs(UnitTypes::Protoss_Dragoon, {200, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {330, 300});
  host::HostUnit* other = s.ours(UnitTypes::Terran_Marine, {330, 330});
  marine->effects().lockdown = other->effects().lockdown = 1000;
  s.world().issue(*dragoon, {.kind = host::OrderKind::AttackUnit, .target = marine});
  s.runUntil([&] { return !s.world().bullets().empty(); }, 10);
  // The target dies while the shot is still in the air.
  s.world().killUnit(marine);
  s.runUntil([&] { return s.world().bullets().empty(); }, 30);
  EXPECT_TRUE(s.world().bullets().empty());
  // The other marine stands 30 px from the dead one's spot and is untouched, so the shot neither
  // picks a new target nor harms anyone where it lands.
  EXPECT_EQ(other->getHitPoints(), 40);
}

}  // namespace
