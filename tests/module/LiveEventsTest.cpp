// The module's handlers in a live game: which manager hears of each event, and on which frames.
#include <cstdio>

#include "module/BotFixture.h"

using namespace BWAPI;

namespace {

class LiveEvents : public BotTest {
 protected:
  LiveEvents() { createManagersWithoutWorker(); }
  int strategyOwned(TerranUnitSlot slot) const { return strategyManager->owned[slot]; }
};

struct FrameCase {
  int frame;
  bool counted;
};

TEST_F(LiveEvents, UnitCreatedIsCountedOnlyAfterTheFirstTwoFrames) {
  const FrameCase cases[] = {{0, false}, {1, false}, {2, true}, {3000, true}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.frame);
    const int before = strategyOwned(TerranUnitSlot::Marine);
    s.setFrame(c.frame);
    bot.onUnitCreate(s.add(UnitTypes::Terran_Marine, {5, 5}));
    EXPECT_EQ(strategyOwned(TerranUnitSlot::Marine), before + (c.counted ? 1 : 0));
  }
}

TEST_F(LiveEvents, UnitDestroyedIsUncountedOnlyAfterTheFirstTwoFrames) {
  const FrameCase cases[] = {{0, false}, {1, false}, {2, true}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.frame);
    host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {6, 6});
    const int before = strategyOwned(TerranUnitSlot::SCV);
    s.setFrame(c.frame);
    s.world().killUnit(scv);
    bot.onUnitDestroy(scv);
    EXPECT_EQ(strategyOwned(TerranUnitSlot::SCV), before - (c.counted ? 1 : 0));
  }
}

TEST_F(LiveEvents, RefineryMorphIsCountedEvenOnFrameZero) {
  s.setFrame(0);
  host::HostUnit* geyser = s.add(UnitTypes::Resource_Vespene_Geyser, {10, 10}, s.neutral());
  s.world().changeOwner(geyser, s.self());
  s.world().morphUnit(geyser, UnitTypes::Terran_Refinery);
  bot.onUnitMorph(geyser);
  EXPECT_EQ(strategyOwned(TerranUnitSlot::Refinery), 1);
}

TEST_F(LiveEvents, MorphIntoAnythingButARefineryChangesNothing) {
  s.setFrame(100);
  host::HostUnit* tank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, {8, 8});
  s.world().morphUnit(tank, UnitTypes::Terran_Siege_Tank_Siege_Mode);
  const UnitCounts before = strategyManager->owned;
  bot.onUnitMorph(tank);
  EXPECT_EQ(strategyManager->owned.values, before.values);
  EXPECT_TRUE(s.orders().empty());
}

TEST_F(LiveEvents, RenegadeLineShowsTheUnitIdInHexadecimal) {
  for (int i = 0; i < 30; ++i) s.add(UnitTypes::Terran_SCV, {i % 10, 1 + i / 10});
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {12, 12});
  ASSERT_GE(marine->getID(), 10);  // so that hexadecimal and decimal differ
  s.world().changeOwner(marine, s.enemy());
  bot.onUnitRenegade(marine);
  char expected[100];
  std::snprintf(expected, sizeof expected, "A Terran Marine [%x] is now owned by Opponent",
                static_cast<unsigned>(marine->getID()));
  EXPECT_EQ(s.sent(), std::vector<std::string>{expected});
}

TEST_F(LiveEvents, NuclearLaunchAtAnUnknownTargetOnlyPrints) {
  bot.onNukeDetect(Positions::Unknown);
  EXPECT_EQ(s.printed(), std::vector<std::string>{"Nuclear Launch Detected"});
  EXPECT_TRUE(s.orders().empty());
}

TEST_F(LiveEvents, NuclearLaunchAtAKnownTargetPrintsItsPosition) {
  bot.onNukeDetect(Position(1234, 567));
  ASSERT_FALSE(s.printed().empty());
  EXPECT_EQ(s.printed().front(), "Nuclear Launch Detected at (1234,567)");
}

TEST_F(LiveEvents, EveryFrameRunsTheFrameStep) {
  s.setFrame(0);
  bot.onFrame();
  EXPECT_EQ(syncCounter, 0);
  s.setFrame(1);
  bot.onFrame();
  EXPECT_EQ(syncCounter, 1);
}

TEST_F(LiveEvents, HandlersWithoutManagersDoNothingHarmful) {
  strategyManager.reset();
  buildManager.reset();
  s.setFrame(10);
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {3, 3});
  bot.onUnitCreate(marine);
  bot.onUnitShow(marine);
  bot.onUnitMorph(marine);
  s.world().killUnit(marine);
  bot.onUnitDestroy(marine);
  bot.onFrame();
  EXPECT_EQ(syncCounter, 50);
  EXPECT_TRUE(s.orders().empty());
}

}  // namespace
