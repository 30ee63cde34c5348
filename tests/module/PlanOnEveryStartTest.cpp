// The bot's opening on real maps, from every start location, against each race's easy opponent:
// it must build its main bunker line without failing to place it over and over, get through its
// early strategy states and stand its bunkers and a Comsat Station. A bot whose Command Center the
// opponent destroys before it reaches the Comsat Station has lost a fight, not stalled its plan: of
// it only the bunkers are asked. Each row prints what it saw, for a reader comparing runs. Whole
// matches take minutes under the sanitizers, so they run in the optimised build only.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "build/BuildManager.h"
#include "defence/ChokeDefense.h"
#include "host/map/Bwmap.h"
#include "host/match/Match.h"
#include "host/match/MatchSetup.h"
#include "host/opponent/BuiltInOpponent.h"
#include "host/world/HostGame.h"
#include "module/Brivane.h"
#include "module/MatchState.h"
#include "strategy/StrategyManager.h"
#include "support/BotGlobals.h"
#include "support/Sanitized.h"

namespace {

namespace Types = BWAPI::UnitTypes;

constexpr int kFrames = 20000;
// The line the production pass prints when it finds no tile for the next bunker. A line that keeps
// coming back every pass means the opening is stuck waiting for a bunker.
constexpr const char* kBunkerError = "ERROR: No encuentro posicion para construir el bunker";
constexpr int kMostBunkerErrors = 50;
constexpr int kLeastStateReached = 2;
// Seeds tried when looking for one that puts the bot at a given start.
constexpr std::uint32_t kMostSeeds = 500;

struct MapStart {
  const char* map;
  bool ownMap;
  int start;  // index into the map's start locations
};

void PrintTo(const MapStart& c, std::ostream* os) { *os << c.map << " start " << c.start; }

struct MatchRow {
  std::string race;
  BWAPI::TilePosition entrance = BWAPI::TilePositions::None;
  std::set<int> states;
  int bunkersBuilt = 0;  // completed during the match
  int bunkers = 0;       // standing at the end
  int comsats = 0;
  int bunkerErrors = 0;
  // The frame on which the bot first had no Command Center, and its strategy state then.
  int commandCenterLostFrame = -1;
  int stateWhenCommandCenterLost = -1;
};

host::MapData readMap(const MapStart& param) {
  const std::string folder = param.ownMap ? BRIVANE_OWN_MAPS : BRIVANE_SHARED_MAPS;
  return host::readBwmap(folder + "/" + param.map + ".bwmap");
}

// The first seed that puts the bot at the start, or 0 when none of the tried seeds does.
std::uint32_t seedForStart(const host::MapData& map, BWAPI::TilePosition start) {
  for (std::uint32_t seed = 1; seed <= kMostSeeds; ++seed) {
    host::World world(map);
    if (host::setUpMatch(world, BWAPI::Races::Zerg, seed).bot->getStartLocation() == start) return seed;
  }
  return 0;
}

int completedOwn(const host::HostPlayer& player, BWAPI::UnitType type) {
  int count = 0;
  for (BWAPI::Unit* unit : player.ownUnits()) count += unit->getType() == type && unit->isCompleted() ? 1 : 0;
  return count;
}

MatchRow playEasyMatch(const host::MapData& map, BWAPI::Race race, std::uint32_t seed) {
  resetBotGlobals();
  host::World world(map);
  const host::MatchPlayers players = host::setUpMatch(world, race, seed);
  const std::unique_ptr<host::BuiltInOpponent> opponent =
      host::makeBuiltInOpponent(*players.opponent, host::OpponentStrength::Easy, seed);
  host::HostGame game(world);
  BWAPI::Game* previous = BWAPI::Broodwar;
  BWAPI::Broodwar = &game;
  MatchRow row;
  row.race = race.getName();
  {
    Brivane bot;
    host::Match match(world, bot, host::MatchSchedule{kFrames}, {{opponent.get(), players.opponent}});
    std::set<int> bunkersSeen;
    match.run([&](int frame) {
      for (BWAPI::Unit* unit : players.bot->ownUnits())
        if (unit->getType() == Types::Terran_Bunker && unit->isCompleted()) bunkersSeen.insert(unit->getID());
      if (row.commandCenterLostFrame < 0 && completedOwn(*players.bot, Types::Terran_Command_Center) == 0) {
        row.commandCenterLostFrame = frame;
        row.stateWhenCommandCenterLost = strategyState;
      }
    });
    row.bunkersBuilt = static_cast<int>(bunkersSeen.size());
    if (buildManager != nullptr && buildManager->mainDefense != nullptr &&
        buildManager->mainDefense->chokepoint != nullptr)
      row.entrance = BWAPI::TilePosition(buildManager->mainDefense->chokepoint->getCenter());
  }
  for (const host::TextLine& line : world.printed()) {
    row.bunkerErrors += line.text == kBunkerError ? 1 : 0;
    int state = 0;
    if (std::sscanf(line.text.c_str(), "Pase al estado %d", &state) == 1) row.states.insert(state);
  }
  row.bunkers = completedOwn(*players.bot, Types::Terran_Bunker);
  row.comsats = completedOwn(*players.bot, Types::Terran_Comsat_Station);
  BWAPI::Broodwar = previous;
  resetBotGlobals();
  return row;
}

std::string statesText(const std::set<int>& states) {
  std::string text;
  for (const int state : states) text += (text.empty() ? "" : ",") + std::to_string(state);
  return text.empty() ? "none" : text;
}

class PlanOnEveryStart : public testing::TestWithParam<MapStart> {};

TEST_P(PlanOnEveryStart, OpeningReachesTheComsatAgainstEveryEasyRace) {
  if (kSanitized) GTEST_SKIP() << "whole matches run in the optimised build";
  const MapStart& param = GetParam();
  const host::MapData map = readMap(param);
  ASSERT_LT(param.start, static_cast<int>(map.startLocations.size()));
  const BWAPI::TilePosition start = map.startLocations[param.start];
  const std::uint32_t seed = seedForStart(map, start);
  ASSERT_NE(seed, 0u) << "no seed puts the bot at " << start.x << "," << start.y;

  for (const BWAPI::Race race : {BWAPI::Races::Zerg, BWAPI::Races::Terran, BWAPI::Races::Protoss}) {
    const MatchRow row = playEasyMatch(map, race, seed);
    std::printf("%s start %d,%d (seed %u) v %s: entrance %d,%d; states %s; bunkers built %d, standing %d; "
                "comsats %d; bunker errors %d",
                param.map, start.x, start.y, seed, row.race.c_str(), row.entrance.x, row.entrance.y,
                statesText(row.states).c_str(), row.bunkersBuilt, row.bunkers, row.comsats, row.bunkerErrors);
    if (row.commandCenterLostFrame >= 0)
      std::printf("; Command Center lost at frame %d in state %d", row.commandCenterLostFrame,
                  row.stateWhenCommandCenterLost);
    std::printf("\n");
    const std::string where = std::string(param.map) + " from " + std::to_string(start.x) + "," +
                              std::to_string(start.y) + " against " + row.race;
    EXPECT_LT(row.bunkerErrors, kMostBunkerErrors) << where;
    EXPECT_GE(row.bunkersBuilt, 1) << where;
    const bool lostTheFight =
        row.commandCenterLostFrame >= 0 && row.stateWhenCommandCenterLost < kLeastStateReached;
    if (lostTheFight) continue;
    EXPECT_TRUE(!row.states.empty() && *row.states.rbegin() >= kLeastStateReached)
        << where << ": states reached " << statesText(row.states);
    EXPECT_GE(row.bunkers, 1) << where;
    EXPECT_GE(row.comsats, 1) << where;
  }
}

std::vector<MapStart> everyStart() {
  const struct {
    const char* map;
    bool ownMap;
    int starts;
  } maps[] = {{"benzene", false, 2},         {"destination", false, 2}, {"fighting-spirit", false, 4},
              {"heartbreak-ridge", false, 2}, {"python", false, 4},      {"duel", true, 2},
              {"crossroads", true, 4}};
  std::vector<MapStart> cases;
  for (const auto& map : maps)
    for (int start = 0; start < map.starts; ++start) cases.push_back({map.map, map.ownMap, start});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RealMaps, PlanOnEveryStart, testing::ValuesIn(everyStart()),
                         [](const testing::TestParamInfo<MapStart>& param) {
                           std::string name = param.param.map;
                           std::erase(name, '-');
                           return name + "_start" + std::to_string(param.param.start);
                         });

TEST(PlanOnEveryStartCases, CoverEveryStartOfEveryMap) {
  std::set<std::pair<std::string, int>> covered;
  for (const MapStart& c : everyStart()) covered.insert({c.map, c.start});
  for (const MapStart& c : everyStart()) {
    if (c.start != 0) continue;
    const host::MapData map = readMap(c);
    for (int start = 0; start < static_cast<int>(map.startLocations.size()); ++start)
      EXPECT_TRUE(covered.count({c.map, start})) << c.map << " start " << start;
  }
}

}  // namespace
