// The bot's plan on real maps, from every start location, against each race's easy opponent, over
// the first 40,000 frames: it must build its main bunker line without failing to place it over and
// over, keep its Refineries at home until it expands, stand its bunkers and a Comsat Station, reach
// the natural expansion's state and begin its second Command Center. A bot whose Command Center the
// opponent destroys has lost a fight, not stalled its plan: of it only what came before the loss is
// asked. Each row prints what it saw, for a reader comparing runs. Whole matches take minutes under
// the sanitizers, so they run in the optimised build only.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "build/BuildManager.h"
#include "defence/ChokeDefense.h"
#include "host/map/Bwmap.h"
#include "host/match/Match.h"
#include "host/match/MatchSetup.h"
#include "host/opponent/BuiltInOpponent.h"
#include "host/world/HostGame.h"
#include "host/world/HostUnit.h"
#include "module/Brivane.h"
#include "module/MatchState.h"
#include "strategy/StrategyManager.h"
#include "support/BotGlobals.h"
#include "support/Sanitized.h"

namespace {

namespace Types = BWAPI::UnitTypes;

constexpr int kFrames = 40000;
// The line the production pass prints when it finds no tile for the next bunker. A line that keeps
// coming back every pass means a defence is stuck waiting for a bunker.
constexpr const char* kBunkerError = "ERROR: No encuentro posicion para construir el bunker";
constexpr int kMostBunkerErrors = 50;
constexpr int kOpeningState = 2;
// The state in which the plan wants the natural expansion, its defence and a second Command Center.
constexpr int kExpansionState = 5;
// The production pass orders a Command Center only with more minerals than this in stock.
constexpr int kCommandCenterStock = 400;
constexpr int kProductionPeriod = 24;
// Seeds tried when looking for one that puts the bot at a given start.
constexpr std::uint32_t kMostSeeds = 500;

struct MapStart {
  const char* map;
  bool ownMap;
  int start;  // index into the map's start locations
};

using MatchCase = std::tuple<MapStart, BWAPI::Race>;

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << std::get<0>(c).map << " start " << std::get<0>(c).start << " v " << std::get<1>(c).getName();
}

struct MatchRow {
  BWAPI::TilePosition entrance = BWAPI::TilePositions::None;
  std::set<int> states;
  int bunkersBuilt = 0;  // completed during the match
  int bunkers = 0;       // standing at the end
  int comsats = 0;
  int turretsBuilt = 0;  // begun during the match
  int bunkerErrors = 0;
  int scvsLost = 0;
  int gasMined = 0;
  // The frame on which the bot first had no Command Center, and its strategy state then.
  int commandCenterLostFrame = -1;
  int stateWhenCommandCenterLost = -1;
  int expansionStateFrame = -1;
  // The most minerals in stock on a production pass from the expansion state on.
  int mostMineralsSinceExpansionState = 0;
  int secondCommandCenterFrame = -1;
  // Command Center orders whose builder's walk ended without a new Command Center: with the stock
  // short of its price at the site (the training steps go on spending while the builder walks), or
  // refused with the price in stock.
  int commandCenterOrders = 0;
  int commandCenterOrdersShortOfMinerals = 0;
  int commandCenterOrdersRefused = 0;
  // Refineries begun before the expansion state: the plan wants one then, and it belongs at home.
  std::vector<BWAPI::TilePosition> earlyRefineries;
  bool earlyRefineriesAtHome = true;
  // The natural expansion's defence, once the plan made it: whether its search found a line.
  bool naturalDefence = false;
  BWAPI::TilePosition naturalLine = BWAPI::TilePositions::None;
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

// Watches the bot's units frame by frame for what the row asks about them.
class UnitWatch {
 public:
  UnitWatch(const host::HostPlayer& bot, MatchRow& row) : bot_(bot), row_(row) {
    for (BWAPI::Unit* unit : bot.ownUnits())
      if (unit->getType() == Types::Terran_Command_Center) startingCommandCenters_.insert(unit->getID());
  }

  void afterFrame(int frame) {
    for (BWAPI::Unit* unit : bot_.ownUnits()) {
      const BWAPI::UnitType type = unit->getType();
      if (type == Types::Terran_Bunker && unit->isCompleted()) bunkers_.insert(unit->getID());
      if (type == Types::Terran_Missile_Turret) turrets_.insert(unit->getID());
      if (type == Types::Terran_SCV) scvs_.insert(unit->getID());
      if (type == Types::Terran_Refinery && strategyState < kExpansionState && refineries_.insert(unit->getID()).second)
        row_.earlyRefineries.push_back(unit->getTilePosition());
      if (type == Types::Terran_Command_Center && row_.secondCommandCenterFrame < 0 &&
          !startingCommandCenters_.contains(unit->getID()))
        row_.secondCommandCenterFrame = frame;
    }
    if (row_.commandCenterLostFrame < 0 && completedOwn(bot_, Types::Terran_Command_Center) == 0) {
      row_.commandCenterLostFrame = frame;
      row_.stateWhenCommandCenterLost = strategyState;
    }
    if (strategyState >= kExpansionState) {
      if (row_.expansionStateFrame < 0) row_.expansionStateFrame = frame;
      if (frame % kProductionPeriod == 0)
        row_.mostMineralsSinceExpansionState = std::max(row_.mostMineralsSinceExpansionState, bot_.minerals());
    }
    watchCommandCenterOrders();
  }

  // A worker walking to build a Command Center carries an order; when its walk ends on a frame that
  // brings no new Command Center, the order failed, and the stock then tells why.
  void watchCommandCenterOrders() {
    if (row_.secondCommandCenterFrame >= 0) return;
    std::set<int> walking;
    for (BWAPI::Unit* unit : bot_.ownUnits()) {
      const auto* worker = static_cast<const host::HostUnit*>(unit);
      if (worker->activity() == host::Activity::MoveToBuild && worker->orderType() == Types::Terran_Command_Center)
        walking.insert(unit->getID());
    }
    for (const int id : walking) row_.commandCenterOrders += walkingToCommandCenter_.contains(id) ? 0 : 1;
    for (const int id : walkingToCommandCenter_) {
      if (walking.contains(id) || !ownsUnit(id)) continue;
      if (bot_.minerals() < Types::Terran_Command_Center.mineralPrice())
        ++row_.commandCenterOrdersShortOfMinerals;
      else
        ++row_.commandCenterOrdersRefused;
    }
    walkingToCommandCenter_ = std::move(walking);
  }

  bool ownsUnit(int id) const {
    for (BWAPI::Unit* unit : bot_.ownUnits())
      if (unit->getID() == id) return true;
    return false;
  }

  void finish() {
    row_.bunkersBuilt = static_cast<int>(bunkers_.size());
    row_.turretsBuilt = static_cast<int>(turrets_.size());
    int scvsLeft = 0;
    for (BWAPI::Unit* unit : bot_.ownUnits()) scvsLeft += scvs_.contains(unit->getID()) ? 1 : 0;
    row_.scvsLost = static_cast<int>(scvs_.size()) - scvsLeft;
  }

 private:
  const host::HostPlayer& bot_;
  MatchRow& row_;
  std::set<int> startingCommandCenters_;
  std::set<int> bunkers_;
  std::set<int> turrets_;
  std::set<int> scvs_;
  std::set<int> refineries_;
  std::set<int> walkingToCommandCenter_;
};

// What the bot's own objects say at the end of the match, read before they are freed.
void readBotState(MatchRow& row) {
  if (buildManager == nullptr) return;
  if (buildManager->mainDefense != nullptr && buildManager->mainDefense->chokepoint != nullptr)
    row.entrance = BWAPI::TilePosition(buildManager->mainDefense->chokepoint->getCenter());
  if (buildManager->naturalDefense != nullptr) {
    row.naturalDefence = true;
    if (buildManager->naturalDefense->bunkerTile != nullptr) row.naturalLine = *buildManager->naturalDefense->bunkerTile;
  }
  for (const BWAPI::TilePosition tile : row.earlyRefineries)
    row.earlyRefineriesAtHome = row.earlyRefineriesAtHome && homeRegion != nullptr && BWTA::getRegion(tile) == homeRegion;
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
  {
    Brivane bot;
    host::Match match(world, bot, host::MatchSchedule{kFrames}, {{opponent.get(), players.opponent}});
    UnitWatch watch(*players.bot, row);
    match.run([&](int frame) { watch.afterFrame(frame); });
    watch.finish();
    readBotState(row);
  }
  for (const host::TextLine& line : world.printed()) {
    row.bunkerErrors += line.text == kBunkerError ? 1 : 0;
    int state = 0;
    if (std::sscanf(line.text.c_str(), "Pase al estado %d", &state) == 1) row.states.insert(state);
  }
  row.bunkers = completedOwn(*players.bot, Types::Terran_Bunker);
  row.comsats = completedOwn(*players.bot, Types::Terran_Comsat_Station);
  row.gasMined = players.bot->gatheredGas;
  BWAPI::Broodwar = previous;
  resetBotGlobals();
  return row;
}

std::string statesText(const std::set<int>& states) {
  std::string text;
  for (const int state : states) text += (text.empty() ? "" : ",") + std::to_string(state);
  return text.empty() ? "none" : text;
}

std::string tileText(BWAPI::TilePosition tile) {
  return tile == BWAPI::TilePositions::None ? "none" : std::to_string(tile.x) + "," + std::to_string(tile.y);
}

std::string tilesText(const std::vector<BWAPI::TilePosition>& tiles) {
  std::string text;
  for (const BWAPI::TilePosition tile : tiles) text += (text.empty() ? "" : " ") + tileText(tile);
  return text.empty() ? "none" : text;
}

void printRow(const MapStart& param, BWAPI::TilePosition start, std::uint32_t seed, BWAPI::Race race,
              const MatchRow& row) {
  std::printf("%s start %d,%d (seed %u) v %s: entrance %s; states %s; bunkers built %d, standing %d; comsats %d; "
              "turrets %d; bunker errors %d; SCVs lost %d; gas %d; refineries before state 5 %s (%s); state 5 at %d; "
              "second command center at %d (orders %d, short of minerals %d, refused %d); natural line %s",
              param.map, start.x, start.y, seed, race.getName().c_str(), tileText(row.entrance).c_str(),
              statesText(row.states).c_str(), row.bunkersBuilt, row.bunkers, row.comsats, row.turretsBuilt,
              row.bunkerErrors, row.scvsLost, row.gasMined, tilesText(row.earlyRefineries).c_str(),
              row.earlyRefineriesAtHome ? "home" : "not all at home", row.expansionStateFrame, row.secondCommandCenterFrame,
              row.commandCenterOrders, row.commandCenterOrdersShortOfMinerals, row.commandCenterOrdersRefused,
              row.naturalDefence ? tileText(row.naturalLine).c_str() : "no defence");
  if (row.commandCenterLostFrame >= 0)
    std::printf("; Command Center lost at frame %d in state %d", row.commandCenterLostFrame,
                row.stateWhenCommandCenterLost);
  std::printf("\n");
}

class PlanOnEveryStart : public testing::TestWithParam<MatchCase> {};

TEST_P(PlanOnEveryStart, ReachesTheExpansionAgainstTheEasyOpponent) {
  if (kSanitized) GTEST_SKIP() << "whole matches run in the optimised build";
  const auto& [param, race] = GetParam();
  const host::MapData map = readMap(param);
  ASSERT_LT(param.start, static_cast<int>(map.startLocations.size()));
  const BWAPI::TilePosition start = map.startLocations[param.start];
  const std::uint32_t seed = seedForStart(map, start);
  ASSERT_NE(seed, 0u) << "no seed puts the bot at " << start.x << "," << start.y;

  const MatchRow row = playEasyMatch(map, race, seed);
  printRow(param, start, seed, race, row);
  EXPECT_GE(row.bunkersBuilt, 1);
  EXPECT_TRUE(row.earlyRefineriesAtHome) << "Refineries before the expansion at " << tilesText(row.earlyRefineries);
  // A natural defence without a line prints the bunker error on every pass that wants a bunker:
  // that is how a defence without a line behaves. Anywhere else the error means a stuck step.
  if (!row.naturalDefence || row.naturalLine != BWAPI::TilePositions::None) {
    EXPECT_LT(row.bunkerErrors, kMostBunkerErrors);
  }
  if (row.commandCenterLostFrame >= 0) return;
  EXPECT_GE(row.bunkers, 1);
  EXPECT_GE(row.comsats, 1);
  EXPECT_TRUE(row.states.contains(kOpeningState)) << "states reached " << statesText(row.states);
  ASSERT_GE(row.expansionStateFrame, 0) << "states reached " << statesText(row.states);
  // With the price in stock the plan must order its second Command Center, and the game must not
  // refuse the site. An order may still find the stock short when its builder arrives, or be on its
  // way at the end: that is the economy, not the plan.
  if (row.mostMineralsSinceExpansionState > kCommandCenterStock && row.secondCommandCenterFrame < 0) {
    EXPECT_GT(row.commandCenterOrders, 0) << "no second Command Center ordered";
    EXPECT_EQ(row.commandCenterOrdersRefused, 0) << "Command Center orders refused at the site";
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

INSTANTIATE_TEST_SUITE_P(RealMaps, PlanOnEveryStart,
                         testing::Combine(testing::ValuesIn(everyStart()),
                                          testing::Values(BWAPI::Races::Zerg, BWAPI::Races::Terran,
                                                          BWAPI::Races::Protoss)),
                         [](const testing::TestParamInfo<MatchCase>& testCase) {
                           const MapStart& start = std::get<0>(testCase.param);
                           std::string name = start.map;
                           std::erase(name, '-');
                           return name + "_start" + std::to_string(start.start) + "_" +
                                  std::get<1>(testCase.param).getName();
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
