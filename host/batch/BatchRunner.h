#pragma once
// Runs the matches of a batch, one `brivane-host play` process each, several at a time. A match
// that crashes or hangs costs only itself: its process (group) is recorded and cleared away.
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/batch/MatchRecord.h"

namespace host {

struct BatchSettings {
  std::string program;                  // brivane-host
  std::vector<std::string> passedOn;    // options every match gets (--frames, --module)
  int parallel = 1;                     // matches at a time
  double timeoutSeconds = 1800;         // a match running longer is killed and recorded as a timeout
};

struct BatchProgress {
  int done = 0;
  int running = 0;
  int total = 0;
};

// The play command line of one match (after the program's name).
std::vector<std::string> playArguments(const MatchJob& job, const BatchSettings& settings);

struct BatchListener {
  // After each match, with its record.
  std::function<void(const MatchRecord&, const BatchProgress&)> finished;
  // About once a second while matches run, so that a display can show time passing.
  std::function<void(const BatchProgress&)> tick;
};

// Runs every job, telling `listener`; `stop` (set by a signal handler) kills the running matches
// and ends the run early. Returns one entry per job, in the jobs' order; matches not run to their
// end are empty.
std::vector<std::optional<MatchRecord>> runBatch(const std::vector<MatchJob>& jobs, const BatchSettings& settings,
                                                 const BatchListener& listener, const volatile std::sig_atomic_t& stop);

}  // namespace host
