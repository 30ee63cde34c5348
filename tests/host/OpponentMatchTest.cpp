// Whole matches of the built-in players on the tournament maps: each race's Hard player destroys an
// idle Terran's base, and two players of different races play to an end. Long under sanitizers, so
// the full matches run in the optimised build only; a short match runs everywhere.
#include <gtest/gtest.h>

#include <cstdio>

#include "host/map/Bwmap.h"
#include "host/opponent/Skirmish.h"

using namespace BWAPI;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kWinLimit = 24000;     // frames: about seventeen minutes of game time
constexpr int kMatchLimit = 30000;

host::MapData mapNamed(const std::string& name) {
  return host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + name + ".bwmap");
}

const host::SkirmishSide kIdleTerran{Races::Terran, std::nullopt};

}  // namespace

TEST(OpponentSkirmish, ShortMatchIsTheSameTwiceAndBothSidesGrow) {
  const host::MapData map = mapNamed("fighting-spirit");
  const host::SkirmishSide zerg{Races::Zerg, host::OpponentStrength::Hard};
  const host::SkirmishSide protoss{Races::Protoss, host::OpponentStrength::Easy};
  const host::SkirmishResult a = host::playSkirmish(map, zerg, protoss, 11, 3000);
  const host::SkirmishResult b = host::playSkirmish(map, zerg, protoss, 11, 3000);
  EXPECT_EQ(a.frames, 3000);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(a.supplyUsed[side], b.supplyUsed[side]);
    EXPECT_EQ(a.minerals[side], b.minerals[side]);
    EXPECT_EQ(a.buildingsLeft[side], b.buildingsLeft[side]);
    EXPECT_GT(a.supplyUsed[side], 2 * 8) << "more workers than the starting four";
    EXPECT_GE(a.buildingsLeft[side], 2) << "a supply building or more besides the depot";
  }
}

class OpponentMatches : public testing::TestWithParam<const char*> {};

TEST_P(OpponentMatches, HardOfEveryRaceBeatsAnIdleTerranAndTwoRacesPlayToAnEnd) {
  if (kSanitized) GTEST_SKIP() << "whole matches run in the optimised build";
  const host::MapData map = mapNamed(GetParam());
  for (Race race : {Races::Protoss, Races::Terran, Races::Zerg}) {
    const host::SkirmishResult result =
        host::playSkirmish(map, kIdleTerran, {race, host::OpponentStrength::Hard}, 5, kWinLimit);
    EXPECT_EQ(result.winner, 1) << race.getName() << " did not destroy the idle base by frame " << kWinLimit;
    EXPECT_EQ(result.buildingsLeft[0], 0);
    std::printf("%s: Hard %s beat the idle Terran at frame %d\n", GetParam(), race.getName().c_str(), result.frames);
  }
  // Two races against each other, a different pair on each map.
  const Race races[] = {Races::Protoss, Races::Terran, Races::Zerg};
  const int pick = static_cast<int>(std::string(GetParam()).size()) % 3;
  const host::SkirmishSide first{races[pick], host::OpponentStrength::Hard};
  const host::SkirmishSide second{races[(pick + 1) % 3], host::OpponentStrength::Hard};
  const host::SkirmishResult match = host::playSkirmish(map, first, second, 9, kMatchLimit);
  EXPECT_TRUE(match.winner >= 0 || match.frames == kMatchLimit);
  std::printf("%s: Hard %s against Hard %s: %s at frame %d\n", GetParam(), first.race.getName().c_str(),
              second.race.getName().c_str(),
              match.winner < 0 ? "no winner" : (match.winner == 0 ? first : second).race.getName().c_str(), match.frames);
}

INSTANTIATE_TEST_SUITE_P(Maps, OpponentMatches,
                         testing::Values("benzene", "destination", "fighting-spirit", "heartbreak-ridge", "python"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });
