// How a match ends in the frame loop, and what the module hears on the way out: the last building of
// a player falling (elimination), a built-in opponent giving up ("gg", then it leaves), and the frame
// limit, where the higher score wins. onEnd tells the module whether it won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/match/Match.h"
#include "host/scenario/Scenario.h"

namespace {

using namespace BWAPI;

// Writes down every call it gets, with the frame.
class RecordingModule final : public AIModule {
 public:
  explicit RecordingModule(host::World& world) : world_(world) {}
  std::vector<std::string> calls;
  int frames = 0;

  void onStart() override { note("start"); }
  void onFrame() override { ++frames; }
  void onEnd(bool isWinner) override { note(isWinner ? "end: won" : "end: lost"); }
  void onReceiveText(Player* player, std::string text) override { note(player->getName() + " says " + text); }
  void onPlayerLeft(Player* player) override { note(player->getName() + " left"); }
  void onUnitDestroy(Unit* unit) override { note("destroyed " + unit->getType().getName()); }

 private:
  void note(const std::string& call) { calls.push_back(std::to_string(world_.frame()) + ": " + call); }
  host::World& world_;
};

// A built-in opponent that does nothing and gives up at a frame (never, for -1).
class GivingUp final : public host::BuiltInOpponent {
 public:
  GivingUp(const host::World& world, int giveUpFrame) : world_(world), giveUpFrame_(giveUpFrame) {}
  int turns = 0;
  void onFrame(host::World&) override { ++turns; }
  bool hasGivenUp() const override { return giveUpFrame_ >= 0 && world_.frame() >= giveUpFrame_; }

 private:
  const host::World& world_;
  int giveUpFrame_;
};

struct EndCase {
  const char* name;
  int giveUpFrame;     // the opponent gives up then (-1 never)
  bool enemyFalls;     // the enemy's only building stands at 1 hit point beside our marine
  bool ourFall;        // ours does, beside their marine
  bool weAreRicher;    // we own a Battlecruiser as well (the score at the frame limit)
  int frames;          // frames played
  host::OutcomeReason reason;
  bool weWin;
  std::vector<std::string> lastCalls;  // the module's last calls, in order
};

TEST(MatchEnd, EachEndingStopsTheLoopAndTellsTheModule) {
  using R = host::OutcomeReason;
  constexpr int kLimit = 50;
  const EndCase cases[] = {
      // The marine fires on frame 1 and its shot lands on frame 2, when the match ends.
      {"the enemy's last building falls", -1, true, false, false, 3, R::Elimination, true,
       {"2: destroyed Terran Supply Depot", "2: end: won"}},
      {"our last building falls", -1, false, true, false, 3, R::Elimination, false,
       {"2: destroyed Terran Supply Depot", "2: end: lost"}},
      {"the opponent gives up", 7, false, false, false, 8, R::PlayerLeft, true,
       {"7: Opponent says gg", "7: Opponent left", "7: end: won"}},
      {"the frame limit, richer", -1, false, false, true, kLimit, R::FrameLimit, true, {"49: end: won"}},
      {"the frame limit, poorer", -1, false, false, false, kLimit, R::FrameLimit, false, {"49: end: lost"}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(40, 40), Races::Terran);
    host::HostUnit* ours = s.add(UnitTypes::Terran_Supply_Depot, {5, 5});
    host::HostUnit* theirs = s.add(UnitTypes::Terran_Supply_Depot, {25, 25}, s.enemy());
    // Their score is above ours unless we own a Battlecruiser too.
    s.add(UnitTypes::Terran_Marine, {30, 30}, s.enemy())->effects().lockdown = 100000;
    if (c.weAreRicher) s.add(UnitTypes::Terran_Battlecruiser, {10, 10});
    if (c.enemyFalls) {
      theirs->setHitPoints(1);
      s.addAt(UnitTypes::Terran_Marine, theirs->getPosition() + Position(0, 40))->attack(theirs);
    }
    if (c.ourFall) {
      ours->setHitPoints(1);
      host::HostUnit* marine = s.addAt(UnitTypes::Terran_Marine, ours->getPosition() + Position(0, 40), s.enemy());
      s.world().issue(*marine, {.kind = host::OrderKind::AttackUnit, .target = ours});
    }
    RecordingModule module(s.world());
    GivingUp opponent(s.world(), c.giveUpFrame);
    host::MatchSchedule schedule;
    schedule.frameLimit = kLimit;
    host::Match match(s.world(), module, schedule, {{&opponent, s.enemy()}});
    const host::MatchResult result = match.run();

    EXPECT_EQ(result.frames, c.frames);
    EXPECT_EQ(module.frames, c.frames) << "one frame call per frame played, none after the end";
    EXPECT_EQ(opponent.turns, c.frames);
    EXPECT_EQ(result.outcome.reason, c.reason);
    EXPECT_EQ(result.outcome.winner, c.weWin ? "Brivane" : "Opponent");
    EXPECT_EQ(s.enemy()->hasLeft(), c.giveUpFrame >= 0);
    ASSERT_GE(module.calls.size(), c.lastCalls.size());
    EXPECT_EQ(module.calls.front(), "0: start");
    const std::vector<std::string> last(module.calls.end() - static_cast<long>(c.lastCalls.size()), module.calls.end());
    EXPECT_EQ(last, c.lastCalls);
  }
}

}  // namespace
