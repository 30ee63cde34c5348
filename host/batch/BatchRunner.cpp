/*
 * Runs a batch of matches as child processes of settings.program, each given a play command, with
 * at most settings.parallel running at once. runBatch starts jobs in order and polls every child
 * each pass. A child that overruns the timeout has its group killed. Each exit becomes a
 * MatchRecord through classifyMatch, stored at its job's index. The listener hears of every
 * finished match and gets a progress tick about once a second; a nonzero stop flag ends the loop
 * early.
 */
#include "host/batch/BatchRunner.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "host/report/MatchOutputs.h"

namespace host {
namespace {

// How often the runner looks at its children; a match takes far longer than this.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kTickInterval = std::chrono::seconds(1);

struct Running {
  std::size_t index;
  std::unique_ptr<ChildProcess> process;
};

std::unique_ptr<ChildProcess> startMatch(const MatchJob& job, const BatchSettings& settings) {
  const std::filesystem::path folder(job.folder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The exception leaves runBatch, since nothing here catches it.
  if (error) throw ChildProcessError("cannot create " + job.folder + ": " + error.message());
  // A result left from an earlier batch must not pass for this match's.
  std::filesystem::remove(folder / kSummaryFile, error);
  std::filesystem::remove(folder / kTimingFile, error);
  return std::make_unique<ChildProcess>(settings.program, playArguments(job, settings),
                                        (folder / kChildStdoutFile).string(), (folder / kChildStderrFile).string());
}

}  // namespace

// The job's own options come first; settings.passedOn is appended after them unchanged.
std::vector<std::string> playArguments(const MatchJob& job, const BatchSettings& settings) {
  std::vector<std::string> arguments{"play", "--map", job.mapPath, "--race", job.race, "--strength", job.strength,
                                     "--seed", std::to_string(job.seed), "--out", job.folder, "--quiet"};
  arguments.insert(arguments.end(), settings.passedOn.begin(), settings.passedOn.end());
  return arguments;
}

std::vector<std::optional<MatchRecord>> runBatch(const std::vector<MatchJob>& jobs, const BatchSettings& settings,
                                                 const BatchListener& listener, const volatile std::sig_atomic_t& stop) {
  std::vector<std::optional<MatchRecord>> records(jobs.size());
  std::vector<Running> running;
  BatchProgress progress{0, 0, static_cast<int>(jobs.size())};
  std::size_t next = 0;
  auto nextTick = std::chrono::steady_clock::now() + kTickInterval;
  while (stop == 0 && (next < jobs.size() || !running.empty())) {
    // Free slots are refilled at the top of each pass, so a slot freed below is reused after the
    // sleep.
    while (next < jobs.size() && static_cast<int>(running.size()) < settings.parallel) {
      running.push_back({next, startMatch(jobs[next], settings)});
      ++next;
    }
    for (auto it = running.begin(); it != running.end();) {
      ChildProcess& process = *it->process;
      std::optional<ChildExit> exit = process.poll();
      // Only a child that has not exited can be over time; killGroup's exit then stands in for the
      // poll result, and classifyMatch is told it was killed.
      const bool overTime = !exit && process.elapsedSeconds() > settings.timeoutSeconds;
      if (overTime) exit = process.killGroup();
      if (!exit) {
        ++it;
        continue;
      }
      MatchRecord record =
          classifyMatch(jobs[it->index], *exit, overTime, process.elapsedSeconds(), settings.timeoutSeconds);
      // Indexing by job keeps records in job order whatever order matches finish in.
      records[it->index] = record;
      it = running.erase(it);
      ++progress.done;
      progress.running = static_cast<int>(running.size());
      if (listener.finished) listener.finished(record, progress);
    }
    if (listener.tick && std::chrono::steady_clock::now() >= nextTick) {
      progress.running = static_cast<int>(running.size());
      listener.tick(progress);
      // Measured from now rather than from the last tick, so ticks stay at least a second apart.
      nextTick = std::chrono::steady_clock::now() + kTickInterval;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  // Interrupted: the destructors kill what still runs, group and all.
  running.clear();
  // Jobs never started or cut short by stop keep an empty record.
  return records;
}

}  // namespace host
