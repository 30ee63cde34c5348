#pragma once
// The batch's progress on standard error: on a terminal one bar redrawn in place, otherwise (a
// log file, CI) one line per finished match.
#include <chrono>
#include <cstdio>
#include <string>

#include "host/batch/BatchRunner.h"

namespace host {

class ProgressBar {
 public:
  ProgressBar(std::FILE* out, bool redrawInPlace) : out_(out), redraw_(redrawInPlace) {}

  void start(int total);
  void update(const MatchRecord& finished, const BatchProgress& progress);
  // Redraws the bar with the time so far (on a terminal; elsewhere nothing).
  void refresh(const BatchProgress& progress);
  // Ends the bar's line (on a terminal), so that what follows starts on a line of its own.
  void finish();

 private:
  std::FILE* out_;
  bool redraw_;
  int wins_ = 0, losses_ = 0, draws_ = 0, failures_ = 0;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace host
