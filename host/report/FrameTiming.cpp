/*
 * Turns per-frame seconds into a TimingSummary. One pass converts to milliseconds and collects the
 * maximum with its frame, the total and the counts over each limit. A sort then gives the 99th
 * percentile. Last, each count is checked against its allowance to build the verdict.
 */
#include "host/report/FrameTiming.h"

#include <algorithm>
#include <cmath>

namespace host {

TimingSummary summarizeTiming(const std::vector<double>& secondsPerFrame) {
  TimingSummary summary;
  summary.frames = static_cast<int>(secondsPerFrame.size());
  // No frames: a pass with zero times and slowestFrame -1.
  if (secondsPerFrame.empty()) {
    summary.verdict = "pass";
    return summary;
  }
  std::vector<double> ms;
  ms.reserve(secondsPerFrame.size());
  double total = 0;
  for (const double seconds : secondsPerFrame) {
    // The strict > keeps the first of equal maxima.
    if (ms.empty() || seconds * 1000.0 > summary.maxMs) {
      summary.maxMs = seconds * 1000.0;
      summary.slowestFrame = static_cast<int>(ms.size());
    }
    ms.push_back(seconds * 1000.0);
    total += ms.back();
    if (ms.back() > kSlowFrameMs) ++summary.over55ms;
    if (ms.back() > kVerySlowFrameMs) ++summary.over1s;
    if (ms.back() > kStalledFrameMs) ++summary.over10s;
  }
  summary.meanMs = total / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  // 200 frames: ceil(198) = 198, the 198th smallest, ms[197]. One frame: rank 1, ms[0].
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size())));
  summary.p99Ms = ms[std::max<std::size_t>(rank, 1) - 1];

  std::string broken;
  auto check = [&](int count, int allowed, const char* what) {
    if (count <= allowed) return;
    if (!broken.empty()) broken += "; ";
    // 320 frames over 55 ms reads "320 frames over 55 ms (320 lose)".
    broken += std::to_string(count) + " frames over " + what + " (" + std::to_string(allowed + 1) + " lose)";
  };
  check(summary.over55ms, kSlowFramesAllowed, "55 ms");
  check(summary.over1s, kVerySlowFramesAllowed, "1 s");
  check(summary.over10s, kStalledFramesAllowed, "10 s");
  summary.tournamentLoss = !broken.empty();
  summary.verdict = broken.empty() ? "pass" : "loses the game: " + broken;
  return summary;
}

}  // namespace host
