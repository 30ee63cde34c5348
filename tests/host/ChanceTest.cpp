// The game's chance in fights: each attack's cooldown varies by -1 to +2 frames, and ranged shots
// from the ground at a ground unit on higher ground miss about 47 times in 100. A miss never hurts
// the unit it missed; a splash weapon's miss may hurt others where it lands. One seeded generator
// draws both, so a seed gives the same fight every time.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "FightScenario.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/world/HostBullet.h"

using namespace BWAPI;

namespace {

// An open field whose eastern half (x from tile 32 on) is high ground.
host::MapData fieldWithHighGround() {
  host::MapData map = host::openMap(64, 64);
  for (int y = 0; y < map.height; ++y)
    for (int x = 32; x < map.width; ++x) map.groundHeight[static_cast<std::size_t>(y * map.width + x)] = 4;
  return map;
}

struct MissCase {
  const char* name;
  UnitType shooter;
  bool shooterHigh;  // stands on the high ground
  bool targetHigh;
  double hitShare;   // hits per shot over many shots
};

TEST(Chance, ShotsAtHigherGroundMissAboutHalfTheTime) {
  const MissCase cases[] = {
      {"marine below, target above", UnitTypes::Terran_Marine, false, true, 136.0 / 256},
      {"both below", UnitTypes::Terran_Marine, false, false, 1.0},
      {"both above", UnitTypes::Terran_Marine, true, true, 1.0},
      {"marine above, target below", UnitTypes::Terran_Marine, true, false, 1.0},
      {"a wraith never misses", UnitTypes::Terran_Wraith, false, true, 1.0},
      // A missed splash shot lands inside the big target's box, yet does it no harm.
      {"sieged tank below, target above", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, true, 136.0 / 256},
      {"lurker below, target above", UnitTypes::Zerg_Lurker, false, true, 136.0 / 256},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(fieldWithHighGround(), Races::Terran);
    host::rules::seedFightRandom(s.world(), 77);
    // The border runs at x = 1024: each stands 64 pixels from it, on its side.
    host::HostUnit* shooter = s.addAt(c.shooter, {c.shooterHigh ? 1024 + 64 : 1024 - 64, 1000});
    host::HostUnit* center = s.addAt(UnitTypes::Terran_Command_Center, {c.targetHigh ? 1024 + 128 : 1024 - 128, 900},
                                     s.enemy());
    if (c.shooter == UnitTypes::Zerg_Lurker) {
      ASSERT_TRUE(host::rules::startBurrow(s.world(), *shooter));
    }
    shooter->attack(center);
    const WeaponType weapon = c.shooter.groundWeapon();
    const int perHit = weapon.damageAmount() - UnitTypes::Terran_Command_Center.armor();
    const int whole = UnitTypes::Terran_Command_Center.maxHitPoints();
    std::set<int> seen;
    int shots = 0, hits = 0;
    for (int frame = 0; frame < 160 * weapon.damageCooldown(); ++frame) {
      s.step();
      for (BWAPI::Bullet* bullet : s.world().bullets())
        if (seen.insert(bullet->getID()).second) ++shots;
      // Each hit does the weapon's whole damage; the centre is mended so that it never falls.
      ASSERT_EQ((whole - center->getHitPoints()) % perHit, 0);
      hits += (whole - center->getHitPoints()) / perHit;
      center->setHitPoints(whole);
    }
    ASSERT_GT(shots, 100);
    EXPECT_NEAR(static_cast<double>(hits) / shots, c.hitShare, 0.07) << hits << " hits in " << shots << " shots";
  }
}

// A sieged tank below shoots at a Command Center on the high ground. A marine stands against the
// centre's top edge, out of the splash of a shell that lands on the centre's middle but within that
// of one that misses upward. The centre takes a shell's whole damage for each hit and nothing for
// each miss; the marine is hurt, by the misses.
TEST(Chance, AMissedShellSparesItsTargetButSplashesWhereItLands) {
  host::Scenario s(fieldWithHighGround(), Races::Terran);
  host::rules::seedFightRandom(s.world(), 77);
  host::HostUnit* tank = s.addAt(UnitTypes::Terran_Siege_Tank_Siege_Mode, {1024 - 64, 1000});
  host::HostUnit* center = s.addAt(UnitTypes::Terran_Command_Center, {1024 + 128, 900}, s.enemy());
  host::HostUnit* marine = s.addAt(UnitTypes::Terran_Marine, {1024 + 128, center->top() - 11}, s.enemy());
  marine->effects().lockdown = 100000;
  ASSERT_GT(host::rules::distanceToBox(center->getPosition(), *marine),
            WeaponTypes::Arclite_Shock_Cannon.outerSplashRadius());
  tank->attack(center);
  std::set<int> seen;
  int hits = 0, misses = 0, marineHurt = 0, centerLost = 0;
  constexpr int kFrames = 4000;
  for (int frame = 0; frame <= kFrames; ++frame) {  // a last frame for the last shell to land
    s.step();
    for (BWAPI::Bullet* handle : s.world().bullets()) {
      const auto* bullet = static_cast<const host::HostBullet*>(handle);
      if (frame == kFrames || !seen.insert(bullet->getID()).second) continue;
      hits += bullet->target == center;
      misses += bullet->missed == center;
    }
    // Both are mended after every frame, so that neither falls.
    marineHurt += marine->getHitPoints() < marine->getType().maxHitPoints();
    marine->setHitPoints(marine->getType().maxHitPoints());
    centerLost += center->getType().maxHitPoints() - center->getHitPoints();
    center->setHitPoints(center->getType().maxHitPoints());
  }
  EXPECT_GT(misses, 10);
  const int perHit = WeaponTypes::Arclite_Shock_Cannon.damageAmount() - UnitTypes::Terran_Command_Center.armor();
  EXPECT_EQ(centerLost, hits * perHit);
  EXPECT_GT(marineHurt, 0);
  EXPECT_LT(marineHurt, misses);
}

// Twenty marines a side fight across the cliff's edge; every unit's hit points, frame by frame.
std::vector<int> fightRecord(std::uint32_t seed) {
  host::Scenario s(fieldWithHighGround(), Races::Terran);
  host::rules::seedFightRandom(s.world(), seed);
  std::vector<host::HostUnit*> units;
  for (int i = 0; i < 20; ++i) {
    units.push_back(s.addAt(UnitTypes::Terran_Marine, {1024 - 40 - (i % 4) * 20, 900 + (i / 4) * 20}));
    units.push_back(s.addAt(UnitTypes::Terran_Marine, {1024 + 40 + (i % 4) * 20, 900 + (i / 4) * 20}, s.enemy()));
  }
  std::vector<int> record;
  for (int frame = 0; frame < 300; ++frame) {
    s.step();
    for (const host::HostUnit* unit : units) record.push_back(unit->getHitPoints());
  }
  return record;
}

TEST(Chance, ASeedGivesTheSameFightEveryTime) {
  const std::vector<int> first = fightRecord(5);
  EXPECT_EQ(first, fightRecord(5));
  EXPECT_NE(first, fightRecord(6)) << "the seed decides";
  int fallen = 0;
  for (std::size_t i = first.size() - 40; i < first.size(); ++i) fallen += first[i] == 0;
  EXPECT_GT(fallen, 0) << "they did fight";
}

}  // namespace
