#pragma once
// One match of a batch: what was asked, and how it ended.
#include <string>

#include "host/batch/ChildProcess.h"

namespace host {

struct MatchJob {
  std::string mapPath;
  std::string mapName;
  std::string race;  // "zerg", "terran", "protoss"
  int seed = 0;
  std::string folder;  // the match's output folder
  std::string strength = "hard";  // of the built-in opponent: "easy", "hard"
};

enum class MatchStatus { Win, Loss, Draw, Timeout, Crash, Error };

// "win", "loss", "draw", "timeout", "crash", "error".
const char* matchStatusName(MatchStatus status);

struct MatchRecord {
  MatchJob job;
  MatchStatus status = MatchStatus::Error;
  int frames = -1;          // frames played, when the match reached its end
  bool timingLoss = false;  // the tournament timing rules would have cost the bot this game
  std::string detail;       // why, for a crash, a timeout or an error
  double seconds = 0;       // wall-clock time of the match
};

// Stdout and stderr of a batch match, in its folder.
inline constexpr const char* kChildStdoutFile = "stdout.txt";
inline constexpr const char* kChildStderrFile = "stderr.txt";

// How a `brivane-host play` child ended, read from its exit and the files in its folder:
// killed for time -> timeout; killed by a signal or an exception out of the module -> crash;
// a hung module thread -> timeout; a played match -> win, loss or draw from summary.json (and
// the timing verdict from timing.json); anything else -> error with the child's last error line.
MatchRecord classifyMatch(const MatchJob& job, const ChildExit& exit, bool killedForTime, double seconds,
                          double timeoutSeconds);

}  // namespace host
