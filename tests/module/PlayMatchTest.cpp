// A whole match of the bot on the project's default map against a player that does nothing: what the
// economy, the production pass and the upkeep of buildings do over thousands of frames, with the host's
// real rules. The match runs once; a damaged building and a killed builder are put in its way, and the
// tests read what the frame hook saw.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "host/map/Bwmap.h"
#include "host/match/Match.h"
#include "host/match/MatchSetup.h"
#include "host/world/HostGame.h"
#include "module/BotFixture.h"
#include "squads/Scouting.h"

namespace {

namespace Types = BWAPI::UnitTypes;

constexpr int kFrames = 16000;
// The worker balance runs every 101 steps; gas workers are counted this long after it could have run.
constexpr int kBalancePeriod = 101;

struct GasSample {
  int frame;
  int gasWorkers;
  int target;  // 1 while the stock holds more gas than minerals, else 4
};

struct Observations {
  int lowestMinerals = 1 << 30;
  int lowestGas = 1 << 30;
  // At frame 200: the SCVs, and those mining (all but the scout).
  int scvsAtFrame200 = 0;
  int mineralGatherersAtFrame200 = 0;
  std::optional<int> refineryDoneFrame;
  std::vector<GasSample> gasSamples;
  // The damaged building (only while the match runs), its id, when it was damaged, and whether an
  // SCV repaired it to full.
  const host::HostUnit* damaged = nullptr;
  int damagedId = -1;
  int damagedFrame = -1;
  bool damagedRepairedToFull = false;
  bool scoutAliveWhenDamaged = false;
  // The building whose builder was killed (only while the match runs), its id, and whether another
  // SCV finished it.
  const host::HostUnit* abandoned = nullptr;
  int abandonedId = -1;
  int abandonedFrame = -1;
  bool abandonedCompleted = false;
  std::vector<host::OrderRecord> orders;
  std::vector<host::TextLine> printed;
  std::map<std::string, int> unitsAtEnd;
  int frames = 0;
};

int countOwn(const host::HostPlayer& player, const std::function<bool(const host::HostUnit&)>& test) {
  int count = 0;
  for (BWAPI::Unit* unit : player.ownUnits()) count += test(static_cast<host::HostUnit&>(*unit)) ? 1 : 0;
  return count;
}

host::HostUnit* firstOwn(const host::HostPlayer& player, const std::function<bool(const host::HostUnit&)>& test) {
  for (BWAPI::Unit* unit : player.ownUnits())
    if (test(static_cast<host::HostUnit&>(*unit))) return static_cast<host::HostUnit*>(unit);
  return nullptr;
}

// Watches the match frame by frame and puts the two obstacles in its way.
void observeFrame(host::World& world, host::HostPlayer& bot, Observations& seen) {
  const int frame = world.frame();
  seen.lowestMinerals = std::min(seen.lowestMinerals, bot.minerals());
  seen.lowestGas = std::min(seen.lowestGas, bot.gas());
  auto isScv = [](const host::HostUnit& unit) { return unit.getType() == Types::Terran_SCV; };
  if (frame == 200) {
    seen.scvsAtFrame200 = countOwn(bot, isScv);
    seen.mineralGatherersAtFrame200 =
        countOwn(bot, [&](const host::HostUnit& unit) { return isScv(unit) && unit.isGatheringMinerals(); });
  }

  if (!seen.refineryDoneFrame && bot.completedUnitCount(Types::Terran_Refinery) > 0) seen.refineryDoneFrame = frame;
  if (seen.refineryDoneFrame && frame > *seen.refineryDoneFrame + 2 * kBalancePeriod && frame % kBalancePeriod == 0) {
    const int gasWorkers =
        countOwn(bot, [&](const host::HostUnit& unit) { return isScv(unit) && unit.isGatheringGas(); });
    seen.gasSamples.push_back({frame, gasWorkers, bot.gas() > bot.minerals() ? 1 : 4});
  }

  // A completed Supply Depot loses half its hit points once the build has some stock to spare.
  if (seen.damaged == nullptr && frame >= 4000 && bot.minerals() > 100) {
    host::HostUnit* depot = firstOwn(bot, [](const host::HostUnit& unit) {
      return unit.getType() == Types::Terran_Supply_Depot && unit.isCompleted();
    });
    if (depot != nullptr) {
      depot->setHitPoints(depot->getType().maxHitPoints() / 2);
      seen.damaged = depot;
      seen.damagedId = depot->getID();
      seen.damagedFrame = frame;
      seen.scoutAliveWhenDamaged = scoutUnit != nullptr && scoutUnit->exists();
    }
  }
  if (seen.damaged != nullptr && seen.damaged->alive() &&
      seen.damaged->getHitPoints() == seen.damaged->getType().maxHitPoints())
    seen.damagedRepairedToFull = true;

  // The SCV putting up a Barracks or Supply Depot is killed halfway.
  if (seen.abandoned == nullptr && frame >= 1000) {
    host::HostUnit* site = firstOwn(bot, [](const host::HostUnit& unit) {
      return (unit.getType() == Types::Terran_Barracks || unit.getType() == Types::Terran_Supply_Depot) &&
             unit.isBeingConstructed() && unit.builder() != nullptr &&
             unit.getHitPoints() > unit.getType().maxHitPoints() / 2;
    });
    if (site != nullptr) {
      world.killUnit(site->builder());
      seen.abandoned = site;
      seen.abandonedId = site->getID();
      seen.abandonedFrame = frame;
    }
  }
  if (seen.abandoned != nullptr && seen.abandoned->alive() && seen.abandoned->isCompleted())
    seen.abandonedCompleted = true;
}

class PlayMatch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    resetBotGlobals();
    host::World world(host::readBwmap(std::string(BRIVANE_OWN_MAPS) + "/duel.bwmap"));
    const host::MatchPlayers players = host::setUpMatch(world, BWAPI::Races::Zerg, 1);
    host::HostGame game(world);
    BWAPI::Game* previous = BWAPI::Broodwar;
    BWAPI::Broodwar = &game;
    Brivane bot;
    host::MatchSchedule schedule;
    schedule.frameLimit = kFrames;
    host::Match match(world, bot, schedule);
    seen = std::make_unique<Observations>();
    seen->frames = match.run([&](int) { observeFrame(world, *players.bot, *seen); }).frames;
    seen->orders = world.orders();
    seen->printed = world.printed();
    for (BWAPI::Unit* unit : players.bot->ownUnits()) ++seen->unitsAtEnd[unit->getType().getName()];
    // The units die with the world.
    seen->damaged = seen->abandoned = nullptr;
    BWAPI::Broodwar = previous;
    resetBotGlobals();
  }
  static void TearDownTestSuite() { seen.reset(); }

  // Orders of a kind whose target was the unit with this id.
  static int ordersOn(int targetId, host::OrderKind kind, int fromFrame) {
    return static_cast<int>(std::count_if(seen->orders.begin(), seen->orders.end(), [&](const host::OrderRecord& o) {
      return o.kind == kind && o.targetId == targetId && o.frame >= fromFrame;
    }));
  }

  static std::unique_ptr<Observations> seen;
};

std::unique_ptr<Observations> PlayMatch::seen;

TEST_F(PlayMatch, WorkersMineFromTheStartAndTheHomeCommandCenterTrainsMore) {
  ASSERT_EQ(seen->frames, kFrames);
  EXPECT_GE(seen->scvsAtFrame200, 4);
  EXPECT_EQ(seen->mineralGatherersAtFrame200, seen->scvsAtFrame200 - 1) << "all but the scout mine";
  int scvTrainings = 0;
  for (const host::OrderRecord& order : seen->orders)
    if (order.kind == host::OrderKind::Train && order.unitType == Types::Terran_SCV && order.accepted) ++scvTrainings;
  EXPECT_GT(scvTrainings, 5);
  EXPECT_GT(seen->unitsAtEnd["Terran SCV"], 8);
}

TEST_F(PlayMatch, GasWorkersStayAtTheTargetOnceARefineryStands) {
  ASSERT_TRUE(seen->refineryDoneFrame.has_value()) << "no Refinery was finished";
  ASSERT_GE(seen->gasSamples.size(), 10u);
  int atTarget = 0;
  for (const GasSample& sample : seen->gasSamples) {
    EXPECT_LE(sample.gasWorkers, 4) << "frame " << sample.frame;
    atTarget += sample.gasWorkers == sample.target ? 1 : 0;
  }
  // Builders and repairers are taken from the gatherers between balances, so a sample may be short.
  EXPECT_GE(atTarget * 10, static_cast<int>(seen->gasSamples.size()) * 8) << atTarget << " of " << seen->gasSamples.size();
}

TEST_F(PlayMatch, BuildsTheEarlyBaseAndTrainsItsArmyWithoutOverspending) {
  for (const char* kind : {"Terran Supply Depot", "Terran Barracks", "Terran Refinery", "Terran Bunker",
                           "Terran Academy", "Terran Factory"})
    EXPECT_GE(seen->unitsAtEnd[kind], 1) << kind;
  EXPECT_GE(seen->unitsAtEnd["Terran Marine"], 12);
  EXPECT_GE(seen->lowestMinerals, 0);
  EXPECT_GE(seen->lowestGas, 0);
  const bool researched = std::any_of(seen->printed.begin(), seen->printed.end(), [](const host::TextLine& line) {
    return line.text.rfind("Investigando", 0) == 0;
  });
  EXPECT_TRUE(researched) << "no research message";
}

TEST_F(PlayMatch, ADamagedBuildingIsRepairedWhileTheScoutLives) {
  ASSERT_NE(seen->damagedId, -1) << "no Supply Depot to damage";
  ASSERT_TRUE(seen->scoutAliveWhenDamaged);
  EXPECT_GE(ordersOn(seen->damagedId, host::OrderKind::Repair, seen->damagedFrame), 1);
  EXPECT_TRUE(seen->damagedRepairedToFull);
}

TEST_F(PlayMatch, ABuildingWhoseBuilderWasKilledIsFinishedByAnotherSCV) {
  ASSERT_NE(seen->abandonedId, -1) << "no building under construction to abandon";
  EXPECT_GE(ordersOn(seen->abandonedId, host::OrderKind::RightClickUnit, seen->abandonedFrame), 1);
  EXPECT_TRUE(seen->abandonedCompleted);
}

}  // namespace
