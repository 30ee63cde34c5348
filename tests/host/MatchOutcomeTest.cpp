/*
 * Checks host::decideOutcome, which names a winner and a reason from the two players and whether
 * the module hung. Each case places unit lists for both sides, marks whether the bot left, and
 * compares the winner's name and the reason. The cases fix the order of the deciders. A hang or
 * leaving loses even with more value, and a side without buildings loses even with more value.
 * Only then does value decide.
 */
#include <gtest/gtest.h>

#include "host/report/MatchOutcome.h"
#include "host/scenario/Scenario.h"

namespace {

using BWAPI::UnitTypes::Terran_Command_Center;
using BWAPI::UnitTypes::Terran_Marine;
using BWAPI::UnitTypes::Terran_SCV;
using BWAPI::UnitTypes::Zerg_Drone;
using BWAPI::UnitTypes::Zerg_Hatchery;
using BWAPI::UnitTypes::Zerg_Larva;

struct OutcomeCase {
  const char* name;
  std::vector<BWAPI::UnitType> botUnits;
  std::vector<BWAPI::UnitType> enemyUnits;
  bool moduleHung;
  bool botLeft;
  const char* winner;  // "bot", "enemy" or "" for a draw
  host::OutcomeReason reason;
};

TEST(MatchOutcome, DecidedByHangLeavingEliminationThenScore) {
  using R = host::OutcomeReason;
  // In the no-buildings case, ten drones are worth 500 against the Command Center's 400, yet the
  // bot wins by elimination.
  const OutcomeCase cases[] = {
      // 400 + 50 against 300 + 3 x 50 (larvae are free): equal.
      {"equal value draws", {Terran_Command_Center, Terran_SCV},
       {Zerg_Hatchery, Zerg_Drone, Zerg_Drone, Zerg_Drone, Zerg_Larva},
       false, false, "", R::FrameLimit},
      {"higher value wins", {Terran_Command_Center, Terran_Marine}, {Zerg_Hatchery, Zerg_Drone}, false, false, "bot",
       R::FrameLimit},
      {"no buildings loses whatever the value", {Terran_Command_Center}, std::vector<BWAPI::UnitType>(10, Zerg_Drone),
       false, false, "bot", R::Elimination},
      {"the bot without buildings loses", {Terran_Marine}, {Zerg_Hatchery}, false, false, "enemy", R::Elimination},
      {"a hung module loses", {Terran_Command_Center, Terran_Marine}, {Zerg_Hatchery}, true, false, "enemy",
       R::Timeout},
      {"leaving loses", {Terran_Command_Center, Terran_Marine}, {Zerg_Hatchery}, false, true, "enemy",
       R::PlayerLeft},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(40, 40));
    int x = 0;
    // x carries on across both loops, so each unit gets its own column five tiles past the last
    // one: bot units on row 2, enemy units on row 20.
    for (BWAPI::UnitType type : c.botUnits) s.add(type, {x += 5, 2});
    for (BWAPI::UnitType type : c.enemyUnits) s.add(type, {x += 5, 20}, s.enemy());
    s.self()->setLeft(c.botLeft);
    const host::MatchOutcome outcome = host::decideOutcome(*s.self(), *s.enemy(), c.moduleHung);
    // The case's label becomes a player name, and any label other than "bot" or "enemy" expects
    // the empty name of a draw.
    const std::string expected = std::string(c.winner) == "bot"     ? s.self()->getName()
                                 : std::string(c.winner) == "enemy" ? s.enemy()->getName()
                                                                    : "";
    EXPECT_EQ(outcome.winner, expected);
    EXPECT_EQ(outcome.reason, c.reason);
  }
}

TEST(MatchOutcome, ReasonNames) {
  EXPECT_STREQ(host::outcomeReasonName(host::OutcomeReason::FrameLimit), "frame limit");
  EXPECT_STREQ(host::outcomeReasonName(host::OutcomeReason::Elimination), "elimination");
  EXPECT_STREQ(host::outcomeReasonName(host::OutcomeReason::Crash), "crash");
  EXPECT_STREQ(host::outcomeReasonName(host::OutcomeReason::Timeout), "timeout");
}

}  // namespace
