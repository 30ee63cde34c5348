// The module's handlers in a live game: which manager hears of each event, and on which frames.
#include <cstdio>
#include <utility>

#include "module/BotFixture.h"

using namespace BWAPI;

namespace {

class LiveEvents : public BotTest {
 protected:
  LiveEvents() { createManagersWithoutWorker(); }
  // A unit's count in each manager: the strategy manager's and the build manager's.
  std::pair<int, int> ownedBy(TerranUnitSlot slot) const {
    return {strategyManager->owned[slot], buildManager->owned[slot]};
  }
  static std::pair<int, int> plus(std::pair<int, int> counts, int change) {
    return {counts.first + change, counts.second + change};
  }
};

struct FrameCase {
  int frame;
  bool counted;
};

// Both managers hear of a unit created or destroyed after the first two frames, and neither before.
TEST_F(LiveEvents, UnitCreatedIsCountedOnlyAfterTheFirstTwoFrames) {
  const FrameCase cases[] = {{0, false}, {1, false}, {2, true}, {3000, true}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.frame);
    const std::pair<int, int> before = ownedBy(TerranUnitSlot::Marine);
    s.setFrame(c.frame);
    bot.onUnitCreate(s.add(UnitTypes::Terran_Marine, {5, 5}));
    EXPECT_EQ(ownedBy(TerranUnitSlot::Marine), plus(before, c.counted ? 1 : 0));
  }
}

TEST_F(LiveEvents, UnitDestroyedIsUncountedOnlyAfterTheFirstTwoFrames) {
  const FrameCase cases[] = {{0, false}, {1, false}, {2, true}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.frame);
    host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {6, 6});
    const std::pair<int, int> before = ownedBy(TerranUnitSlot::SCV);
    s.setFrame(c.frame);
    s.world().killUnit(scv);
    bot.onUnitDestroy(scv);
    EXPECT_EQ(ownedBy(TerranUnitSlot::SCV), plus(before, c.counted ? -1 : 0));
  }
}

// An enemy building shown once the analysis is seen places the enemy base, but not on frames 0 and 1.
TEST_F(LiveEvents, UnitShownReachesTheBuildManagerOnlyAfterTheFirstTwoFrames) {
  const FrameCase cases[] = {{0, false}, {1, false}, {2, true}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.frame);
    buildManager = std::make_unique<BuildManager>();
    buildManager->analysisSeen = true;
    s.setFrame(c.frame);
    bot.onUnitShow(s.add(UnitTypes::Zerg_Hatchery, {20, 20}, s.enemy()));
    EXPECT_EQ(buildManager->enemyBaseUnknown, !c.counted);
  }
}

TEST_F(LiveEvents, RefineryMorphIsCountedEvenOnFrameZero) {
  s.setFrame(0);
  host::HostUnit* geyser = s.add(UnitTypes::Resource_Vespene_Geyser, {10, 10}, s.neutral());
  s.world().changeOwner(geyser, s.self());
  s.world().morphUnit(geyser, UnitTypes::Terran_Refinery);
  bot.onUnitMorph(geyser);
  EXPECT_EQ(ownedBy(TerranUnitSlot::Refinery), std::make_pair(1, 1));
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

// A launch at a known target in a live game is answered: the build manager has the Comsat Station
// scan the target (no Ghost is near it). An unknown target, or a replay, only prints.
TEST_F(LiveEvents, NuclearLaunchAtAKnownTargetIsAnsweredWithAScan) {
  struct Case {
    const char* name;
    Position target;
    bool replay;
    const char* line;
    bool scanned;
  };
  const Case cases[] = {
      {"known target", Position(834, 567), false, "Nuclear Launch Detected at (834,567)", true},
      {"unknown target", Positions::Unknown, false, "Nuclear Launch Detected", false},
      {"known target in a replay", Position(834, 567), true, "Nuclear Launch Detected at (834,567)", false},
  };
  host::HostUnit* comsat = s.add(UnitTypes::Terran_Comsat_Station, {2, 2});
  comsat->setEnergy(200);
  s.add(UnitTypes::Zerg_Zergling, {28, 28}, s.enemy());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.clearLog();
    s.setReplay(c.replay);
    bot.onNukeDetect(c.target);
    EXPECT_EQ(s.printed(), std::vector<std::string>{c.line});
    if (!c.scanned) {
      EXPECT_TRUE(s.orders().empty());
      continue;
    }
    ASSERT_EQ(s.orders().size(), 1u);
    EXPECT_EQ(s.orders()[0].unitId, comsat->getID());
    EXPECT_EQ(s.orders()[0].kind, host::OrderKind::UseTechAtPosition);
    EXPECT_EQ(s.orders()[0].tech, TechTypes::Scanner_Sweep);
    EXPECT_EQ(s.orders()[0].position, c.target);
  }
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
