/*
 * Counts wins, losses, draws and failures and prints progress to a FILE stream. Output is either
 * one bar rewritten in place with a carriage return, or one plain line per finished match. start
 * resets the clock that the elapsed time counts from, update counts each finished record, refresh
 * redraws the bar, and finish ends its line.
 */
#include "host/batch/ProgressBar.h"

namespace host {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

void ProgressBar::start(int total) {
  started_ = std::chrono::steady_clock::now();
  std::fprintf(out_, "batch: %d matches\n", total);
  std::fflush(out_);
}

void ProgressBar::update(const MatchRecord& finished, const BatchProgress& progress) {
  switch (finished.status) {
    case MatchStatus::Win: ++wins_; break;
    case MatchStatus::Loss: ++losses_; break;
    case MatchStatus::Draw: ++draws_; break;
    // Timeout, crash and error all land here, so failures_ counts exactly the records for which
    // "failed" below is true.
    default: ++failures_; break;
  }
  const bool failed = finished.status == MatchStatus::Crash || finished.status == MatchStatus::Timeout ||
                      finished.status == MatchStatus::Error;
  if (!redraw_ || failed) {
    // On a terminal only the failures get a line of their own, above the bar.
    if (redraw_) std::fputs("\r\033[K", out_);
    std::fprintf(out_, "[%d/%d] %s %s %s seed %d: %s%s%s (%.1f s)\n", progress.done, progress.total,
                 finished.job.mapName.c_str(), finished.job.race.c_str(), finished.job.strength.c_str(),
                 finished.job.seed,
                 matchStatusName(finished.status), finished.detail.empty() ? "" : ", ", finished.detail.c_str(),
                 finished.seconds);
    std::fflush(out_);
    if (!redraw_) return;
  }
  refresh(progress);
}

void ProgressBar::refresh(const BatchProgress& progress) {
  if (!redraw_) return;
  // Integer division truncates: 7 of 20 done gives 7*30/20 = 10 '#' and 20 '.'. An empty batch
  // shows a full bar.
  const int filled = progress.total == 0 ? kBarWidth : progress.done * kBarWidth / progress.total;
  const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                          std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_).count();
  std::fprintf(out_, "\r[%s] %d/%d  win %d  loss %d  draw %d  crash/timeout/error %d  running %d  %lldm%02llds\033[K",
               bar.c_str(), progress.done, progress.total, wins_, losses_, draws_, failures_, progress.running,
               static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
  std::fflush(out_);
  // Recorded so that finish adds a newline only if a bar was actually printed.
  drawn_ = true;
}

void ProgressBar::finish() {
  if (redraw_ && drawn_) std::fputc('\n', out_);
  std::fflush(out_);
}

}  // namespace host
