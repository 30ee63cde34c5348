// The damage formula against a table of cases worked out by hand from the game's rules: weapon
// damage and its upgrade, shields (with Plasma Shields) before hit points, armour (with its upgrade)
// before the damage type's share against the size, Defensive Matrix, the half-point minimum.
#include <gtest/gtest.h>

#include "FightScenario.h"
#include "host/rules/CombatRules.h"

using namespace BWAPI;
using fight::fixed;

namespace {

struct DamageCase {
  const char* name;
  UnitType attacker;
  bool airWeapon;
  UnitType target;
  int weaponLevel = 0;  // the attacker's weapon upgrade
  int armorLevel = 0;   // the target's armour upgrade
  int shieldLevel = 0;  // the target's Plasma Shields
  int shields = -1;     // the target's shields (-1: full)
  int matrix = 0;       // Defensive Matrix hit points on the target
  int expected = 0;     // 1/256 hit points, shields and hit points together
};

const DamageCase kCases[] = {
    // Normal damage: every size takes it whole.
    {"marine on zergling", UnitTypes::Terran_Marine, false, UnitTypes::Zerg_Zergling, 0, 0, 0, -1, 0, fixed(6)},
    {"marine +1 on zergling", UnitTypes::Terran_Marine, false, UnitTypes::Zerg_Zergling, 1, 0, 0, -1, 0, fixed(7)},
    {"marine +3 on mutalisk", UnitTypes::Terran_Marine, true, UnitTypes::Zerg_Mutalisk, 3, 0, 0, -1, 0, fixed(9)},
    {"photon cannon on marine +1 armour", UnitTypes::Protoss_Photon_Cannon, false, UnitTypes::Terran_Marine, 0, 1, 0, -1, 0, fixed(19)},
    {"lurker on marine", UnitTypes::Zerg_Lurker, false, UnitTypes::Terran_Marine, 0, 0, 0, -1, 0, fixed(20)},
    // Armour and its upgrade come off each hit.
    {"zergling on marine +3 armour", UnitTypes::Zerg_Zergling, false, UnitTypes::Terran_Marine, 0, 3, 0, -1, 0, fixed(2)},
    {"zergling on firebat +3 armour", UnitTypes::Zerg_Zergling, false, UnitTypes::Terran_Firebat, 0, 3, 0, -1, 0, fixed(1)},
    {"zergling on egg: the half-point minimum", UnitTypes::Zerg_Zergling, false, UnitTypes::Zerg_Egg, 0, 0, 0, -1, 0, fixed(0.5)},
    // Explosive: half to small, three quarters to medium, whole to large.
    {"siege tank on zergling", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, UnitTypes::Zerg_Zergling, 0, 0, 0, -1, 0, fixed(35)},
    {"siege tank on hydralisk", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, UnitTypes::Zerg_Hydralisk, 0, 0, 0, -1, 0, fixed(52.5)},
    {"siege tank +2 on hydralisk", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, UnitTypes::Zerg_Hydralisk, 2, 0, 0, -1, 0, fixed(60)},
    {"tank mode on marine", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, UnitTypes::Terran_Marine, 0, 0, 0, -1, 0, fixed(15)},
    {"dragoon on siege tank", UnitTypes::Protoss_Dragoon, false, UnitTypes::Terran_Siege_Tank_Tank_Mode, 0, 0, 0, -1, 0, fixed(19)},
    {"dragoon on siege tank +1 plating", UnitTypes::Protoss_Dragoon, false, UnitTypes::Terran_Siege_Tank_Tank_Mode, 0, 1, 0, -1, 0, fixed(18)},
    {"dragoon on marine", UnitTypes::Protoss_Dragoon, false, UnitTypes::Terran_Marine, 0, 0, 0, -1, 0, fixed(10)},
    {"hydralisk on medic (armour 1)", UnitTypes::Zerg_Hydralisk, false, UnitTypes::Terran_Medic, 0, 0, 0, -1, 0, fixed(4.5)},
    {"sunken colony on medic", UnitTypes::Zerg_Sunken_Colony, false, UnitTypes::Terran_Medic, 0, 0, 0, -1, 0, fixed(19.5)},
    {"goliath missiles on mutalisk", UnitTypes::Terran_Goliath, true, UnitTypes::Zerg_Mutalisk, 0, 0, 0, -1, 0, fixed(5)},
    {"goliath missiles on overlord", UnitTypes::Terran_Goliath, true, UnitTypes::Zerg_Overlord, 0, 0, 0, -1, 0, fixed(10)},
    {"missile turret on mutalisk", UnitTypes::Terran_Missile_Turret, true, UnitTypes::Zerg_Mutalisk, 0, 0, 0, -1, 0, fixed(10)},
    // Concussive: whole to small, half to medium, a quarter to large.
    {"ghost on hydralisk", UnitTypes::Terran_Ghost, false, UnitTypes::Zerg_Hydralisk, 0, 0, 0, -1, 0, fixed(5)},
    {"vulture on marine", UnitTypes::Terran_Vulture, false, UnitTypes::Terran_Marine, 0, 0, 0, -1, 0, fixed(20)},
    {"vulture on siege tank", UnitTypes::Terran_Vulture, false, UnitTypes::Terran_Siege_Tank_Tank_Mode, 0, 0, 0, -1, 0, fixed(4.75)},
    {"vulture on bare dragoon", UnitTypes::Terran_Vulture, false, UnitTypes::Protoss_Dragoon, 0, 0, 0, 0, 0, fixed(4.75)},
    // Shields take the damage whole, whatever the size; the rest goes on to hit points.
    {"marine on zealot's shields", UnitTypes::Terran_Marine, false, UnitTypes::Protoss_Zealot, 0, 0, 0, -1, 0, fixed(6)},
    {"marine on bare zealot", UnitTypes::Terran_Marine, false, UnitTypes::Protoss_Zealot, 0, 0, 0, 0, 0, fixed(5)},
    {"vulture on dragoon's shields", UnitTypes::Terran_Vulture, false, UnitTypes::Protoss_Dragoon, 0, 0, 0, -1, 0, fixed(20)},
    {"siege tank through zealot's shields", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, UnitTypes::Protoss_Zealot, 0, 0, 0, -1, 0, fixed(64.5)},
    {"siege tank on a zealot with 3 shields", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, UnitTypes::Protoss_Zealot, 0, 0, 0, 3, 0, fixed(36)},
    {"marine on zealot with plasma shields 3", UnitTypes::Terran_Marine, false, UnitTypes::Protoss_Zealot, 0, 0, 3, -1, 0, fixed(3)},
    {"scv on zealot with plasma shields 3", UnitTypes::Terran_SCV, false, UnitTypes::Protoss_Zealot, 0, 0, 3, -1, 0, fixed(2)},
    {"marine on zealot with plasma 3 and armour 3, bare", UnitTypes::Terran_Marine, false, UnitTypes::Protoss_Zealot, 0, 3, 3, 0, 0, fixed(2)},
    // Defensive Matrix absorbs the hit, and hit points still take the half point.
    {"zealot on a matrixed marine", UnitTypes::Protoss_Zealot, false, UnitTypes::Terran_Marine, 0, 0, 0, -1, 250, fixed(8.5)},
    {"siege tank through a spent matrix", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, UnitTypes::Terran_Marine, 0, 0, 0, -1, 10, fixed(10 + 30)},
};

class DamageTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTable, OneHitDoesWhatTheRulesSay) {
  const DamageCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* attacker = s.ours(c.attacker, {200, 200});
  host::HostUnit* target = s.theirs(c.target, {300, 200});
  const WeaponType weapon = c.airWeapon ? c.attacker.airWeapon() : c.attacker.groundWeapon();
  ASSERT_NE(weapon, WeaponTypes::None);
  if (weapon.upgradeType() != UpgradeTypes::None) s.self()->setUpgradeLevel(weapon.upgradeType(), c.weaponLevel);
  if (c.target.armorUpgrade() != UpgradeTypes::None) s.enemy()->setUpgradeLevel(c.target.armorUpgrade(), c.armorLevel);
  s.enemy()->setUpgradeLevel(UpgradeTypes::Protoss_Plasma_Shields, c.shieldLevel);
  if (c.shields >= 0) target->setShields(c.shields);
  if (c.matrix > 0) {
    target->effects().defensiveMatrix = 100;
    target->effects().defensiveMatrixHitPoints = c.matrix;
  }
  EXPECT_EQ(host::rules::damageDealt(*attacker, weapon, *target), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Weapons, DamageTable, ::testing::ValuesIn(kCases));

TEST(Damage, SplashSharesDivideBeforeArmour) {
  // A siege tank's outer splash on a zergling: 70 / 4 = 17.5, half of it against a small unit.
  fight::FightScenario s;
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Siege_Mode, {200, 200});
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {500, 200});
  EXPECT_EQ(host::rules::damageDealt(*tank, WeaponTypes::Arclite_Shock_Cannon, *ling, 4), fixed(8.75));
}

TEST(Damage, HitsComeOffShieldsThenHitPointsAndShowRoundedUp) {
  fight::FightScenario s;
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Siege_Mode, {200, 200});
  host::HostUnit* zealot = s.theirs(UnitTypes::Protoss_Zealot, {400, 200});
  host::rules::dealDamage(s.world(), tank, *zealot, host::rules::weaponDamage(s.self(), WeaponTypes::Arclite_Shock_Cannon),
                          WeaponTypes::Arclite_Shock_Cannon);
  EXPECT_EQ(zealot->getShields(), 0);
  EXPECT_EQ(zealot->getHitPoints(), 96);  // 95.5 left, shown rounded up
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *zealot), fixed(95.5));
}

TEST(Damage, AUnitDiesAtZeroWithItsDestroyEvent) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {200, 200});
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {230, 200});
  s.world().takeEvents();
  ling->setHitPoints(6);
  host::rules::dealDamage(s.world(), marine, *ling, fixed(6), WeaponTypes::Gauss_Rifle);
  EXPECT_FALSE(ling->alive());
  EXPECT_FALSE(ling->exists());
  const auto events = s.world().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, host::EventKind::UnitDestroy);
  EXPECT_EQ(events[0].unit, ling);
}

TEST(Damage, AMatrixThatIsUsedUpEnds) {
  fight::FightScenario s;
  host::HostUnit* tank = s.theirs(UnitTypes::Terran_Siege_Tank_Siege_Mode, {200, 200});
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {400, 200});
  marine->effects().defensiveMatrix = 500;
  marine->effects().defensiveMatrixHitPoints = 250;
  const int shell = host::rules::weaponDamage(s.enemy(), WeaponTypes::Arclite_Shock_Cannon);
  for (int i = 0; i < 3; ++i) host::rules::dealDamage(s.world(), tank, *marine, shell, WeaponTypes::Arclite_Shock_Cannon);
  EXPECT_TRUE(marine->isDefenseMatrixed());
  EXPECT_EQ(marine->effects().defensiveMatrixHitPoints, 40);
  EXPECT_EQ(marine->getHitPoints(), 39);  // 3 half points went through
  host::rules::dealDamage(s.world(), tank, *marine, shell, WeaponTypes::Arclite_Shock_Cannon);
  EXPECT_FALSE(marine->isDefenseMatrixed());
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *marine), fixed(38.5 - 15));  // 30 past the matrix, half against small
}

}  // namespace
