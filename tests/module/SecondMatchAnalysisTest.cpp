// Two live matches in one process, as a host that plays several games without reloading the module
// would run them. The second match must not reach into the first one's terrain (freed when the
// second analysis ends) or units (gone with the first world), and its analysis must not start
// while the first one's worker still runs. These tests start the real worker thread; their names
// contain "Analysis" so that CI runs them under ThreadSanitizer.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <pthread.h>

#include "host/map/Bwmap.h"
#include "host/match/ThreadWatch.h"
#include "module/BotFixture.h"
#include "module/Startup.h"
#include "squads/AttackSquad.h"
#include "squads/Scouting.h"

using namespace BWAPI;

namespace {

constexpr char kNoWorkerLine[] = "ERROR: No se pudo iniciar el analisis del mapa";
constexpr std::chrono::seconds kWorkerPatience{30};

// Whether `action` returns within the time; a call that hangs is left behind on its own thread.
bool finishesWithin(std::chrono::seconds timeout, std::function<void()> action) {
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread runner([finished, action = std::move(action)] {
    action();
    finished->store(true);
  });
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!finished->load() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!finished->load()) {
    runner.detach();
    return false;
  }
  runner.join();
  return true;
}

class SecondMatchAnalysis : public ::testing::Test {
 protected:
  SecondMatchAnalysis() { resetBotGlobals(); }
  ~SecondMatchAnalysis() override {
    // The kit's terrain is cleared below; no worker may still be writing it.
    EXPECT_TRUE(workerEnds());
    resetBotGlobals();
  }

  // A live match start, which waits for an earlier worker; false when it hangs.
  static bool starts(Brivane& bot) {
    return finishesWithin(kWorkerPatience, [&bot] { bot.onStart(); });
  }
  static bool workerEnds() { return finishesWithin(kWorkerPatience, waitForAnalysisWorkerToEnd); }

  // A Command Center, four SCVs and the map's resources, as a match starts.
  static void addStartingBase(host::Scenario& s, TilePosition depot) {
    s.add(UnitTypes::Terran_Command_Center, depot);
    for (int i = 0; i < 4; ++i) s.add(UnitTypes::Terran_SCV, {depot.x + i, depot.y + 4});
    s.addMapResources();
  }

  // Runs live frames, counting on from `frame`, until `done` holds (true) or `limit` frames have run
  // (false).
  static bool runFramesUntil(host::Scenario& s, Brivane& bot, int& frame, int limit, const std::function<bool()>& done) {
    for (const int end = frame + limit; frame < end;) {
      s.setFrame(frame++);
      bot.onFrame();
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(SecondMatchAnalysis, OnAMapWithoutOwnStartNothingPointsIntoTheFirstMatch) {
  {
    host::Scenario first(smallMapWithStart());
    addStartingBase(first, first.self()->getStartLocation());
    Brivane bot;
    bot.onStart();
    ASSERT_TRUE(waitForAnalysisWorker());
    // The squad takes the home region as its target and an SCV goes scouting within a few frames.
    int frame = 0;
    ASSERT_TRUE(runFramesUntil(first, bot, frame, 100, [] { return squadTargetRegion != nullptr && scoutUnit != nullptr; }));
    ASSERT_NE(homeRegion, nullptr);
    ASSERT_EQ(squadStagingRegion, homeRegion);
  }

  // The first world and its units are gone; its terrain lives until the second analysis ends.
  host::Scenario second(host::openMap(32, 32));
  ASSERT_EQ(second.self()->getStartLocation(), TilePositions::None);
  addStartingBase(second, {4, 4});
  // A damaged building with stock to spare: the repair pass asks about the scout on frame 0.
  host::HostUnit* depot = second.add(UnitTypes::Terran_Supply_Depot, {12, 4});
  depot->setHitPoints(depot->getType().maxHitPoints() / 2);
  second.setMinerals(500);
  Brivane bot;
  ASSERT_TRUE(starts(bot));
  EXPECT_EQ(homeRegion, nullptr);
  EXPECT_EQ(squadTargetRegion, nullptr);
  EXPECT_EQ(squadStagingRegion, nullptr);
  EXPECT_EQ(scoutUnit, nullptr);

  // Frames while the second map is analysed and well after: the main defence, the anti-air ring and
  // the squad would each reach into the first terrain through a home region left over.
  int frame = 0;
  ASSERT_TRUE(runFramesUntil(second, bot, frame, 100000, [] { return mapAnalyzed.load(std::memory_order_acquire); }));
  ASSERT_TRUE(workerEnds());
  const BWTA::Terrain* terrain = BWTA::getTerrain();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->width(), 32);
  runFramesUntil(second, bot, frame, 120, [] { return false; });
  EXPECT_EQ(homeRegion, nullptr);
  EXPECT_EQ(squadTargetRegion, nullptr);
  // The second match's own scout, not the first's.
  ASSERT_NE(scoutUnit, nullptr);
  EXPECT_EQ(scoutUnit->getPlayer(), second.self());
}

TEST_F(SecondMatchAnalysis, StartedWhileTheFirstWorkerStillRunsWaitsForIt) {
  // A sanitizer may start a thread of its own with the first thread of the process; it comes now.
  std::thread([] {}).join();
  const int threadsBefore = host::processThreadCount();
  host::Scenario first(host::readBwmap(std::string(BRIVANE_OWN_MAPS) + "/duel.bwmap"));
  addStartingBase(first, first.self()->getStartLocation());
  Brivane firstBot;
  firstBot.onStart();
  ASSERT_FALSE(mapAnalyzed.load(std::memory_order_acquire)) << "the first analysis ended too soon to test";

  // The open field analyses far faster than the first map: a second analysis run beside the first
  // would end first, and the first would then put its terrain and home region over the second's.
  host::Scenario second(host::openMap(32, 32));
  addStartingBase(second, {4, 4});
  Brivane secondBot;
  ASSERT_TRUE(starts(secondBot));
  ASSERT_TRUE(workerEnds());
  // Every worker has gone, in whatever order they ended.
  ASSERT_TRUE(host::waitForThreadsToEnd(threadsBefore, kWorkerPatience.count()));
  ASSERT_TRUE(mapAnalyzed.load(std::memory_order_acquire));
  ASSERT_NE(BWTA::getTerrain(), nullptr);
  EXPECT_EQ(BWTA::getTerrain()->width(), 32);
  EXPECT_EQ(homeRegion, nullptr);
}

// The process's default thread attributes ask for a stack no machine can give while this lives, so
// that creating a thread with default attributes fails.
class UnstartableThreads {
 public:
  UnstartableThreads() {
    pthread_getattr_default_np(&saved_);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, std::size_t{1} << 46);
    pthread_setattr_default_np(&huge);
    pthread_attr_destroy(&huge);
  }
  ~UnstartableThreads() {
    pthread_setattr_default_np(&saved_);
    pthread_attr_destroy(&saved_);
  }
  UnstartableThreads(const UnstartableThreads&) = delete;
  UnstartableThreads& operator=(const UnstartableThreads&) = delete;

 private:
  pthread_attr_t saved_;
};

TEST_F(SecondMatchAnalysis, AWorkerThatCannotStartIsReportedAndTheNextMatchStillAnalyses) {
  {
    host::Scenario first(smallMapWithStart());
    addStartingBase(first, first.self()->getStartLocation());
    Brivane bot;
    {
      UnstartableThreads noThreads;
      bot.onStart();
    }
    EXPECT_EQ(timesPrinted(first, kNoWorkerLine), 1);
    int frame = 0;
    runFramesUntil(first, bot, frame, 30, [] { return false; });
    EXPECT_FALSE(mapAnalyzed.load(std::memory_order_acquire));
  }

  host::Scenario second(smallMapWithStart());
  addStartingBase(second, second.self()->getStartLocation());
  Brivane bot;
  // The failed start left no worker to wait for.
  ASSERT_TRUE(starts(bot));
  ASSERT_TRUE(workerEnds());
  EXPECT_TRUE(mapAnalyzed.load(std::memory_order_acquire));
  EXPECT_NE(homeRegion, nullptr);
  EXPECT_EQ(timesPrinted(second, kNoWorkerLine), 0);
}

}  // namespace
