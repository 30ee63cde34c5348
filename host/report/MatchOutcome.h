#pragma once
// Who won a match and why. The frame loop decides only what it sees at the end; the batch runner
// adds the outcomes that only a parent process can see (a crash, a hang).
#include <string>

#include "host/world/World.h"

namespace host {

enum class OutcomeReason {
  FrameLimit,   // the frame limit came: the higher score wins, equal scores draw
  Elimination,  // a player has no buildings left while the other has some
  PlayerLeft,   // a player left the match ("gg")
  Crash,        // the module's process died (batch only)
  Timeout,      // the module hung: a callback or a thread of it never returned
};

// "frame limit", "elimination", "player left", "crash", "timeout".
const char* outcomeReasonName(OutcomeReason reason);

struct MatchOutcome {
  std::string winner;  // the winning player's name; empty for a draw
  OutcomeReason reason = OutcomeReason::FrameLimit;
};

// Whether the player owns a building, finished or not: a player without one is eliminated.
bool hasBuildings(const HostPlayer& player);

// A player's score at the frame limit: the mineral and gas price of every living unit it owns
// (finished or not). Larvae are left out: the game hands them out for free.
int unitValue(const HostPlayer& player);

// The outcome at the end of a match between `bot` and `opponent`, in this order of precedence:
// the module hung (`moduleHung`: the opponent wins), a player left, one player eliminated, and
// otherwise the frame limit's score.
MatchOutcome decideOutcome(const HostPlayer& bot, const HostPlayer& opponent, bool moduleHung);

}  // namespace host
