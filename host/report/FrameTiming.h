#pragma once
// The module's time per frame against the tournament limits. A bot loses a tournament game when
// 320 or more frames take over 55 ms, 10 or more frames take over 1 s, or any frame takes over 10 s.
#include <string>
#include <vector>

namespace host {

inline constexpr double kSlowFrameMs = 55.0;
inline constexpr double kVerySlowFrameMs = 1'000.0;
inline constexpr double kStalledFrameMs = 10'000.0;
inline constexpr int kSlowFramesAllowed = 319;      // 320 over 55 ms lose
inline constexpr int kVerySlowFramesAllowed = 9;    // 10 over 1 s lose
inline constexpr int kStalledFramesAllowed = 0;     // 1 over 10 s loses

struct TimingSummary {
  int frames = 0;
  double meanMs = 0;
  double p99Ms = 0;  // nearest rank: the smallest time that at least 99% of frames stay within
  double maxMs = 0;
  int slowestFrame = -1;  // the frame of maxMs (the first, if several)
  int over55ms = 0;
  int over1s = 0;
  int over10s = 0;
  bool tournamentLoss = false;
  std::string verdict;  // "pass", or which limit the bot broke
};

TimingSummary summarizeTiming(const std::vector<double>& secondsPerFrame);

}  // namespace host
