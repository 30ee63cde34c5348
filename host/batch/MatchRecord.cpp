/*
 * Turns a finished child's exit and the files it left behind into a MatchRecord. classifyMatch
 * tests the cases in a fixed order: killed for time, killed by a signal, the module-threw exit
 * code, a played or hung exit code, and anything else. Because of that order, a timeout kill takes
 * precedence over whatever exit the kill itself produced. Only played and hung exits read the
 * summary and timing JSON files, and a JsonError from either turns the record into an Error
 * carrying the parser's message.
 */
#include "host/batch/MatchRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/match/ExitStatus.h"
#include "host/report/JsonReader.h"
#include "host/report/MatchOutputs.h"

namespace host {
namespace {

// Keeps the last non-empty line of the file; an empty or unreadable file gives "no message".
std::string lastLineOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last.empty() ? "no message" : last;
}

// Win, loss or draw and the frames, from a played match's summary.
void readPlayedMatch(MatchRecord& record) {
  const std::filesystem::path folder(record.job.folder);
  const JsonValue summary = readJsonFile((folder / kSummaryFile).string());
  record.frames = summary.at("frames").asInt();
  // The bot's name is taken from the player whose role is "bot". A winner with that name is a win,
  // any other winner is a loss, and a null winner is a draw.
  std::string botName;
  for (const JsonValue& player : summary.at("players").asArray())
    if (player.at("role").asString() == "bot") botName = player.at("name").asString();
  const JsonValue& winner = summary.at("winner");
  if (winner.isNull()) record.status = MatchStatus::Draw;
  else record.status = winner.asString() == botName ? MatchStatus::Win : MatchStatus::Loss;
  record.detail = summary.at("reason").asString();
  // The timing file is read last. If reading it throws, the fields already set stay in place, but
  // classifyMatch then overwrites the status and detail.
  const JsonValue timing = readJsonFile((folder / kTimingFile).string());
  record.timingLoss = timing.at("tournamentLoss").asBool();
}

}  // namespace

const char* matchStatusName(MatchStatus status) {
  switch (status) {
    case MatchStatus::Win: return "win";
    case MatchStatus::Loss: return "loss";
    case MatchStatus::Draw: return "draw";
    case MatchStatus::Timeout: return "timeout";
    case MatchStatus::Crash: return "crash";
    case MatchStatus::Error: return "error";
  }
  // Reached only for a value that is none of the enumerators.
  return "error";
}

MatchRecord classifyMatch(const MatchJob& job, const ChildExit& exit, bool killedForTime, double seconds,
                          double timeoutSeconds) {
  MatchRecord record;
  record.job = job;
  record.seconds = seconds;
  const std::filesystem::path folder(job.folder);
  if (killedForTime) {
    record.status = MatchStatus::Timeout;
    char text[96];
    // %.0f rounds to whole seconds, so 1800 gives "no end after 1800 s".
    std::snprintf(text, sizeof text, "no end after %.0f s", timeoutSeconds);
    record.detail = text;
  } else if (exit.signalled) {
    record.status = MatchStatus::Crash;
    record.detail = signalDescription(exit.code);
  } else if (exit.code == kExitModuleThrew) {
    record.status = MatchStatus::Crash;
    record.detail = lastLineOf(folder / kChildStderrFile);
  } else if (exit.code == kExitPlayed || exit.code == kExitModuleHung) {
    try {
      readPlayedMatch(record);
      // A hung module thread still leaves a summary behind. Its frames and reason are kept, but
      // the status becomes Timeout.
      if (exit.code == kExitModuleHung) record.status = MatchStatus::Timeout;
    } catch (const JsonError& error) {
      record.status = MatchStatus::Error;
      record.detail = error.what();
    }
  } else {
    record.status = MatchStatus::Error;
    record.detail = lastLineOf(folder / kChildStderrFile);
  }
  return record;
}

}  // namespace host
