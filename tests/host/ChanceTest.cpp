// The game's chance in fights: each attack's cooldown varies by -1 to +2 frames, and ranged shots
// from the ground at a ground unit on higher ground miss about 47 times in 100. One seeded generator
// draws both, so a seed gives the same fight every time.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "FightScenario.h"
#include "host/rules/CombatRules.h"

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
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(fieldWithHighGround(), Races::Terran);
    host::rules::seedFightRandom(s.world(), 77);
    // The border runs at x = 1024: each stands 64 pixels from it, on its side.
    host::HostUnit* shooter = s.addAt(c.shooter, {c.shooterHigh ? 1024 + 64 : 1024 - 64, 1000});
    host::HostUnit* center = s.addAt(UnitTypes::Terran_Command_Center, {c.targetHigh ? 1024 + 128 : 1024 - 128, 900},
                                     s.enemy());
    shooter->attack(center);
    std::set<int> seen;
    int shots = 0;
    for (int frame = 0; frame < 4000; ++frame) {
      s.step();
      for (BWAPI::Bullet* bullet : s.world().bullets())
        if (seen.insert(bullet->getID()).second) ++shots;
    }
    const int perHit = c.shooter.groundWeapon().damageAmount() - UnitTypes::Terran_Command_Center.armor();
    const int hits = (UnitTypes::Terran_Command_Center.maxHitPoints() - center->getHitPoints()) / perHit;
    ASSERT_GT(shots, 100);
    EXPECT_NEAR(static_cast<double>(hits) / shots, c.hitShare, 0.07) << hits << " hits in " << shots << " shots";
  }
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
