// The frame step: the two managers synchronise on the first live frame and then every 51 frames;
// wishes reach the build manager on the frame they are made, research flags come back before each
// strategy update.
#include "module/BotFixture.h"
#include "module/Startup.h"

namespace {

class FrameStep : public BotTest {
 protected:
  FrameStep() { createManagersWithoutWorker(); }

  void runFrame(int frame) {
    s.setFrame(frame);
    bot.onFrame();
  }
};

TEST_F(FrameStep, FirstFrameSynchronisesAndHandsTheWishesOverAtOnce) {
  runFrame(0);
  // State 0 with one Command Center and no Barracks wants a Barracks, 9 SCVs and 12 Marines.
  EXPECT_EQ(buildManager->wanted[TerranUnitSlot::Barracks], 1);
  EXPECT_EQ(buildManager->wanted[TerranUnitSlot::SCV], 9);
  EXPECT_EQ(buildManager->wanted[TerranUnitSlot::Marine], 12);
  EXPECT_EQ(buildManager->wanted.values, strategyManager->wanted.values);
  EXPECT_EQ(syncCounter, 0);
}

// The first frame is also a production frame: the build manager's step, run after the copy, trains
// the SCVs that the strategy wished for on that same frame.
TEST_F(FrameStep, TheBuildStepActsOnTheWishesOfItsOwnFrame) {
  host::HostUnit* commandCenter = s.add(BWAPI::UnitTypes::Terran_Command_Center, {10, 10});
  for (int x = 2; x < 6; ++x) s.add(BWAPI::UnitTypes::Terran_SCV, {x, 2});
  s.setMinerals(150);
  createManagersWithoutWorker();
  ASSERT_EQ(buildManager->owned[TerranUnitSlot::SCV], 4);

  runFrame(0);

  ASSERT_EQ(buildManager->wanted[TerranUnitSlot::SCV], 9);
  const std::vector<host::OrderRecord> orders = s.ordersOf(commandCenter);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].kind, host::OrderKind::Train);
  EXPECT_EQ(orders[0].unitType, BWAPI::UnitTypes::Terran_SCV);
}

TEST_F(FrameStep, SynchronisesOnTheFirstFrameAndThenEvery51) {
  // The test writes a wish the plan never touches (Wraiths) on every frame: the build manager sees
  // the value of the last synchronisation frame.
  std::vector<int> syncFrames;
  for (int frame = 0; frame <= 160; ++frame) {
    strategyManager->wanted[TerranUnitSlot::Wraith] = frame;
    runFrame(frame);
    if (syncCounter == 0) syncFrames.push_back(frame);
    const int lastSync = syncFrames.empty() ? -1 : syncFrames.back();
    ASSERT_EQ(buildManager->wanted[TerranUnitSlot::Wraith], lastSync == -1 ? 0 : lastSync) << frame;
  }
  // The 1st, 52nd, 103rd and 154th frames of the match.
  EXPECT_EQ(syncFrames, (std::vector<int>{0, 51, 102, 153}));
}

TEST_F(FrameStep, CounterStandsStillWithoutBothManagers) {
  struct Case {
    const char* name;
    bool strategy;
    bool build;
  };
  const Case cases[] = {{"no strategy manager", false, true}, {"no build manager", true, false}, {"none", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetBotGlobals();
    if (c.strategy) strategyManager = std::make_unique<StrategyManager>();
    if (c.build) buildManager = std::make_unique<BuildManager>();
    for (int frame = 0; frame < 3; ++frame) runFrame(frame);
    EXPECT_EQ(syncCounter, 50);
  }
}

TEST_F(FrameStep, StrategyStateReachesTheBuildManagerOnTheSynchronisationFrame) {
  strategyState = 5;
  strategyManager->owned[TerranUnitSlot::CommandCenter] = 2;
  syncCounter = 49;
  runFrame(7);
  EXPECT_EQ(buildManager->strategyStateCopy, 0);
  runFrame(8);
  EXPECT_EQ(strategyState, 6);
  EXPECT_EQ(buildManager->strategyStateCopy, 6);
}

TEST_F(FrameStep, ResearchOrderedBetweenSynchronisationsIsSeenBeforeTheNextUpdate) {
  // State 3 with three tanks moves on once Tank Siege Mode has been ordered.
  strategyState = 3;
  strategyManager->owned[TerranUnitSlot::SiegeTankTankMode] = 3;
  runFrame(0);
  EXPECT_EQ(strategyState, 3);

  buildManager->researchOrdered[ResearchSlot::TankSiegeMode] = true;
  for (int frame = 1; frame <= 50; ++frame) runFrame(frame);
  EXPECT_FALSE(strategyManager->researchOrdered[ResearchSlot::TankSiegeMode]);
  EXPECT_EQ(strategyState, 3);

  runFrame(51);
  EXPECT_TRUE(strategyManager->researchOrdered[ResearchSlot::TankSiegeMode]);
  EXPECT_EQ(strategyState, 4);
  EXPECT_EQ(buildManager->strategyStateCopy, 4);
  EXPECT_EQ(timesPrinted(s, "Pase al estado 4 en el strategy manager"), 1);
}

TEST_F(FrameStep, FlagsFlowBackWithTheirClearingToo) {
  // The build manager may clear a flag again (a research building lost): the strategy sees that too.
  strategyManager->researchOrdered[ResearchSlot::StimPacks] = true;
  runFrame(0);
  EXPECT_FALSE(strategyManager->researchOrdered[ResearchSlot::StimPacks]);
}

}  // namespace
