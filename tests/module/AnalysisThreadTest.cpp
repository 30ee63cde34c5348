// The live start-up and the analysis worker: the managers are created, the worker publishes the home
// region and then the two flags, and the overlay tells the user once. These tests start the real
// worker thread; their names contain "Analysis" so that CI runs them under ThreadSanitizer.
#include "module/BotFixture.h"
#include "module/Startup.h"

using namespace BWAPI;

namespace {

class AnalysisStartup : public BotTest {
 protected:
  AnalysisStartup() : BotTest(smallMapWithStart()) {
    s.add(UnitTypes::Terran_Command_Center, s.self()->getStartLocation());
    for (int i = 0; i < 4; ++i) s.add(UnitTypes::Terran_SCV, {2 + i, 6});
  }
};

TEST_F(AnalysisStartup, LiveStartCreatesTheManagersAndTheWorkerPublishesTheAnalysis) {
  // Left over from a previous match: the overlay clears both flags before the worker starts.
  mapAnalyzed.store(true);
  analysisJustFinished.store(true);
  bot.onStart();
  EXPECT_NE(strategyManager, nullptr);
  EXPECT_NE(analysisOverlay, nullptr);
  EXPECT_NE(buildManager, nullptr);
  EXPECT_EQ(strategyState, 0);
  ASSERT_TRUE(waitForAnalysisWorker());
  EXPECT_TRUE(mapAnalyzed.load(std::memory_order_acquire));
  // The home region is the kit's region of the own start base location.
  const BWTA::BaseLocation* home = BWTA::getStartLocation(Broodwar->self());
  EXPECT_EQ(homeRegion, home != nullptr ? home->getRegion() : nullptr);
  EXPECT_NE(BWTA::getTerrain(), nullptr);
  EXPECT_TRUE(s.printed().empty());
}

TEST_F(AnalysisStartup, FinishedMessageIsPrintedOnceAndNothingIsDrawnBefore) {
  s.world().addBullet(s.self(), BulletTypes::Gauss_Rifle_Hit, {100, 100});
  bot.onStart();
  // Frames run while the worker analyses. A frame after which mapAnalyzed is still false ran
  // entirely before the analysis ended, so it must not have drawn or printed the message.
  bool drewBeforeAnalysis = false;
  int frame = 0;
  for (; frame < 100000 && timesPrinted(s, "Finished analyzing map.") == 0; ++frame) {
    s.clearLog();
    s.setFrame(frame);
    bot.onFrame();
    if (!mapAnalyzed.load(std::memory_order_acquire)) drewBeforeAnalysis |= !s.drawings().empty();
    if (timesPrinted(s, "Finished analyzing map.") == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_FALSE(drewBeforeAnalysis);
  ASSERT_EQ(timesPrinted(s, "Finished analyzing map."), 1);
  EXPECT_TRUE(mapAnalyzed.load());
  for (int later = 0; later < 60; ++later) {
    s.setFrame(++frame);
    bot.onFrame();
  }
  EXPECT_EQ(timesPrinted(s, "Finished analyzing map."), 1);
}

// An open field has no start locations, so the kit finds no own start base location.
using AnalysisOnOpenField = BotTest;

// The worker alone: a match start clears homeRegion before it starts the worker (see the second-match
// tests).
TEST_F(AnalysisOnOpenField, WorkerLeavesHomeRegionAsItWasWhenNoStartBaseMatches) {
  BWTA::Terrain previous(4, 4);
  BWTA::Region* before = previous.addRegion(BWTA::Polygon(), {16, 16});
  homeRegion = before;
  BWTA::readMap();
  startAnalysisWorker();
  ASSERT_TRUE(waitForAnalysisWorker());
  EXPECT_TRUE(mapAnalyzed.load(std::memory_order_acquire));
  EXPECT_EQ(homeRegion, before);
}

TEST_F(AnalysisStartup, ReplayStartsNoWorkerAndLeavesTheFlags) {
  s.setReplay(true);
  mapAnalyzed.store(true);
  analysisJustFinished.store(false);
  bot.onStart();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(mapAnalyzed.load());
  EXPECT_FALSE(analysisJustFinished.load());
  EXPECT_EQ(analysisOverlay, nullptr);
}

// The overlay's part of the frame, with the flags set by hand in the orders the worker may leave
// them (the game thread may see mapAnalyzed one frame before analysisJustFinished).
class AnalysisOverlayFlags : public BotTest {
 protected:
  AnalysisOverlayFlags() {
    analysisOverlay = std::make_unique<AnalysisOverlay>();
    // The worker of this empty map ends at once; the test then drives the flags itself.
    EXPECT_TRUE(waitForAnalysisWorker());
    s.world().addBullet(s.self(), BulletTypes::Gauss_Rifle_Hit, {100, 100});
  }

  void runFrame(bool analysed, bool justFinished) {
    mapAnalyzed.store(analysed);
    if (justFinished) analysisJustFinished.store(true);
    s.clearLog();
    stepFrame();
  }
};

TEST_F(AnalysisOverlayFlags, MessageFollowsTheOneShotFlag) {
  struct FrameCase {
    bool analysed;
    bool justFinished;
    bool printsMessage;
    bool draws;
  };
  const FrameCase frames[] = {
      {false, false, false, false},  // analysing
      {false, true, false, false},   // flag seen before mapAnalyzed: nothing yet
      {true, false, true, true},     // the flag left from the frame before is printed now
      {true, false, false, true},
      {true, true, true, true},      // set again (a later analysis): printed again, once
      {true, false, false, true},
  };
  analysisJustFinished.store(false);
  int index = 0;
  for (const FrameCase& f : frames) {
    SCOPED_TRACE(index++);
    runFrame(f.analysed, f.justFinished);
    EXPECT_EQ(timesPrinted(s, "Finished analyzing map."), f.printsMessage ? 1 : 0);
    EXPECT_EQ(!s.drawings().empty(), f.draws);
  }
}

}  // namespace
