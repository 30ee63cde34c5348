/*
 * Checks how a finished match is classified from the child's exit, the kill-for-time flag and the
 * files left in its folder, then how a BatchTable sums records into cells. Each classify case
 * writes a stderr file whose last non-blank line is "last words", an optional summary.json and a
 * timing.json, then compares the record classifyMatch returns. The table test adds six hand-made
 * records, checks the cell counts and mean frames, and then checks the CSV, text and JSON each
 * writer produces from the same table.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "ProgramRun.h"
#include "host/batch/BatchTable.h"
#include "host/match/ExitStatus.h"

namespace {

using host::MatchStatus;
using testing_support::TempFolder;
using testing_support::writeFile;

// The summary's winner slot is a placeholder; the 1234 frames and the "frame limit" reason are
// what the expected records below carry when a summary is read.
const char* kSummary = R"({"frames": 1234, "winner": %WINNER%, "reason": "frame limit",
  "players": [{"name": "Brivane", "role": "bot"}, {"name": "Zerg Computer", "role": "opponent"}]})";

std::string summaryWith(const std::string& winner) {
  std::string text = kSummary;
  // The 8 is the length of "%WINNER%". The winner is pasted in as raw JSON, so callers pass a
  // quoted name or the bare word null.
  text.replace(text.find("%WINNER%"), 8, winner);
  return text;
}

// One row per way a match can end: the exit, kill flag, summary and timing-loss flag go in; the
// status, frames and a piece of the detail text are expected out.
struct ClassifyCase {
  const char* name;
  host::ChildExit exit;
  bool killedForTime;
  const char* summary;  // written as summary.json when not null
  bool timingLoss;
  MatchStatus status;
  // -1 is expected whenever no summary is read, so the frame count is unknown.
  int frames;
  const char* detailPart;
};

TEST(BatchResults, EachWayAMatchEndsIsClassified) {
  // The bot's own name gives a win and the opponent's a loss, as the players list in the summary
  // marks each one's role; null gives a draw.
  const std::string win = summaryWith("\"Brivane\""), loss = summaryWith("\"Zerg Computer\""), draw = summaryWith("null");
  // Some rows show which input wins. A hung module gives Timeout even though a lost summary
  // exists. A SIGKILL with the kill flag set is a timeout whose detail names the 30 s limit. A
  // thrown module or bad input takes its detail from the last stderr line. A played exit with a
  // missing or truncated summary is an Error, not a result.
  const ClassifyCase cases[] = {
      {"won", {false, host::kExitPlayed}, false, win.c_str(), false, MatchStatus::Win, 1234, "frame limit"},
      {"lost, and slow", {false, host::kExitPlayed}, false, loss.c_str(), true, MatchStatus::Loss, 1234, ""},
      {"drawn", {false, host::kExitPlayed}, false, draw.c_str(), false, MatchStatus::Draw, 1234, ""},
      {"killed for time", {true, SIGKILL}, true, nullptr, false, MatchStatus::Timeout, -1, "no end after 30 s"},
      {"a thread of the bot hung", {false, host::kExitModuleHung}, false, loss.c_str(), false, MatchStatus::Timeout,
       1234, ""},
      {"aborted", {true, SIGABRT}, false, nullptr, false, MatchStatus::Crash, -1, "SIGABRT"},
      {"segfault", {true, SIGSEGV}, false, nullptr, false, MatchStatus::Crash, -1, "SIGSEGV"},
      {"the bot threw", {false, host::kExitModuleThrew}, false, nullptr, false, MatchStatus::Crash, -1, "last words"},
      {"bad input", {false, host::kExitBadInput}, false, nullptr, false, MatchStatus::Error, -1, "last words"},
      {"played but no summary", {false, host::kExitPlayed}, false, nullptr, false, MatchStatus::Error, -1,
       "cannot open"},
      {"a broken summary", {false, host::kExitPlayed}, false, "{\"frames\": ", false, MatchStatus::Error, -1, "JSON"},
  };
  for (const ClassifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("classify");
    // The trailing blank line checks that the detail skips empty lines and picks "last words", not
    // "".
    writeFile(folder / host::kChildStderrFile, "first line\nlast words\n\n");
    if (c.summary != nullptr) writeFile(folder / "summary.json", c.summary);
    // timing.json is written in every case, so the timing-loss flag comes only from its content,
    // whatever the status.
    writeFile(folder / "timing.json", c.timingLoss ? "{\"tournamentLoss\": true}" : "{\"tournamentLoss\": false}");
    const host::MatchJob job{"maps/duel.bwmap", "duel", "zerg", 3, folder.path().string()};
    // The 30 passed here is the time limit that appears in the timeout detail as "after 30 s".
    const host::MatchRecord record = host::classifyMatch(job, c.exit, c.killedForTime, 2.5, 30);
    EXPECT_EQ(record.status, c.status) << host::matchStatusName(record.status);
    EXPECT_EQ(record.frames, c.frames);
    EXPECT_EQ(record.timingLoss, c.timingLoss);
    // An empty detailPart is found at position 0, so rows with "" leave the detail unchecked.
    EXPECT_NE(record.detail.find(c.detailPart), std::string::npos) << record.detail;
    // The seed given in the job (3) must come back unchanged in the record.
    EXPECT_EQ(record.job.seed, 3);
  }
}

// Builds a record directly, without classifying; every record gets seed 1 and folder "out", and
// the strength defaults to "hard".
host::MatchRecord record(const char* map, const char* race, MatchStatus status, int frames, bool slow = false,
                         const char* strength = "hard") {
  host::MatchRecord r;
  r.job = {std::string("maps/") + map + ".bwmap", map, race, 1, "out", strength};
  r.status = status;
  r.frames = frames;
  r.timingLoss = slow;
  return r;
}

TEST(BatchResults, TableSumsEachMapRaceAndStrengthInTheOrderMet) {
  host::BatchTable table;
  table.add(record("duel", "zerg", MatchStatus::Win, 1000, true));
  table.add(record("duel", "terran", MatchStatus::Crash, -1));
  table.add(record("duel", "zerg", MatchStatus::Loss, 3000));
  table.add(record("crossroads", "zerg", MatchStatus::Timeout, -1));
  table.add(record("duel", "zerg", MatchStatus::Draw, 2000));
  table.add(record("duel", "zerg", MatchStatus::Win, 500, false, "easy"));

  // Four cells in first-seen order: duel/zerg/hard, duel/terran/hard, crossroads/zerg/hard,
  // duel/zerg/easy. The last one differs only in strength and still gets its own cell.
  ASSERT_EQ(table.cells().size(), 4u);
  const host::BatchCell& duelZerg = table.cells()[0];
  EXPECT_EQ(duelZerg.mapName, "duel");
  EXPECT_EQ(duelZerg.games, 3);
  EXPECT_EQ(duelZerg.wins, 1);
  EXPECT_EQ(duelZerg.losses, 1);
  EXPECT_EQ(duelZerg.draws, 1);
  EXPECT_EQ(duelZerg.timingLosses, 1);
  // (1000 + 3000 + 2000) / 3 = 2000; the easy game's 500 frames belong to another cell.
  EXPECT_DOUBLE_EQ(duelZerg.meanFrames(), 2000.0);
  EXPECT_EQ(table.cells()[1].crashes, 1);
  // The crash's -1 frames are left out, and a cell with no counted frames reports 0.0.
  EXPECT_DOUBLE_EQ(table.cells()[1].meanFrames(), 0.0) << "a crash has no frames to count";
  EXPECT_EQ(table.cells()[3].strength, "easy");
  // The total sums all six records across the four cells.
  EXPECT_EQ(table.total().games, 6);

  std::ostringstream csv;
  table.writeCsv(csv);
  // CSV rows follow the cells' order, with mean frames printed to one decimal.
  EXPECT_EQ(csv.str(),
            "map,race,strength,games,win,loss,draw,timeout,crash,error,timing_loss,mean_frames\n"
            "duel,zerg,hard,3,1,1,1,0,0,0,1,2000.0\n"
            "duel,terran,hard,1,0,0,0,0,1,0,0,0.0\n"
            "crossroads,zerg,hard,1,0,0,0,1,0,0,0,0.0\n"
            "duel,zerg,easy,1,1,0,0,0,0,0,0,500.0\n");

  std::ostringstream text;
  table.printText(text);
  EXPECT_NE(text.str().find("total"), std::string::npos);
  EXPECT_NE(text.str().find("strength"), std::string::npos);
  std::ostringstream json;
  table.writeJson(json);
  // The JSON carries statuses by their lower-case names and each record's strength.
  EXPECT_NE(json.str().find("\"result\": \"crash\""), std::string::npos);
  EXPECT_NE(json.str().find("\"strength\": \"easy\""), std::string::npos);
}

}  // namespace
