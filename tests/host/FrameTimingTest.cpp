/*
 * Tests summarizeTiming, which takes each frame's duration in seconds and returns counts of frames
 * over 55 ms, 1 s and 10 s, the mean, the 99th percentile, the maximum, the index of the slowest
 * frame and a tournament verdict. One table sits at the edge of each limit, and a second test
 * checks the statistics and empty input.
 */
#include <gtest/gtest.h>

#include "host/report/FrameTiming.h"

namespace {

// Frames of given lengths in milliseconds, the rest at 1 ms.
std::vector<double> frames(int total, std::vector<std::pair<double, int>> slow) {
  // Slow frames come first, in the order given, followed by 1 ms frames up to the total. Nothing
  // is trimmed if the slow counts alone exceed the total.
  std::vector<double> seconds;
  for (const auto& [ms, count] : slow)
    for (int i = 0; i < count; ++i) seconds.push_back(ms / 1000.0);
  while (static_cast<int>(seconds.size()) < total) seconds.push_back(0.001);
  return seconds;
}

struct VerdictCase {
  const char* name;
  std::vector<std::pair<double, int>> slow;
  int over55, over1s, over10s;
  bool loses;
};

// Each limit is strict, so exactly 55 ms or exactly 10 s does not count. A loss comes at 320
// frames over 55 ms, 10 over 1 s, or one over 10 s. A frame over 1 s also counts as over 55 ms.
TEST(FrameTiming, TournamentVerdictAtEachLimit) {
  const VerdictCase cases[] = {
      {"all quick", {}, 0, 0, 0, false},
      {"exactly 55 ms is not over", {{55.0, 400}}, 0, 0, 0, false},
      {"319 slow frames pass", {{56.0, 319}}, 319, 0, 0, false},
      {"320 slow frames lose", {{56.0, 320}}, 320, 0, 0, true},
      {"9 frames over 1 s pass", {{1500.0, 9}}, 9, 9, 0, false},
      {"10 frames over 1 s lose", {{1500.0, 10}}, 10, 10, 0, true},
      {"one frame over 10 s loses", {{10'001.0, 1}}, 1, 1, 1, true},
      {"exactly 10 s is not over", {{10'000.0, 1}}, 1, 1, 0, false},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    const host::TimingSummary timing = host::summarizeTiming(frames(1000, c.slow));
    EXPECT_EQ(timing.frames, 1000);
    EXPECT_EQ(timing.over55ms, c.over55);
    EXPECT_EQ(timing.over1s, c.over1s);
    EXPECT_EQ(timing.over10s, c.over10s);
    EXPECT_EQ(timing.tournamentLoss, c.loses);
    // The verdict text must be "pass" exactly when there is no loss.
    EXPECT_EQ(timing.verdict == "pass", !c.loses) << timing.verdict;
  }
}

TEST(FrameTiming, MeanPercentileAndSlowestFrame) {
  // 100 frames of 1..100 ms: the 99th percentile by nearest rank is the 99th smallest.
  std::vector<double> seconds;
  // Pushed in descending order, so the slowest frame, 100 ms, has index 0.
  for (int i = 100; i >= 1; --i) seconds.push_back(i / 1000.0);
  const host::TimingSummary timing = host::summarizeTiming(seconds);
  // Mean is (1 + ... + 100) / 100 = 50.5. The frames of 56..100 ms are over 55 ms, which makes 45.
  EXPECT_NEAR(timing.meanMs, 50.5, 1e-9);
  EXPECT_NEAR(timing.p99Ms, 99.0, 1e-9);
  EXPECT_NEAR(timing.maxMs, 100.0, 1e-9);
  EXPECT_EQ(timing.slowestFrame, 0);
  EXPECT_EQ(timing.over55ms, 45);

  // With no frames there are zero frames, no loss, and -1 as the slowest-frame index.
  const host::TimingSummary none = host::summarizeTiming({});
  EXPECT_EQ(none.frames, 0);
  EXPECT_FALSE(none.tournamentLoss);
  EXPECT_EQ(none.slowestFrame, -1);
}

}  // namespace
