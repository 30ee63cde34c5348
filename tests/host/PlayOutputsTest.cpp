/*
 * Runs the host program as a separate process in a temporary folder and checks what a match leaves
 * behind: terminal text, log.txt, summary.json, timing.json and PNG pictures. The JSON files are
 * read back with the host's own reader and queried field by field. Picture sizes come from each
 * PNG header, without decoding the image. Replay runs check the log line by line against a fixed
 * shape, and a thrown exception is checked through the exit status and stderr.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ProgramRun.h"
#include "host/match/ExitStatus.h"
#include "host/report/JsonReader.h"

namespace {

using testing_support::readFile;
using testing_support::runHost;
using testing_support::TempFolder;

// Built from the BRIVANE_SHARED_MAPS macro, so the map's folder is fixed when the tests are built.
const std::string kMap = std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap";

// Width and height from a PNG file's header, or {0, 0} when it is no PNG.
std::pair<int, int> pngSize(const std::string& path) {
  // 24 bytes is the least that holds the signature, the chunk length, the IHDR name, the width at
  // offset 16 and the height at offset 20.
  const std::string bytes = readFile(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  // Reads four bytes as a big-endian integer: bytes 0, 0, 4, 0 give 0, 0, 4, then 4*256 = 1024.
  // The unsigned char cast keeps bytes above 127 from adding negative values.
  auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

// A 40-frame match against Terran with the test module and its scripted options, after which every
// kind of output file is checked.
TEST(PlayOutputs, LogSummaryAndTimingAreWritten) {
  TempFolder folder("play-outputs");
  const std::string out = folder / "match";
  const auto run = runHost({"play", "--map", kMap, "--race", "terran", "--frames", "40", "--module",
                            BRIVANE_TEST_TROUBLEMAKER, "--out", out, "--say", "5:hola", "--save", "6:game1", "--picture-at",
                            "15"},
                           folder);
  // ASSERT stops here, so the file checks below never run against a match that did not finish.
  ASSERT_TRUE(run.exitedWith(host::kExitPlayed)) << run.err;
  // The terminal shows the lines as they come, then the one-paragraph result.
  EXPECT_NE(run.out.find("[0] Troublemaker against Terran\n"), std::string::npos) << run.out;
  // No --seed is passed, and both this paragraph and the summary report seed 1.
  EXPECT_NE(run.out.find("Match over after 40 frames on Python 1.1 (seed 1)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("A draw (frame limit"), std::string::npos) << run.out;

  // The log is UTF-8: the sent line's Latin-1 bytes arrive as two-byte characters.
  EXPECT_EQ(readFile(out + "/log.txt"),
            "[0] Troublemaker against Terran\n"
            "[10] Pase al estado 1 en el strategy manager\n"
            "[11] (all) Espa\xC3\xB1" "a gan\xC3\xB3\n");

  const host::JsonValue summary = host::readJsonFile(out + "/summary.json");
  EXPECT_EQ(summary.at("map").asString(), "python");
  EXPECT_EQ(summary.at("seed").asInt(), 1);
  EXPECT_EQ(summary.at("opponent").at("race").asString(), "terran");
  // Strength reads hard although no --strength is given; the replay test gets easy only when it
  // passes --strength easy.
  EXPECT_EQ(summary.at("opponent").at("strength").asString(), "hard");
  EXPECT_EQ(summary.at("frames").asInt(), 40);
  EXPECT_EQ(summary.at("frameLimit").asInt(), 40);
  // A frame-limit end has no winner, so winner is JSON null rather than a player.
  EXPECT_TRUE(summary.at("winner").isNull());
  EXPECT_EQ(summary.at("reason").asString(), "frame limit");
  // These counts match the log above: two plain lines and one "(all)" line.
  EXPECT_EQ(summary.at("printedLines").asInt(), 2);
  EXPECT_EQ(summary.at("sentLines").asInt(), 1);
  const auto& players = summary.at("players").asArray();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].at("role").asString(), "bot");
  // Four SCVs at the end with an empty unitsMade means all four are starting units.
  EXPECT_EQ(players[0].at("unitsAtEnd").at("Terran SCV").asInt(), 4);
  EXPECT_TRUE(players[0].at("unitsMade").members().empty()) << "starting units are not made";
  const auto& messages = players[0].at("strategyMessages").asArray();
  ASSERT_EQ(messages.size(), 1u);
  // Frame 10 here is the same frame as the "[10]" line in the log.
  EXPECT_EQ(messages[0].at("frame").asInt(), 10);
  EXPECT_EQ(players[1].at("role").asString(), "opponent");
  EXPECT_EQ(players[1].at("race").asString(), "Terran");

  const host::JsonValue timing = host::readJsonFile(out + "/timing.json");
  EXPECT_EQ(timing.at("frames").asInt(), 40);
  // Only the ordering max >= p99 >= 0 is checked, since actual timings vary from run to run.
  EXPECT_GE(timing.at("maxMs").asNumber(), timing.at("p99Ms").asNumber());
  EXPECT_GE(timing.at("p99Ms").asNumber(), 0.0);
  EXPECT_FALSE(timing.at("tournamentLoss").asBool());
  EXPECT_EQ(timing.at("verdict").asString(), "pass");

  // Python is 128 x 128 build tiles: 8 picture pixels each.
  EXPECT_EQ(pngSize(out + "/frame-000015.png"), std::make_pair(1024, 1024));
  // The end picture uses the same 8 pixels per build tile as the frame picture.
  EXPECT_EQ(pngSize(out + "/end.png"), std::make_pair(1024, 1024));
}

// The README's match: the default map and the bot built beside the program.
TEST(PlayOutputs, DefaultMapAndBot) {
  TempFolder folder("play-default");
  const std::string out = folder / "match";
  // Outputs of an earlier run go; files of others stay.
  std::filesystem::create_directories(out);
  // A stale frame picture and an unrelated file are planted first; the run must remove the first
  // and leave the second untouched.
  testing_support::writeFile(out + "/frame-000001.png", "old");
  testing_support::writeFile(out + "/notes.txt", "mine");
  // With no --map or --module, the summary must name the defaults, duel and libbrivane.so.
  const auto run = runHost({"play", "--frames", "120", "--out", out, "--quiet"}, folder);
  ASSERT_TRUE(run.exitedWith(host::kExitPlayed)) << run.err;
  EXPECT_NE(run.out.find("Match over after 120 frames"), std::string::npos) << run.out;
  const host::JsonValue summary = host::readJsonFile(out + "/summary.json");
  EXPECT_EQ(summary.at("map").asString(), "duel");
  EXPECT_EQ(summary.at("module").asString(), "libbrivane.so");
  EXPECT_NE(pngSize(out + "/end.png").first, 0);
  EXPECT_FALSE(std::filesystem::exists(out + "/frame-000001.png"));
  EXPECT_EQ(readFile(out + "/notes.txt"), "mine");
}

// "[frame] (all) MM:SS: NAME Computer creates a TYPE" (or "morphs a").
bool isReplayLine(const std::string& line) {
  // Looks for the first "] (all) "; the 8 characters of that marker are skipped below to reach the
  // time stamp.
  const std::size_t close = line.find("] (all) ");
  if (line.empty() || line[0] != '[' || close == std::string::npos) return false;
  // The next 7 characters must read like "00:05: ". substr stops at the end of the line, so a
  // short line yields fewer than 7 and fails the size check.
  const std::string stamp = line.substr(close + 8, 7);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (stamp.size() < 7 || !digit(stamp[0]) || !digit(stamp[1]) || stamp[2] != ':' || !digit(stamp[3]) ||
      !digit(stamp[4]) || stamp[5] != ':' || stamp[6] != ' ')
    return false;
  // " Computer" is searched from the marker on, and "creates a" or "morphs a" only after it, so
  // the words must appear in that order.
  const std::size_t computer = line.find(" Computer", close);
  return computer != std::string::npos &&
         (line.find(" creates a ", computer) != std::string::npos || line.find(" morphs a ", computer) != std::string::npos);
}

// A replay: two built-in opponents play each other while the bot watches, lists them, and sends its
// line for every building they make from frame 2 on.
TEST(PlayOutputs, InAReplayTwoComputersPlayAndTheBotWatches) {
  struct Case {
    const char* name;
    // Appended after the fixed options, so each case adds only its race and strength options.
    std::vector<std::string> races;  // the options that choose them
    const char* first;
    const char* second;
    const char* secondRace;
  };
  const Case cases[] = {
      {"second race by default", {"--race", "zerg"}, "Zerg Computer, playing as a Zerg",
       "Terran Computer, playing as a Terran", "terran"},
      {"default against terran", {"--race", "terran"}, "Terran Computer, playing as a Terran",
       "Zerg Computer, playing as a Zerg", "zerg"},
      {"one race twice", {"--race", "protoss", "--race2", "protoss", "--strength", "easy"},
       "Protoss Computer, playing as a Protoss", "Protoss Computer 2, playing as a Protoss", "protoss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("play-replay");
    const std::string out = folder / "match";
    // --replay makes both players computers; --quiet is checked below to keep "[0]" lines off the
    // terminal.
    std::vector<std::string> arguments{"play", "--map", kMap, "--frames", "400", "--out", out, "--replay", "--quiet"};
    arguments.insert(arguments.end(), c.races.begin(), c.races.end());
    const auto run = runHost(arguments, folder);
    ASSERT_TRUE(run.exitedWith(host::kExitPlayed)) << run.err;
    EXPECT_EQ(run.out.find("[0]"), std::string::npos) << "--quiet prints only the result";
    const std::string log = readFile(out + "/log.txt");
    const std::string listing = std::string("[0] The following players are in this replay:\n[0] ") + c.first +
                                "\n[0] " + c.second + "\n";
    // The log must open with the exact three-line listing; everything after it is checked line by
    // line.
    ASSERT_EQ(log.substr(0, listing.size()), listing);
    // Whatever the computers build, the bot only sends its replay lines about it.
    std::istringstream rest(log.substr(listing.size()));
    // A log with nothing after the listing passes this loop with no lines checked.
    for (std::string line; std::getline(rest, line);) EXPECT_TRUE(isReplayLine(line)) << line;

    const host::JsonValue summary = host::readJsonFile(out + "/summary.json");
    EXPECT_TRUE(summary.at("replay").asBool());
    EXPECT_EQ(summary.at("secondOpponent").at("race").asString(), c.secondRace);
    // Only the third case passes --strength, and it is the only one with more than two race words,
    // so the size picks it out.
    EXPECT_EQ(summary.at("opponent").at("strength").asString(), c.races.size() > 2 ? "easy" : "hard");
    const auto& players = summary.at("players").asArray();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].at("role").asString(), "computer");
    EXPECT_EQ(players[1].at("role").asString(), "computer");
    // Names must differ even for one race twice, as "Protoss Computer" and "Protoss Computer 2".
    EXPECT_NE(players[0].at("name").asString(), players[1].at("name").asString());
  }
}

TEST(PlayOutputs, AnExceptionOutOfTheBotIsReportedWithItsFrame) {
  TempFolder folder("play-throw");
  const auto run = runHost({"play", "--map", kMap, "--race", "terran", "--frames", "30", "--module",
                            BRIVANE_TEST_TROUBLEMAKER, "--out", folder / "match", "--say", "7:throw"},
                           folder);
  // A throw ends the run with its own exit status, not kExitPlayed.
  EXPECT_TRUE(run.exitedWith(host::kExitModuleThrew));
  // The frame in the message is the 7 from the "7:throw" entry passed with --say.
  EXPECT_NE(run.err.find("the bot threw an exception at frame 7: asked to throw"), std::string::npos) << run.err;
}

}  // namespace
