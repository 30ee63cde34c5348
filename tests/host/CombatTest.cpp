// Attacks in the world: firing in range with the weapon's cooldown, minimum range, seek ranges and
// acquisition by idle, holding and attack-moving units, bunkers, turrets, splash, upgrades.
#include <gtest/gtest.h>

#include "FightScenario.h"
#include "host/rules/CombatRules.h"

using namespace BWAPI;
using fight::fixed;

namespace {

// The enemy is 100 px away, inside a marine's 128 range, and the holding marine must pick it
// without being told.
TEST(Combat, AMarineShootsAnEnemyInRangeEveryCooldown) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {200, 200});
  host::HostUnit* enemy = s.theirs(UnitTypes::Terran_Marine, {300, 200});
  enemy->effects().lockdown = 1000;  // stands still and does not shoot back
  marine->holdPosition();
  s.run(4);  // the marine looks around within its first few frames
  ASSERT_EQ(marine->getTarget(), enemy);
  s.runUntil([&] { return enemy->getHitPoints() < 40; }, 20);
  // A Gauss Rifle does 6 and a marine has no armour: 40 - 6 = 34.
  EXPECT_EQ(enemy->getHitPoints(), 34);
  // The game adds a frame less or up to two more to each cooldown, at random.
  const int between = s.runUntil([&] { return enemy->getHitPoints() < 34; }, 40);
  // The gap between two shots must lie within the cooldown's -1..+2 jitter.
  EXPECT_GE(between, WeaponTypes::Gauss_Rifle.damageCooldown() - 1);
  EXPECT_LE(between, WeaponTypes::Gauss_Rifle.damageCooldown() + 2);
}

// One marine firing rate to check, plain or stimmed.
struct RateCase {
  const char* name;
  bool stimmed;
  double meanCooldown;  // the modified cooldown plus the jitter's mean (-1..+2: half a frame)
};

class FireRate : public ::testing::TestWithParam<RateCase> {};

// The shot count comes from the centre's lost hit points. A Gauss Rifle does 6 against the
// centre's armour of 1, so each shot takes 5. Plain: 1500 / 15.5 ≈ 97 shots, allowed ±4.8.
// Stimmed: 1500 / 7.5 = 200 shots, allowed ±10. Even 200 shots take only 1000 of the centre's
// 1500, so it stands for the whole run.
TEST_P(FireRate, ShotsFollowTheCooldownWithItsJitter) {
  const RateCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {200, 200});
  host::HostUnit* center = s.theirs(UnitTypes::Terran_Command_Center, {300, 200});
  // A zero cooldown makes the first shot come at once, so the count covers the full 1500 frames.
  marine->setCooldown(0);
  marine->attack(center);
  if (c.stimmed) marine->effects().stim = 100000;
  constexpr int kFrames = 1500;
  s.run(kFrames);
  const int perShot = WeaponTypes::Gauss_Rifle.damageAmount() - UnitTypes::Terran_Command_Center.armor();
  // Integer division drops any part-shot left over by the centre's own regeneration or rounding.
  const int shots = (UnitTypes::Terran_Command_Center.maxHitPoints() - center->getHitPoints()) / perShot;
  EXPECT_NEAR(shots, kFrames / c.meanCooldown, kFrames / c.meanCooldown * 0.05) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Marines, FireRate,
                         ::testing::Values(RateCase{"plain, 15 frames", false, 15.5},
                                           RateCase{"stimmed, 7 frames", true, 7.5}));

// The hydralisk 50 px away is inside the sieged tank's minimum range, so the tank takes no target
// at all. The one at 500 is taken and hurt within 8 frames.
TEST(Combat, SiegeTanksCannotHitWhatStandsWithinTheirMinimumRange) {
  fight::FightScenario s;
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Siege_Mode, {200, 200});
  host::HostUnit* near = s.theirs(UnitTypes::Zerg_Hydralisk, {250, 200});
  // Holding keeps the hydralisk from walking in or out of range during the check.
  near->setActivity(host::Activity::HoldPosition);
  s.run(12);
  EXPECT_EQ(tank->getTarget(), nullptr);
  EXPECT_EQ(near->getHitPoints(), UnitTypes::Zerg_Hydralisk.maxHitPoints());
  host::HostUnit* far = s.theirs(UnitTypes::Zerg_Hydralisk, {500, 200});
  far->setActivity(host::Activity::HoldPosition);
  s.run(8);
  EXPECT_EQ(tank->getTarget(), far);
  EXPECT_LT(far->getHitPoints(), UnitTypes::Zerg_Hydralisk.maxHitPoints());
}

// The Arclite shell does 70. A unit in the median band takes half, 35 - 1 armour = 34. One in the
// outer band takes a quarter, 17.5 - 1 = 16.5. The target takes the whole 70 - 1 = 69. The firing
// player's own tank is hurt like any other.
TEST(Combat, SiegeSplashHurtsNeighboursByDistanceAndOwnUnitsToo) {
  fight::FightScenario s;
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Siege_Mode, {100, 300});
  host::HostUnit* target = s.theirs(UnitTypes::Terran_Siege_Tank_Tank_Mode, {400, 300});
  // Distances from the impact to each box: 20 (median), 36 and 35 (outer), 50 (clear).
  host::HostUnit* median = s.theirs(UnitTypes::Terran_Siege_Tank_Tank_Mode, {400, 316 + 20});
  host::HostUnit* outer = s.theirs(UnitTypes::Terran_Siege_Tank_Tank_Mode, {416 + 36, 300});
  host::HostUnit* own = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {400, 300 - 15 - 35});
  host::HostUnit* clear = s.theirs(UnitTypes::Terran_Siege_Tank_Tank_Mode, {400, 316 + 50});
  // Locked down, the bystanders do not fight each other.
  for (host::HostUnit* unit : {target, median, outer, own, clear}) unit->effects().lockdown = 1000;
  tank->attack(target);
  s.runUntil([&] { return target->getHitPoints() < 150; }, 20);
  EXPECT_EQ(target->getHitPoints(), 150 - 69);
  // exactHitPoints is read because the 16.5 below has a fraction that whole hit points would hide.
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *median), fixed(150 - 34));  // 35 less armour
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *outer), fixed(150 - 16.5));
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *own), fixed(150 - 16.5));
  EXPECT_EQ(clear->getHitPoints(), 150);
}

// The first zergling is 300 px past the tank's edge, beyond its 256 seek range, so the tank stays
// idle. The second is inside seek range but beyond weapon range, so the tank must take it and
// close in to kill it.
TEST(Combat, IdleUnitsAcquireWithinSeekRangeAndChase) {
  fight::FightScenario s;
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {200, 200});
  host::HostUnit* far = s.theirs(UnitTypes::Zerg_Zergling, {200 + 16 + 300, 200});  // beyond 256 seek
  far->setActivity(host::Activity::HoldPosition);
  s.run(8);
  EXPECT_EQ(tank->getTarget(), nullptr);
  EXPECT_TRUE(tank->isIdle());
  host::HostUnit* near = s.theirs(UnitTypes::Zerg_Zergling, {200 + 16 + 250, 240});  // inside seek, beyond range
  near->setActivity(host::Activity::HoldPosition);
  s.run(8);
  EXPECT_EQ(tank->getTarget(), near);
  EXPECT_FALSE(tank->isIdle());
  s.runUntil([&] { return !near->alive(); }, 400);
  EXPECT_FALSE(near->alive());
}

// At 150 px the zergling is beyond a marine's 128 range, and a holding marine neither chases nor
// fires. Moved to 120 px, it is shot within 8 frames while the marine stays in place.
TEST(Combat, HoldingUnitsFireOnlyAtWhatComesInReach) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {200, 200});
  marine->holdPosition();
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {200 + 150, 200});
  ling->setActivity(host::Activity::HoldPosition);
  s.run(40);
  EXPECT_EQ(marine->getPosition(), Position(200, 200));
  EXPECT_EQ(ling->getHitPoints(), 35);
  ling->setPosition({200 + 120, 200});
  s.run(8);
  EXPECT_LT(ling->getHitPoints(), 35);
  EXPECT_EQ(marine->getPosition(), Position(200, 200));
}

// The zergling has 12 hit points, so two 6-damage shots kill it. The marine must stop short to
// fire from range, then carry on attack-moving to the same point.
TEST(Combat, AttackMoveFightsOnTheWayAndThenGoesOn) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {200, 200});
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {500, 200});
  ling->setActivity(host::Activity::HoldPosition);
  ling->setHitPoints(12);
  marine->attack(Position(1200, 200));
  s.runUntil([&] { return marine->getTarget() != nullptr; }, 200);
  EXPECT_EQ(marine->getTarget(), ling);
  EXPECT_LT(marine->getPosition().x, 500 - 100);  // stopped to shoot from range
  s.runUntil([&] { return !ling->alive(); }, 200);
  EXPECT_FALSE(ling->alive());
  s.run(4);
  EXPECT_EQ(marine->activity(), host::Activity::AttackMove);
  EXPECT_EQ(marine->orderPosition(), Position(1200, 200));
  s.runUntil([&] { return marine->getPosition().x >= 1199; }, 400);
  EXPECT_GE(marine->getPosition().x, 1199);
}

// Upgrade levels are set after the units exist, so weaponRange reads them on each call. U-238
// Shells turn 128 into 160. Charon Boosters add 96 to the goliath's air weapon only, leaving its
// ground cannons at 192.
TEST(Combat, RangeUpgradesReachFarther) {
  fight::FightScenario s;
  host::HostUnit* plain = s.ours(UnitTypes::Terran_Marine, {200, 200});
  EXPECT_EQ(host::rules::weaponRange(*plain, WeaponTypes::Gauss_Rifle), 128);
  s.self()->setUpgradeLevel(UpgradeTypes::U_238_Shells, 1);
  EXPECT_EQ(host::rules::weaponRange(*plain, WeaponTypes::Gauss_Rifle), 160);
  host::HostUnit* goliath = s.theirs(UnitTypes::Terran_Goliath, {200, 400});
  s.enemy()->setUpgradeLevel(UpgradeTypes::Charon_Boosters, 1);
  EXPECT_EQ(host::rules::weaponRange(*goliath, WeaponTypes::Hellfire_Missile_Pack), 160 + 96);
  EXPECT_EQ(host::rules::weaponRange(*goliath, WeaponTypes::Twin_Autocannons), 192);
}

// The marine is loaded both ways, by setTransport and by the bunker's loaded list. At 170 px from
// the bunker's edge the zergling is out of 128 but inside 128 + 64. The marine outside is farther
// off and must find no target.
TEST(Combat, BunkerInfantryFireWithTheBonusRange) {
  fight::FightScenario s;
  host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {5, 5});
  host::HostUnit* inside = s.ours(UnitTypes::Terran_Marine, bunker->getPosition());
  inside->setTransport(bunker);
  bunker->loaded().push_back(inside);
  // 170 px from the bunker's right edge: out of a marine's 128, inside 128 + 64.
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {bunker->right() + 170 + 8, bunker->getPosition().y});
  ling->setActivity(host::Activity::HoldPosition);
  host::HostUnit* outside = s.ours(UnitTypes::Terran_Marine, {bunker->right() + 8, bunker->getPosition().y + 200});
  outside->holdPosition();
  s.run(10);
  EXPECT_EQ(inside->getTarget(), ling);
  EXPECT_LT(ling->getHitPoints(), 35);
  EXPECT_EQ(host::rules::weaponRange(*inside, WeaponTypes::Gauss_Rifle), 128 + 64);
  EXPECT_EQ(outside->getTarget(), nullptr);
}

// Even with a zergling right next to the bunker, a loaded SCV takes no target and does no damage.
TEST(Combat, AnScvShelteringInABunkerDoesNotFire) {
  fight::FightScenario s;
  host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {5, 5});
  host::HostUnit* scv = s.ours(UnitTypes::Terran_SCV, bunker->getPosition());
  scv->setTransport(bunker);
  bunker->loaded().push_back(scv);
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {bunker->right() + 8, bunker->getPosition().y});
  ling->effects().lockdown = 1000;
  s.run(30);
  EXPECT_EQ(scv->getTarget(), nullptr);
  EXPECT_EQ(ling->getHitPoints(), 35);
}

// The zergling 40 px away is ignored because the turret cannot hit ground units; the mutalisk 150
// px off is taken and hurt within 20 frames.
TEST(Combat, MissileTurretsShootOnlyAtAirUnits) {
  fight::FightScenario s;
  host::HostUnit* turret = s.add(UnitTypes::Terran_Missile_Turret, {5, 5});
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {turret->getPosition().x + 40, turret->getPosition().y});
  ling->setActivity(host::Activity::HoldPosition);
  s.run(8);
  EXPECT_EQ(turret->getTarget(), nullptr);
  host::HostUnit* muta = s.theirs(UnitTypes::Zerg_Mutalisk, {turret->getPosition().x, turret->getPosition().y + 150});
  muta->setActivity(host::Activity::HoldPosition);
  s.run(20);
  EXPECT_EQ(turret->getTarget(), muta);
  EXPECT_LT(muta->getHitPoints(), 120);
}

// Undetected, the cloaked templar cannot be held as a target even by a direct order, and its 40
// shields stay whole. Once a missile turret is placed nearby to detect it, the marine is put back
// on hold so that it looks again. It then takes the templar and hurts it.
TEST(Combat, UndetectedUnitsCannotBeAttacked) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {200, 200});
  host::HostUnit* templar = s.theirs(UnitTypes::Protoss_Dark_Templar, {260, 200});
  templar->setActivity(host::Activity::HoldPosition);
  marine->holdPosition();
  s.run(8);
  EXPECT_TRUE(templar->isCloaked());
  EXPECT_FALSE(templar->isDetected());
  marine->attack(templar);
  s.run(2);
  EXPECT_EQ(marine->getTarget(), nullptr);
  s.run(8);
  EXPECT_EQ(templar->getShields(), 40);
  s.add(UnitTypes::Terran_Missile_Turret, {8, 8});
  marine->holdPosition();
  s.run(8);
  EXPECT_TRUE(templar->isDetected());
  EXPECT_EQ(marine->getTarget(), templar);
  EXPECT_LT(templar->getShields(), 40);
}

// At 7/256 a frame, 256 frames add 7: 10 becomes 17. From 59 the same 7 would give 66, but shields
// stop at 60.
TEST(Combat, ShieldsRegenerateButNotPastTheirMaximum) {
  fight::FightScenario s;
  host::HostUnit* zealot = s.theirs(UnitTypes::Protoss_Zealot, {200, 200});
  zealot->setShields(10);
  s.run(256);
  EXPECT_EQ(zealot->getShields(), 17);  // 7/256 a frame
  zealot->setShields(59);
  s.run(256);
  EXPECT_EQ(zealot->getShields(), 60);
}

}  // namespace

namespace {

// An idle SCV with a probe 25 px away leaves it alone for 20 frames; only an explicit attack order
// brings the probe's 20 shields down.
TEST(Combat, IdleWorkersLeaveEnemiesAloneUntilTold) {
  fight::FightScenario s;
  host::HostUnit* scv = s.ours(UnitTypes::Terran_SCV, {300, 300});
  host::HostUnit* probe = s.theirs(UnitTypes::Protoss_Probe, {325, 300});
  probe->effects().lockdown = 1000;
  s.run(20);
  EXPECT_EQ(probe->getShields(), 20);
  scv->attack(probe);
  s.run(20);
  EXPECT_LT(probe->getShields(), 20);
}

}  // namespace

namespace {

// Unburrowed, the lurker does no damage to the marine 150 px away. Once burrowing starts, the
// marine is hit within 12 frames and the lurker has not moved.
TEST(Combat, LurkersStrikeOnlyFromUnderground) {
  fight::FightScenario s;
  host::HostUnit* lurker = s.theirs(UnitTypes::Zerg_Lurker, {300, 300});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {300 + 150, 300});
  marine->effects().lockdown = 1000;
  s.run(12);
  EXPECT_EQ(marine->getHitPoints(), 40);
  ASSERT_TRUE(host::rules::startBurrow(s.world(), *lurker));
  s.run(12);
  EXPECT_LT(marine->getHitPoints(), 40);
  EXPECT_EQ(lurker->getPosition(), Position(300, 300));
}

}  // namespace

namespace {

// The goliath stands beyond its own seek range of the tank, so it could not have acquired it. The
// check just below proves that gap. Once hit, it turns on the tank within 2 frames and hurts it.
// The idle SCV nearby stays idle.
TEST(Combat, IdleUnitsShotFromAfarTurnOnTheirAttacker) {
  fight::FightScenario s;
  host::HostUnit* tank = s.theirs(UnitTypes::Terran_Siege_Tank_Siege_Mode, {300, 300});
  host::HostUnit* goliath = s.ours(UnitTypes::Terran_Goliath, {300 + 16 + 300 + 16, 300});  // beyond its seek range
  host::HostUnit* scv = s.ours(UnitTypes::Terran_SCV, {300 + 16 + 300 + 11, 340});
  EXPECT_GT(goliath->left() - tank->right(), host::rules::seekRange(*goliath));
  // The sieged tank opens fire on its own; the goliath could not have seen it coming.
  s.runUntil([&] { return goliath->getHitPoints() < 125; }, 20);
  s.run(2);
  EXPECT_EQ(goliath->getTarget(), tank);
  EXPECT_TRUE(scv->isIdle());
  s.runUntil([&] { return tank->getHitPoints() < 150; }, 200);
  EXPECT_LT(tank->getHitPoints(), 150);
}

}  // namespace
