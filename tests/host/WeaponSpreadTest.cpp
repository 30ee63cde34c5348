// Weapons that spread one attack over several units: a Lurker's spines strike once every unit along
// a line to their reach, a Firebat's flame bursts in three spots along its line of fire, a Glave Wurm
// bounces on twice for a third and a ninth of its damage.
#include <gtest/gtest.h>

#include <vector>

#include "FightScenario.h"
#include "host/rules/CombatRules.h"

using namespace BWAPI;
using fight::fixed;

namespace {

struct LineSpot {
  const char* name;
  Position at;
  bool struck;
};

TEST(Spread, LurkerSpinesStrikeEveryEnemyAlongTheirLineOnce) {
  fight::FightScenario s;
  host::HostUnit* lurker = s.theirs(UnitTypes::Zerg_Lurker, {300, 300});
  ASSERT_TRUE(host::rules::startBurrow(s.world(), *lurker));
  const WeaponType spines = WeaponTypes::Subterranean_Spines;
  // The spines run east along y = 300 to the weapon's range past the Lurker's edge; a marine's box
  // reaches 8 pixels left and right of its centre, 9 up and 10 down.
  const int end = lurker->right() - 1 + host::rules::weaponRange(*lurker, spines);
  const int width = spines.innerSplashRadius();
  const LineSpot spots[] = {
      {"the target", {400, 300}, true},
      {"behind the target", {470, 300}, true},
      {"at the end of the line", {end + width + 8, 300}, true},
      {"past the end", {end + width + 9, 300}, false},
      {"at the edge of its width", {430, 300 + width + 9}, true},
      {"past its width", {450, 300 - width - 11}, false},
      {"behind the lurker", {240, 300}, false},
  };
  std::vector<host::HostUnit*> marines;
  for (const LineSpot& spot : spots) {
    marines.push_back(s.ours(UnitTypes::Terran_Marine, spot.at));
    marines.back()->effects().lockdown = 1000;
  }
  host::HostUnit* ownLing = s.theirs(UnitTypes::Zerg_Zergling, {440, 300});
  ownLing->effects().lockdown = 1000;
  s.world().issue(*lurker, {.kind = host::OrderKind::AttackUnit, .target = marines.front()});
  s.runUntil([&] { return marines.front()->getHitPoints() < 40; }, 10);
  for (std::size_t i = 0; i < marines.size(); ++i) {
    SCOPED_TRACE(spots[i].name);
    EXPECT_EQ(marines[i]->getHitPoints(), spots[i].struck ? 40 - spines.damageAmount() : 40);
  }
  EXPECT_EQ(ownLing->getHitPoints(), 35);
}

struct FlameCase {
  const char* name;
  UnitType target;
  int damage;  // 1/256 hit points one stroke does to it
};

class FlameStroke : public ::testing::TestWithParam<FlameCase> {};

// A Firebat 39 pixels west of its target: the middle burst lands on it, the other two 27 pixels west
// and east of it.
TEST_P(FlameStroke, BurstsInThreeSpotsAlongTheLineOfFire) {
  const FlameCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* firebat = s.ours(UnitTypes::Terran_Firebat, {200, 300});
  host::HostUnit* target = s.theirs(c.target, {239, 300});
  host::HostUnit* behind = s.theirs(UnitTypes::Zerg_Zergling, {239 + 40, 300});
  target->effects().lockdown = behind->effects().lockdown = 1000;
  firebat->attack(target);
  s.runUntil([&] { return target->getHitPoints() < c.target.maxHitPoints(); }, 10);
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *target), fixed(c.target.maxHitPoints()) - c.damage);
  EXPECT_LT(behind->getHitPoints(), 35) << "the far burst reaches past the target";
}

INSTANTIATE_TEST_SUITE_P(
    Firebat, FlameStroke,
    ::testing::Values(FlameCase{"zergling: one whole burst, two halves", UnitTypes::Zerg_Zergling, fixed(8 + 4 + 4)},
                      FlameCase{"hydralisk: the same at half for its size", UnitTypes::Zerg_Hydralisk,
                                fixed(4 + 2 + 2)},
                      FlameCase{"siege tank: inside all three, a quarter each", UnitTypes::Terran_Siege_Tank_Tank_Mode,
                                3 * fixed((8 - 1) * 0.25)}));

struct GlaveCase {
  const char* name;
  int marines;
  int lost[3];  // hit points each marine loses, in the order the glave reaches them
};

class GlaveBounce : public ::testing::TestWithParam<GlaveCase> {};

TEST_P(GlaveBounce, EachBounceHitsAnotherUnitForAThirdOfTheLast) {
  const GlaveCase& c = GetParam();
  fight::FightScenario s;
  host::HostUnit* mutalisk = s.theirs(UnitTypes::Zerg_Mutalisk, {200, 200});
  const Position spots[] = {{280, 200}, {300, 240}, {330, 280}};
  std::vector<host::HostUnit*> marines;
  for (int i = 0; i < c.marines; ++i) marines.push_back(s.ours(UnitTypes::Terran_Marine, spots[i]));
  host::HostUnit* far = s.ours(UnitTypes::Terran_Marine, {700, 700});
  for (host::HostUnit* unit : marines) unit->effects().lockdown = 1000;
  far->effects().lockdown = 1000;
  s.world().issue(*mutalisk, {.kind = host::OrderKind::AttackUnit, .target = marines.front()});
  s.run(WeaponTypes::Glave_Wurm.damageCooldown() - 2);  // before its second attack
  for (int i = 0; i < c.marines; ++i) EXPECT_EQ(marines[i]->getHitPoints(), 40 - c.lost[i]) << c.name << " " << i;
  EXPECT_EQ(far->getHitPoints(), 40);
}

INSTANTIATE_TEST_SUITE_P(Mutalisk, GlaveBounce,
                         ::testing::Values(GlaveCase{"three marines: 9, 3 and 1", 3, {9, 3, 1}},
                                           GlaveCase{"two: never back to the first", 2, {9, 3, 0}},
                                           GlaveCase{"one: nowhere to bounce", 1, {9, 0, 0}}));

}  // namespace
