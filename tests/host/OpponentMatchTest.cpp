// Whole matches of the built-in players on the tournament maps and the project's own: each race's
// Hard player destroys an idle Terran's base, and two players of different races play to an end.
// Long under sanitizers, so the full matches run in the optimised build only; a short match runs
// everywhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "host/map/Bwmap.h"
#include "host/opponent/Skirmish.h"
#include "support/Sanitized.h"

using namespace BWAPI;

namespace {

constexpr int kWinLimit = 24000;     // frames: about seventeen minutes of game time
constexpr int kMatchLimit = 30000;

host::MapData mapNamed(const std::string& name) {
  return host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + name + ".bwmap");
}

host::MapData ownMapNamed(const std::string& name) {
  return host::readBwmap(std::string(BRIVANE_OWN_MAPS) + "/" + name + ".bwmap");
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

// A map, where it lies, and the seeds of the matches against the idle Terran. On the project's own
// maps the seeds put the built-in player at every start in turn: their mains differ in layout.
struct MatchMap {
  const char* name;
  bool ownMap;
  std::vector<std::uint32_t> seeds;
};

class OpponentMatches : public testing::TestWithParam<MatchMap> {};

TEST_P(OpponentMatches, HardOfEveryRaceBeatsAnIdleTerranAndTwoRacesPlayToAnEnd) {
  if (kSanitized) GTEST_SKIP() << "whole matches run in the optimised build";
  const MatchMap& param = GetParam();
  const host::MapData map = param.ownMap ? ownMapNamed(param.name) : mapNamed(param.name);
  std::set<std::pair<int, int>> startsPlayed;
  for (const std::uint32_t seed : param.seeds) {
    for (Race race : {Races::Protoss, Races::Terran, Races::Zerg}) {
      const host::SkirmishResult result =
          host::playSkirmish(map, kIdleTerran, {race, host::OpponentStrength::Hard}, seed, kWinLimit);
      EXPECT_EQ(result.winner, 1) << race.getName() << " from " << result.starts[1].x << "," << result.starts[1].y
                                  << " did not destroy the idle base by frame " << kWinLimit;
      EXPECT_EQ(result.buildingsLeft[0], 0);
      startsPlayed.insert({result.starts[1].x, result.starts[1].y});
      std::printf("%s: Hard %s from %d,%d beat the idle Terran at frame %d\n", param.name, race.getName().c_str(),
                  result.starts[1].x, result.starts[1].y, result.frames);
    }
  }
  EXPECT_EQ(startsPlayed.size(), param.seeds.size()) << "each seed a different start";
  // Two races against each other, a different pair on each map.
  const Race races[] = {Races::Protoss, Races::Terran, Races::Zerg};
  const int pick = static_cast<int>(std::string(param.name).size()) % 3;
  const host::SkirmishSide first{races[pick], host::OpponentStrength::Hard};
  const host::SkirmishSide second{races[(pick + 1) % 3], host::OpponentStrength::Hard};
  const host::SkirmishResult match = host::playSkirmish(map, first, second, 9, kMatchLimit);
  EXPECT_TRUE(match.winner >= 0 || match.frames == kMatchLimit);
  std::printf("%s: Hard %s against Hard %s: %s at frame %d\n", param.name, first.race.getName().c_str(),
              second.race.getName().c_str(),
              match.winner < 0 ? "no winner" : (match.winner == 0 ? first : second).race.getName().c_str(), match.frames);
}

INSTANTIATE_TEST_SUITE_P(Maps, OpponentMatches,
                         testing::Values(MatchMap{"benzene", false, {5}}, MatchMap{"destination", false, {5}},
                                         MatchMap{"fighting-spirit", false, {5}},
                                         MatchMap{"heartbreak-ridge", false, {5}}, MatchMap{"python", false, {5}},
                                         MatchMap{"duel", true, {5, 6}}, MatchMap{"crossroads", true, {1, 5, 7, 16}}),
                         [](const testing::TestParamInfo<MatchMap>& param) {
                           std::string name = param.param.name;
                           std::erase(name, '-');
                           return name;
                         });
