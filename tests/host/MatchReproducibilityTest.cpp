#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "host/match/ExitStatus.h"

namespace {

using testing_support::readFile;
using testing_support::runHost;
using testing_support::TempFolder;

// The same command twice gives the same log and summary, byte for byte (timing.json aside). The
// bot itself plays: its terrain analysis runs on a thread of its own, which the host waits for.
TEST(MatchReproducibility, SamePlayTwiceWritesIdenticalLogAndSummary) {
  struct Case {
    const char* map;
    const char* race;
    const char* seed;
  };
  const Case cases[] = {{"python", "zerg", "1"}, {"heartbreak-ridge", "protoss", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    TempFolder folder("repro");
    std::string logs[2], summaries[2];
    for (int run = 0; run < 2; ++run) {
      const std::string out = folder / ("run" + std::to_string(run));
      const auto result = runHost({"play", "--map", std::string(BRIVANE_SHARED_MAPS) + "/" + c.map + ".bwmap",
                                   "--race", c.race, "--seed", c.seed, "--frames", "300", "--out", out, "--say",
                                   "20:/show players", "--save", "30:repro", "--quiet"},
                                  folder);
      ASSERT_TRUE(result.exitedWith(host::kExitPlayed)) << result.err;
      logs[run] = readFile(out + "/log.txt");
      summaries[run] = readFile(out + "/summary.json");
    }
    EXPECT_FALSE(summaries[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(summaries[0], summaries[1]);
  }
}

}  // namespace
