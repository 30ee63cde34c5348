/*
 * Runs the host program's batch command on real shared maps, usually with the troublemaker module,
 * which crashes against zerg and hangs against protoss. Each test then reads what the batch wrote:
 * the JSON table of cells, totals and matches, the CSV, and each match's own folder, named
 * map-race-strength-seed under the output folder. Every run gets its own TempFolder. Because a
 * match process carries its folder in its command line, a scan of /proc for that folder tells
 * whether any match process outlived the batch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include "ProgramRun.h"
#include "host/report/JsonReader.h"

namespace {

using testing_support::readFile;
using testing_support::runHost;
using testing_support::TempFolder;

// Processes whose command line mentions `text`: a match's process names its folder,
// "OUT/MAP-RACE-STRENGTH-SEED".
int processesMentioning(const std::string& text) {
  // Only directories with all-digit names in /proc belong to processes.
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string commandLine = readFile(entry.path().string() + "/cmdline");
    // cmdline separates arguments with NUL bytes. Turning them into spaces lets the whole command
    // line be searched as one text.
    std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
    if (commandLine.find(text) != std::string::npos) ++count;
  }
  return count;
}

const host::JsonValue& cell(const host::JsonValue& results, const std::string& race) {
  for (const host::JsonValue& c : results.at("cells").asArray())
    if (c.at("race").asString() == race) return c;
  // Throwing here makes a missing race's row fail the test with a message rather than read past
  // the table.
  throw std::runtime_error("no cell for " + race);
}

// The troublemaker crashes against zerg; only those matches suffer.
TEST(BatchCommand, ACrashCostsOnlyItsOwnMatch) {
  // Two races times the seeds 1 and 2 make four matches, and four jobs let them all run at once,
  // so progress ends at "[4/4]".
  TempFolder folder("batch-crash");
  const std::string out = folder / "matches";
  const auto run = runHost({"batch", "--maps", std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap", "--races",
                            "zerg,terran", "--seeds", "1,2", "--frames", "60", "--jobs", "4", "--module",
                            BRIVANE_TEST_TROUBLEMAKER, "--out", out, "--csv", folder / "table.csv", "--json",
                            folder / "table.json"},
                           folder, 300);
  ASSERT_TRUE(run.exitedWith(0)) << run.err;
  const host::JsonValue results = host::readJsonFile(folder / "table.json");
  EXPECT_EQ(cell(results, "zerg").at("crash").asInt(), 2);
  EXPECT_EQ(cell(results, "zerg").at("games").asInt(), 2);
  // The two terran matches reach the 60-frame limit as draws, so their mean length is exactly 60.
  EXPECT_EQ(cell(results, "terran").at("draw").asInt(), 2);
  EXPECT_DOUBLE_EQ(cell(results, "terran").at("meanFrames").asNumber(), 60.0);
  for (const host::JsonValue& match : results.at("matches").asArray()) {
    if (match.at("result").asString() == "crash") {
      EXPECT_NE(match.at("detail").asString().find("SIGABRT"), std::string::npos);
    }
  }
  // The table is printed, written as CSV, and the progress went to stderr.
  EXPECT_NE(run.out.find("python"), std::string::npos) << run.out;
  // No strength is asked for, yet the row and the folder names below both carry "hard".
  EXPECT_NE(readFile(folder / "table.csv").find("python,zerg,hard,2,0,0,0,0,2,0,0,0.0\n"), std::string::npos);
  EXPECT_NE(run.err.find("[4/4]"), std::string::npos) << run.err;
  // Each match kept its own outputs; the survivors' logs are whole, the crashed ones up to the crash.
  EXPECT_NE(readFile(out + "/python-terran-hard-1/log.txt").find("[10] Pase al estado 1"), std::string::npos);
  EXPECT_NE(readFile(out + "/python-zerg-hard-2/log.txt").find("[0] Troublemaker against Zerg"), std::string::npos);
  // After the batch has exited, no process may still name a match folder.
  EXPECT_EQ(processesMentioning(out + "/"), 0) << "stray processes left behind";
}

// The strengths axis: one cell and one folder per strength, and each match plays the strength it names.
TEST(BatchCommand, EachStrengthGetsItsCellAndItsMatches) {
  TempFolder folder("batch-strengths");
  const std::string out = folder / "matches";
  const auto run = runHost({"batch", "--maps", std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap", "--races", "terran",
                            "--strengths", "easy,hard", "--seeds", "1", "--frames", "30", "--module",
                            BRIVANE_TEST_TROUBLEMAKER, "--out", out, "--json", folder / "table.json"},
                           folder, 300);
  ASSERT_TRUE(run.exitedWith(0)) << run.err;
  const host::JsonValue results = host::readJsonFile(folder / "table.json");
  const auto& cells = results.at("cells").asArray();
  // The cells follow the order the strengths were given.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].at("strength").asString(), "easy");
  EXPECT_EQ(cells[1].at("strength").asString(), "hard");
  for (const char* strength : {"easy", "hard"}) {
    SCOPED_TRACE(strength);
    const host::JsonValue summary = host::readJsonFile(out + "/python-terran-" + strength + "-1/summary.json");
    // Each match's summary records the strength it was actually played at.
    EXPECT_EQ(summary.at("opponent").at("strength").asString(), strength);
  }
  EXPECT_NE(run.out.find("strength"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("easy"), std::string::npos) << run.out;
}

// Against protoss the troublemaker never returns from a frame: killed at the timeout, group and all.
TEST(BatchCommand, AHangIsKilledAtTheTimeout) {
  TempFolder folder("batch-hang");
  const std::string out = folder / "matches";
  // A bare seed number works as a count: "2" gives the two timed-out matches counted below. The
  // 2-second timeout ends each hanging match well inside the test's limit.
  const auto run = runHost({"batch", "--maps", std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap", "--races",
                            "protoss", "--seeds", "2", "--frames", "60", "--timeout", "2", "--module",
                            BRIVANE_TEST_TROUBLEMAKER, "--out", out, "--json", folder / "table.json"},
                           folder, 120);
  ASSERT_TRUE(run.exitedWith(0)) << run.err;
  const host::JsonValue results = host::readJsonFile(folder / "table.json");
  EXPECT_EQ(cell(results, "protoss").at("timeout").asInt(), 2);
  for (const host::JsonValue& match : results.at("matches").asArray()) {
    EXPECT_EQ(match.at("detail").asString(), "no end after 2 s");
    // A match killed at the timeout has no frame count.
    EXPECT_TRUE(match.at("frames").isNull());
  }
  EXPECT_EQ(processesMentioning(out + "/"), 0) << "stray processes left behind";
}

TEST(BatchCommand, InterruptStopsEveryMatchAndLeavesNoProcess) {
  TempFolder folder("batch-interrupt");
  const std::string out = folder / "matches";
  // The batch is started as a child directly, rather than through runHost, so the test can signal
  // it while it runs. The 600-second timeout keeps the per-match timeout from ending the hangs
  // first.
  host::ChildProcess batch(BRIVANE_HOST_PROGRAM,
                           {"batch", "--maps", std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap", "--races", "protoss",
                            "--seeds", "3", "--frames", "60", "--timeout", "600", "--module", BRIVANE_TEST_TROUBLEMAKER,
                            "--out", out},
                           folder / "batch.stdout", folder / "batch.stderr");
  // Wait until the hanging matches run, then interrupt as Ctrl-C would.
  for (int i = 0; i < 2400 && processesMentioning(out + "/") < 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // Three seeds against protoss give three hanging matches. The wait allows up to 2400 polls of 25
  // ms, 60 s, for all three to be running at once.
  EXPECT_EQ(processesMentioning(out + "/"), 3);
  ::kill(batch.pid(), SIGINT);
  std::optional<host::ChildExit> exit;
  // The assignment inside the condition keeps the first exit poll() reports and stops the loop
  // there.
  for (int i = 0; i < 2400 && !(exit = batch.poll()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(exit.has_value()) << "the batch did not stop";
  EXPECT_FALSE(exit->signalled);
  // The batch exits normally rather than dying from the signal, with 130, the usual 128 plus
  // SIGINT's 2. Since every match hangs, none had finished.
  EXPECT_EQ(exit->code, 130);
  EXPECT_NE(readFile(folder / "batch.stderr").find("interrupted after 0 of 3 matches"), std::string::npos);
  EXPECT_EQ(processesMentioning(out + "/"), 0);
}

// Every tournament map against every race, two seeds each: the whole table comes back.
TEST(BatchCommand, FiveMapsThreeRacesTwoSeeds) {
  TempFolder folder("batch-maps");
  // Handing the shared maps folder to --maps takes every map in it. With no --races all three
  // races play, so 5 maps times 3 races give 15 cells, and two seeds each give 30 games. With no
  // module named, no game may crash, fail or time out.
  const auto run = runHost({"batch", "--maps", BRIVANE_SHARED_MAPS, "--seeds", "2", "--frames", "100", "--out",
                            folder / "matches", "--json", folder / "table.json"},
                           folder, 600);
  ASSERT_TRUE(run.exitedWith(0)) << run.err;
  const host::JsonValue results = host::readJsonFile(folder / "table.json");
  EXPECT_EQ(results.at("cells").asArray().size(), 15u);
  EXPECT_EQ(results.at("total").at("games").asInt(), 30);
  EXPECT_EQ(results.at("total").at("crash").asInt(), 0);
  EXPECT_EQ(results.at("total").at("error").asInt(), 0);
  EXPECT_EQ(results.at("total").at("timeout").asInt(), 0);
  for (const char* map : {"fighting-spirit", "python", "destination", "heartbreak-ridge", "benzene"})
    EXPECT_NE(run.out.find(map), std::string::npos) << map;
}

}  // namespace
