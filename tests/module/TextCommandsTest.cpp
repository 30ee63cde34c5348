// Lines typed by the local user: the commands, the listings, and the echo of everything else.
#include "module/BotFixture.h"

namespace {

// A typed line and the printed lines it must produce, in order.
struct TypedLine {
  std::string typed;
  std::vector<std::string> printed;
};

using TextCommands = BotTest;

TEST_F(TextCommands, EachTypedLineGivesItsOutput) {
  const std::vector<std::string> players = {
      "Player [0]: Brivane is in force: Force 1",
      "Player [1]: Opponent is in force: Force 2",
      "Player [2]: Neutral is in force: ",  // the host puts the neutral player in no force
  };
  const std::vector<std::string> forces = {
      "Force Force 1 has the following players:",
      "  - Player [0]: Brivane",
      "Force Force 2 has the following players:",
      "  - Player [1]: Opponent",
  };
  // Matching is exact: a change of case, a trailing or leading space, or a missing argument falls
  // through to the echo. The format-like line is echoed as typed.
  const TypedLine cases[] = {
      {"/show players", players},
      {"/show forces", forces},
      {"/show bullets", {}},
      {"/show visibility", {}},
      {"/analyze", {}},
      {"/Show Players", {"You typed '/Show Players'!"}},
      {"/show players ", {"You typed '/show players '!"}},
      {" /analyze", {"You typed ' /analyze'!"}},
      {"/show", {"You typed '/show'!"}},
      {"", {"You typed ''!"}},
      {"gg %s %d %n", {"You typed 'gg %s %d %n'!"}},
  };
  for (const TypedLine& c : cases) {
    SCOPED_TRACE(c.typed);
    s.clearLog();
    bot.onSendText(c.typed);
    EXPECT_EQ(s.printed(), c.printed);
    // No typed line, command or echo, is ever sent to other players.
    EXPECT_TRUE(s.sent().empty());
  }
}

// Replay mode changes nothing here: bullets still print nothing and forces still list.
TEST_F(TextCommands, AreTheSameInAReplay) {
  s.setReplay(true);
  bot.onSendText("/show bullets");
  EXPECT_TRUE(s.printed().empty());
  bot.onSendText("/show forces");
  EXPECT_EQ(s.printed().front(), "Force Force 1 has the following players:");
}

// The three silent commands must also leave state alone: no analysis, overlay, counter change,
// drawing or order.
TEST_F(TextCommands, CommandsWithoutEffectChangeNothing) {
  createManagersWithoutWorker();
  for (const char* typed : {"/show bullets", "/show visibility", "/analyze"}) {
    SCOPED_TRACE(typed);
    bot.onSendText(typed);
    EXPECT_FALSE(mapAnalyzed.load());
    EXPECT_EQ(analysisOverlay, nullptr);
    EXPECT_EQ(syncCounter, 50);
    EXPECT_TRUE(s.drawings().empty());
    EXPECT_TRUE(s.orders().empty());
  }
}

}  // namespace
