// Medics: healing's rate and energy price, how far idle and holding medics look, who can be healed,
// the return to an attack-move afterwards, and the right-click that sends a medic to heal a friend.
#include <gtest/gtest.h>

#include "FightScenario.h"
#include "host/rules/CombatConstants.h"
#include "host/rules/CombatRules.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"

using namespace BWAPI;
using fight::fixed;

namespace {

// The marine stands 20 px away and the medic has no order. After 2 frames, the exact hit points
// (in 256ths, via fixed) must have risen from 20 by exactly 2 * kHealPerFrame, so healing begins
// in the first frame and adds kHealPerFrame each frame.
TEST(Healing, AnIdleMedicHealsANearbyMarineAtTheGamesRateAndPrice) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {320, 300});
  medic->setEnergy(100);
  marine->setHitPoints(20);
  s.run(2);
  EXPECT_TRUE(marine->isBeingHealed());
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *marine), fixed(20) + 2 * host::rules::kHealPerFrame);
  s.run(30);
  EXPECT_EQ(marine->getHitPoints(), 40);
  // 20 hit points at 2 a point of energy, less the energy regained meanwhile.
  EXPECT_NEAR(medic->getEnergy(), 100 - 20 / host::rules::kHealHitPointsPerEnergy + 1, 1);
  // Once the marine reads 40, the medic is idle again, and two frames later the marine no longer
  // reports being healed.
  EXPECT_TRUE(medic->isIdle());
  s.run(2);
  EXPECT_FALSE(marine->isBeingHealed());
}

// One reach case: whether the medic holds position, the free pixels between the two boxes, and
// whether any healing is expected.
struct ReachCase {
  const char* name;
  bool holding;
  int gap;  // pixels between the two boxes
  bool heals;
};

class HealReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(HealReach, MedicsLookAsFarAsTheirOrderLets) {
  const ReachCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  // The medic's box ends 8 px right of its centre (exclusive 9), the marine's starts 8 px left.
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {300 + 9 + c.gap + 8, 300});
  medic->setEnergy(100);
  // Holding is ordered before any frame runs, so the medic looks only as far as kHealReach. An
  // idle medic looks out to kHealSeekReach.
  if (c.holding) medic->holdPosition();
  marine->setHitPoints(20);
  s.run(100);
  // The marine counts as healed if it gains any hit point within 100 frames.
  EXPECT_EQ(marine->getHitPoints() > 20, c.heals) << c.name;
}

// The holding case sits exactly at kHealReach and expects healing, so that reach is inclusive. The
// idle case at kHealSeekReach + 10 is just beyond the idle look.
INSTANTIATE_TEST_SUITE_P(Medics, HealReach,
                         ::testing::Values(ReachCase{"idle, near", false, 150, true},
                                           ReachCase{"idle, too far", false, host::rules::kHealSeekReach + 10, false},
                                           ReachCase{"holding, within reach", true, host::rules::kHealReach, true},
                                           ReachCase{"holding, out of reach", true, 60, false}));

// Three candidates: the medic itself is wounded, an own tank, and an enemy marine. Lockdown keeps
// the tank and the enemy from fighting, so any change could only come from healing, and none must
// happen in 50 frames.
TEST(Healing, OnlyOrganicGroundUnitsOfTheSamePlayerAreHealed) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  medic->setEnergy(100);
  medic->setHitPoints(30);
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {340, 300});
  host::HostUnit* enemy = s.theirs(UnitTypes::Terran_Marine, {300, 340});
  tank->setHitPoints(100);
  enemy->setHitPoints(10);
  enemy->effects().lockdown = tank->effects().lockdown = 1000;  // no fighting here
  s.run(50);
  EXPECT_EQ(medic->getHitPoints(), 30);
  EXPECT_EQ(tank->getHitPoints(), 100);
  EXPECT_EQ(enemy->getHitPoints(), 10);
}

// The medic attack-moves to (900, 300) past a wounded marine at (400, 320). It must heal the
// marine to 40 within 100 frames, be back on AttackMove two frames later, and reach x >= 899
// within 300 more frames.
TEST(Healing, AnAttackMovingMedicHealsAndGoesOn) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {400, 320});
  medic->setEnergy(100);
  marine->setHitPoints(30);
  medic->attack(Position(900, 300));
  s.runUntil([&] { return marine->getHitPoints() == 40; }, 100);
  EXPECT_EQ(marine->getHitPoints(), 40);
  s.run(2);
  EXPECT_EQ(medic->activity(), host::Activity::AttackMove);
  s.runUntil([&] { return medic->getPosition().x >= 899; }, 300);
  EXPECT_GE(medic->getPosition().x, 899);
}

}  // namespace

namespace {

// Healing cast on a marine 200 px away must walk to it and heal it to exactly 40 * 256. One frame
// later the medic is idle: unlike a right-click, the tech leaves no following behind.
TEST(Healing, TheHealingTechIsAnOrderToHeal) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {500, 300});
  medic->setEnergy(100);
  marine->setHitPoints(30);
  EXPECT_TRUE(medic->useTech(TechTypes::Healing, marine));
  s.runUntil([&] { return host::rules::exactHitPoints(s.world(), *marine) == fixed(40); }, 200);
  EXPECT_EQ(marine->getHitPoints(), 40);
  s.run(1);
  EXPECT_TRUE(medic->isIdle());
}

TEST(Healing, AMedicRightClickedOntoAWoundedMarineHealsItThenStaysByIt) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {700, 300});  // beyond an idle medic's look
  medic->setEnergy(100);
  marine->setHitPoints(10);
  ASSERT_TRUE(medic->rightClick(marine));
  // The first wait ends when healing starts, and the edges must then be within kHealReach. Both
  // waits are summed into frames, so the regained energy includes the walk.
  int frames = s.runUntil([&] { return marine->isBeingHealed(); }, 200);
  EXPECT_LE(host::rules::edgeDistance(*medic, *marine), host::rules::kHealReach);
  frames += s.runUntil([&] { return marine->getHitPoints() == 40; }, 200);
  EXPECT_EQ(marine->getHitPoints(), 40);
  // 30 hit points at 2 a point of energy, less the energy regained on the way and meanwhile.
  const int regained = frames * host::rules::kEnergyRegenPerFrame / 256;
  EXPECT_NEAR(medic->getEnergy(), 100 - 30 / host::rules::kHealHitPointsPerEnergy + regained, 1);
  s.run(2);
  // After healing, the medic follows the marine as its order target. When the marine walks to
  // (300, 900), the medic must be within 64 px of it after 300 frames.
  EXPECT_EQ(medic->activity(), host::Activity::Follow);
  EXPECT_EQ(medic->getOrderTarget(), marine);
  marine->move(Position(300, 900));
  s.run(300);
  EXPECT_LT(medic->getDistance(marine), 64);
}

// Following belongs to the right-click only: a medic stopped on its way and then told to heal the
// same unit with the tech is idle afterwards, as after any healing order.
TEST(Healing, AnotherOrderEndsTheRightClicksFollowing) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {700, 300});
  medic->setEnergy(100);
  marine->setHitPoints(30);
  ASSERT_TRUE(medic->rightClick(marine));
  s.run(5);
  ASSERT_TRUE(medic->stop());
  s.run(1);
  ASSERT_TRUE(medic->useTech(TechTypes::Healing, marine));
  s.runUntil([&] { return marine->getHitPoints() == 40; }, 300);
  ASSERT_EQ(marine->getHitPoints(), 40);
  s.run(2);
  EXPECT_TRUE(medic->isIdle());
}

// One right-click target: its type, whether the enemy owns it, and the hit points to set it to.
struct RightClickCase {
  const char* name;
  UnitType type;
  bool enemy;
  int hitPoints;  // 0: whole
};

class MedicRightClick : public ::testing::TestWithParam<RightClickCase> {};

// The target stands 200 px to the right and is locked down. After 100 frames its hit points must
// be unchanged, and the medic must be following it with an edge gap under 20 px.
TEST_P(MedicRightClick, OnAUnitItMayNotHealItOnlyFollows) {
  const RightClickCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* target = c.enemy ? s.theirs(c.type, {500, 300}) : s.ours(c.type, {500, 300});
  target->effects().lockdown = 1000;  // no fighting here
  medic->setEnergy(100);
  if (c.hitPoints > 0) target->setHitPoints(c.hitPoints);
  const int before = target->getHitPoints();
  ASSERT_TRUE(medic->rightClick(target));
  s.run(100);
  EXPECT_EQ(target->getHitPoints(), before);
  EXPECT_EQ(medic->activity(), host::Activity::Follow);
  EXPECT_EQ(medic->getOrderTarget(), target);
  EXPECT_LT(host::rules::edgeDistance(*medic, *target), 20);
}

// The three targets are a whole marine, a wounded own tank, and a wounded enemy marine.
INSTANTIATE_TEST_SUITE_P(Medics, MedicRightClick,
                         ::testing::Values(RightClickCase{"whole marine", UnitTypes::Terran_Marine, false, 0},
                                           RightClickCase{"wounded tank", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, 50},
                                           RightClickCase{"wounded enemy marine", UnitTypes::Terran_Marine, true, 10}));

}  // namespace
