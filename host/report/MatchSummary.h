#pragma once
// The machine-readable summary of one match (summary.json) and the module's timing (timing.json).
// The summary holds only what the match itself decides, so two runs of one command write the same
// bytes; wall-clock figures live in the timing file.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "host/report/FrameTiming.h"
#include "host/report/MatchOutcome.h"
#include "host/world/World.h"

namespace host {

// The prefix of the bot's strategy messages ("Pase al estado 1 en el strategy manager").
inline constexpr const char* kStrategyMessagePrefix = "Pase al estado";

struct PlayerSummary {
  std::string name;
  std::string race;
  std::string role;  // "bot" or "opponent"; in a replay both players are "computer"
  BWAPI::TilePosition start;
  int score = 0;  // unitValue at the end
  int mineralsMined = 0;
  int gasMined = 0;
  // By type name. Made: units that came into being during the match (the starting units are not
  // made); lost: units that died while owned by this player; at end: living units.
  std::map<std::string, int> unitsMade;
  std::map<std::string, int> unitsLost;
  std::map<std::string, int> unitsAtEnd;
  std::vector<TextLine> strategyMessages;  // the bot's only
};

// What the runner knows about the match besides the world.
struct MatchInfo {
  std::string mapName;  // file name without folder and extension
  int seed = 0;
  std::string opponentRace;  // "zerg", "terran", "protoss"
  bool replay = false;
  int frameLimit = 0;
  std::string moduleName;  // file name of the module's library
  std::string strength = "hard";  // of the built-in opponents: "easy", "hard"
  std::string secondRace;         // a replay's second computer (the first is opponentRace)
};

struct MatchSummary {
  MatchInfo info;
  std::string mapTitle;  // raw bytes
  int frames = 0;
  MatchOutcome outcome;
  std::vector<PlayerSummary> players;  // bot first
  int printedLines = 0;
  int sentLines = 0;
};

PlayerSummary summarizePlayer(const World& world, const HostPlayer& player, const std::string& role);

// `bot` and `opponent` are the world's two players; in a replay (info.replay) both are computers.
MatchSummary summarizeMatch(const World& world, const MatchInfo& info, const HostPlayer& bot,
                            const HostPlayer& opponent, int frames, const MatchOutcome& outcome);

void writeSummaryJson(const MatchSummary& summary, std::ostream& out);
void writeTimingJson(const TimingSummary& timing, std::ostream& out);

}  // namespace host
