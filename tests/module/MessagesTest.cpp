// The handlers that answer alike in a live game and in a replay: text from other players, a player
// leaving, a saved game and a nuclear launch.
#include "module/BotFixture.h"

using namespace BWAPI;

namespace {

// Each case drives one handler and lists, in order, every line the scenario should then log as
// printed and as sent; an empty list asserts that nothing was logged on that side.
struct MessageCase {
  const char* name;
  // A plain function pointer, so each case's lambda must capture nothing; the scenario is passed
  // in only to reach its players.
  void (*deliver)(Brivane& bot, host::Scenario& s);
  std::vector<std::string> printed;
  std::vector<std::string> sent;
};

class Messages : public BotTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Messages, AreTheSameInLiveGamesAndReplays) {
  const bool replay = GetParam();
  // Set once before all cases, so every handler runs in the same mode and both instantiations
  // expect identical output.
  s.setReplay(replay);
  // The received text holds a literal %s, and the expected line shows it arrives unexpanded.
  const MessageCase cases[] = {
      {"received text", [](Brivane& b, host::Scenario& sc) { b.onReceiveText(sc.enemy(), "gl hf %s"); },
       {"Opponent said 'gl hf %s'"},
       {}},
      {"player left", [](Brivane& b, host::Scenario& sc) { b.onPlayerLeft(sc.enemy()); }, {}, {"Opponent left the game."}},
      {"saved game", [](Brivane& b, host::Scenario&) { b.onSaveGame("my game"); }, {"The game was saved to \"my game\"."}, {}},
      {"nuke at a known target", [](Brivane& b, host::Scenario&) { b.onNukeDetect(Position(0, 4000)); },
       {"Nuclear Launch Detected at (0,4000)"},
       {}},
      {"nuke at the unknown position", [](Brivane& b, host::Scenario&) { b.onNukeDetect(Positions::Unknown); },
       {"Nuclear Launch Detected"},
       {}},
      {"nuke at the none position is a known target",
       [](Brivane& b, host::Scenario&) { b.onNukeDetect(Positions::None); },
       {"Nuclear Launch Detected at (100000,100001)"},
       {}},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing before each delivery keeps one case's output out of the next case's comparison.
    s.clearLog();
    c.deliver(bot, s);
    EXPECT_EQ(s.printed(), c.printed);
    EXPECT_EQ(s.sent(), c.sent);
  }
}

INSTANTIATE_TEST_SUITE_P(LiveAndReplay, Messages, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Replay" : "Live"; });

}  // namespace
