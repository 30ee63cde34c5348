/*
 * Runs the brivane-host program as a separate process and checks what it prints and how it exits.
 * One test feeds it a table of faulty command lines, one asks each command for its help, and one
 * compares analyzing a map by name with analyzing it by path. Each case gets a fresh TempFolder
 * holding fixture files, and withFolder swaps the "@DIR" placeholder for that folder's path before
 * runHost starts the program. Error text is checked on stderr and help text on stdout, and both
 * are matched as substrings or prefixes rather than whole outputs.
 */
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "host/match/ExitStatus.h"

namespace {

using testing_support::ProgramRun;
using testing_support::runHost;
using testing_support::TempFolder;

// The map file's stem, 'python', is the same name the analyze test looks up by name and the one
// the duplicate-map batch case expects in its message.
const std::string kMap = std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap";

// One faulty command line, the exit code it must produce, and a fragment that stderr must contain
// somewhere, found with find and not compared whole.
struct BadInputCase {
  const char* name;
  std::vector<std::string> arguments;  // "@DIR" stands for the test's folder
  int exitCode;
  const char* messagePart;
};

// Takes the arguments by value and rewrites only the first "@DIR" in each one, 4 being that
// placeholder's length; for a folder at /tmp/cli-x, "@DIR/out" becomes "/tmp/cli-x/out", and
// arguments without the placeholder pass through unchanged.
std::vector<std::string> withFolder(std::vector<std::string> arguments, const TempFolder& folder) {
  for (std::string& argument : arguments)
    if (const auto at = argument.find("@DIR"); at != std::string::npos)
      argument.replace(at, 4, folder.path().string());
  return arguments;
}

TEST(CommandLine, BadInputGetsAClearMessageAndAFailingExit) {
  using host::kExitBadInput;
  using host::kExitUsage;
  // Most refusals that can be decided from the arguments alone expect kExitUsage; the play and
  // analyze cases that get as far as a broken map, a library or the output folder expect
  // kExitBadInput, while batch reports a missing library as a usage error. The frame bounds are
  // inclusive from 0, so --frames 100 makes 99 the last frame allowed for --say and --picture-at,
  // and 99999999999 gets the same refusal as text that is not a number.
  const BadInputCase cases[] = {
      {"no command", {}, kExitUsage, "usage: brivane-host COMMAND"},
      {"unknown command", {"fly"}, kExitUsage, "unknown command 'fly'"},
      {"unknown option", {"play", "--colour", "red"}, kExitUsage, "unknown option --colour"},
      {"option without its value", {"play", "--seed"}, kExitUsage, "--seed needs a value"},
      {"option twice", {"play", "--seed", "1", "--seed", "2"}, kExitUsage, "--seed given twice"},
      {"stray argument", {"play", "duel"}, kExitUsage, "unexpected argument 'duel'"},
      {"missing map file", {"play", "--map", "@DIR/nowhere.bwmap"}, kExitUsage, "no map file"},
      {"unknown map name", {"play", "--map", "atlantis"}, kExitUsage, "no map 'atlantis'"},
      {"broken map", {"play", "--map", "@DIR/broken.bwmap", "--out", "@DIR/out"}, kExitBadInput, "broken.bwmap"},
      {"library without newAIModule", {"play", "--map", kMap, "--module", BRIVANE_TEST_NOFACTORY, "--out", "@DIR/out"},
       kExitBadInput, "has no function newAIModule"},
      {"missing library", {"play", "--map", kMap, "--module", "@DIR/nothing.so", "--out", "@DIR/out"}, kExitBadInput,
       "cannot load the module"},
      {"seed not a number", {"play", "--seed", "abc"}, kExitUsage, "--seed wants a whole number"},
      {"negative seed", {"play", "--seed", "-4"}, kExitUsage, "--seed wants a whole number"},
      {"no frames", {"play", "--frames", "0"}, kExitUsage, "--frames wants a whole number from 1"},
      {"too many frames", {"play", "--frames", "99999999999"}, kExitUsage, "--frames wants a whole number"},
      {"frames with a tail", {"play", "--frames", "100x"}, kExitUsage, "--frames wants a whole number"},
      {"unknown race", {"play", "--race", "elves"}, kExitUsage, "--race wants zerg, terran or protoss"},
      {"unknown strength", {"play", "--strength", "medium"}, kExitUsage, "--strength wants easy or hard, not 'medium'"},
      {"second race outside a replay", {"play", "--race2", "zerg"}, kExitUsage, "--race2 is for a --replay only"},
      {"unknown second race", {"play", "--replay", "--race2", "elves"}, kExitUsage,
       "--race2 wants zerg, terran or protoss"},
      {"say without a frame", {"play", "--say", "hello"}, kExitUsage, "--say wants FRAME:TEXT"},
      {"save with a bad frame", {"play", "--save", "x1:name"}, kExitUsage, "--save wants a frame number"},
      {"say after the last frame", {"play", "--frames", "100", "--say", "100:late"}, kExitUsage,
       "--say at frame 100 comes after the last frame, 99"},
      {"picture after the last frame", {"play", "--frames", "100", "--picture-at", "100"}, kExitUsage,
       "--picture-at wants a whole number from 0 to 99"},
      {"output folder is a file", {"play", "--map", kMap, "--module", BRIVANE_TEST_TROUBLEMAKER, "--out", "@DIR/file"},
       kExitBadInput, "cannot create the output folder"},
      {"batch: no jobs", {"batch", "--jobs", "0"}, kExitUsage, "--jobs wants a whole number from 1"},
      {"batch: seeds not a number", {"batch", "--seeds", "many"}, kExitUsage, "--seeds wants a whole number"},
      {"batch: seeds backwards", {"batch", "--seeds", "9-2"}, kExitUsage, "--seeds wants a whole number from 9"},
      {"batch: empty race", {"batch", "--races", "zerg,,terran"}, kExitUsage, "--races has an empty item"},
      {"batch: unknown race", {"batch", "--races", "zerg,elves"}, kExitUsage, "not 'elves'"},
      {"batch: unknown strength", {"batch", "--strengths", "easy,brutal"}, kExitUsage,
       "--strengths wants easy or hard, not 'brutal'"},
      {"batch: missing map", {"batch", "--maps", "@DIR/nowhere.bwmap"}, kExitUsage, "no map file"},
      {"batch: folder without maps", {"batch", "--maps", "@DIR/empty"}, kExitUsage, "no .bwmap file in"},
      {"batch: broken map", {"batch", "--maps", "@DIR/broken.bwmap"}, kExitBadInput, "broken.bwmap"},
      {"batch: one map twice", {"batch", "--maps", kMap + "," + kMap}, kExitUsage, "names the map 'python' twice"},
      {"batch: missing library", {"batch", "--maps", kMap, "--module", "@DIR/nothing.so"}, kExitUsage,
       "no module library"},
      {"batch: no timeout", {"batch", "--timeout", "0"}, kExitUsage, "--timeout wants a whole number from 1"},
      {"analyze: no map", {"analyze"}, kExitUsage, "analyze needs a map"},
      {"analyze: broken map", {"analyze", "@DIR/broken.bwmap"}, kExitBadInput, "broken.bwmap"},
      {"analyze: unknown map name", {"analyze", "atlantis"}, kExitUsage, "no map 'atlantis'"},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for every case gives each run the same fixtures and keeps one case's output
    // folder from reaching the next.
    TempFolder folder("cli");
    // A short map file that the broken-map cases expect to be refused, with its file name in the
    // message.
    testing_support::writeFile(folder / "broken.bwmap", "bwmap 1\ntitle Broken\nsize 4 4\nheight\n0000\n");
    // A plain file, so that "--out @DIR/file" names a path that cannot become a folder.
    testing_support::writeFile(folder / "file", "not a folder");
    // A folder that exists but holds no .bwmap file, for the batch case that scans a folder for
    // maps.
    std::filesystem::create_directories(folder.path() / "empty");
    const ProgramRun run = runHost(withFolder(c.arguments, folder), folder, 60);
    // On a failure the message shows whether the process ended by a signal, which exitedWith alone
    // would not tell.
    EXPECT_TRUE(run.exitedWith(c.exitCode)) << "signalled " << run.exit.signalled << " code " << run.exit.code;
    EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
    // rfind with position 0 is a prefix test: every error after a command must start with the
    // program's name; the empty command line is left out, since its expected message is the usage
    // line.
    if (!c.arguments.empty()) {
      EXPECT_EQ(run.err.rfind("brivane-host", 0), 0u) << run.err;
    }
    // No faulty command line may get as far as playing a match.
    EXPECT_EQ(run.err.find("Match over"), std::string::npos);
  }
}

// Each way of asking for help must exit with 0, start stdout with that command's usage line, name
// every listed option or output file, and write nothing to stderr.
TEST(CommandLine, EveryCommandExplainsItself) {
  struct HelpCase {
    std::vector<std::string> arguments;
    const char* usage;
    std::vector<const char*> mentions;
  };
  const HelpCase cases[] = {
      {{"--help"}, "usage: brivane-host COMMAND", {"play", "batch", "analyze"}},
      {{"help"}, "usage: brivane-host COMMAND", {"play", "batch", "analyze"}},
      {{"analyze", "--help"}, "usage: brivane-host analyze", {"--json", "--png"}},
      {{"play", "--help"},
       "usage: brivane-host play",
       {"--map", "--race", "--strength", "--seed", "--frames", "--module", "--say", "--save", "--replay", "--race2",
        "--out", "--picture-at", "--quiet", "log.txt", "summary.json", "timing.json", ".png"}},
      {{"batch", "--help"},
       "usage: brivane-host batch",
       {"--maps", "--races", "--strengths", "--seeds", "--frames", "--jobs", "--timeout", "--module", "--out", "--csv",
        "--json",
        "crash", "timeout"}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    TempFolder folder("help");
    const ProgramRun run = runHost(c.arguments, folder, 60);
    EXPECT_TRUE(run.exitedWith(0));
    EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << run.out;
    for (const char* mention : c.mentions) EXPECT_NE(run.out.find(mention), std::string::npos) << mention;
    EXPECT_EQ(run.err, "");
  }
}

// The same map reached through its bare name and through its full path must give the same report.
TEST(CommandLine, AnalyzeFindsAMapByItsName) {
  TempFolder folder("analyze");
  const ProgramRun byName = runHost({"analyze", "python"}, folder, 60);
  const ProgramRun byPath = runHost({"analyze", kMap}, folder, 60);
  EXPECT_TRUE(byName.exitedWith(0)) << byName.err;
  EXPECT_NE(byName.out.find("base locations"), std::string::npos) << byName.out;
  // The same analysis, whichever way the map was named (the time it took aside).
  EXPECT_EQ(byName.out.substr(0, byName.out.find(" in ")), byPath.out.substr(0, byPath.out.find(" in ")));
}

}  // namespace
