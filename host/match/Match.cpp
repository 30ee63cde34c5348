/*
 * Drives one match frame by frame. Each frame clears drawings, starts the module on frame 0,
 * queues the schedule's typed texts and saves, delivers every pending world event, and calls
 * onFrame while timing those callbacks. It then waits for threads the module started, lets the
 * built-in opponents act on the shared world, runs the caller's hook and steps the world. After
 * the last frame the module gets onEnd(false) and one more thread wait.
 */
#include "host/match/Match.h"

#include <chrono>
#include <cstdio>

#include "host/match/EventDispatch.h"
#include "host/match/ThreadWatch.h"

namespace host {
namespace {

// A module thread that outlives this many seconds is reported and no longer waited for.
constexpr double kModuleThreadTimeoutSeconds = 120.0;

}  // namespace

Match::Match(World& world, BWAPI::AIModule& module, MatchSchedule schedule, std::vector<BuiltInOpponent*> opponents)
    : world_(world), module_(module), schedule_(std::move(schedule)), opponents_(std::move(opponents)) {}

// An entry whose frame is negative or at least frameLimit is never delivered. Entries for the same
// frame go out in schedule order, typed text before saves.
void Match::deliverPending(int frame) {
  for (const TimedText& typed : schedule_.typed)
    if (typed.frame == frame) world_.queueEvent({.kind = EventKind::SendText, .text = typed.text});
  for (const TimedText& save : schedule_.saves)
    if (save.frame == frame) world_.queueEvent({.kind = EventKind::SaveGame, .text = save.text});
  for (const Event& event : world_.takeEvents()) deliverEvent(event, module_);
}

MatchResult Match::run(const std::function<void(int frame)>& afterFrame) {
  MatchResult result;
  // Any thread counted above this number, taken before the module runs, is treated as one the
  // module started.
  const int baselineThreads = processThreadCount();
  bool warnedAboutThreads = false;
  auto waitForModule = [&] {
    // After one timeout is reported, later calls skip the wait, so a hung thread costs the timeout
    // once rather than every frame.
    if (warnedAboutThreads) return;
    if (!waitForThreadsToEnd(baselineThreads, kModuleThreadTimeoutSeconds)) {
      std::fprintf(stderr, "host: a thread of the module is still running after %.0f s; no longer waiting\n",
                   kModuleThreadTimeoutSeconds);
      result.moduleThreadTimedOut = true;
      warnedAboutThreads = true;
    }
  };

  using Clock = std::chrono::steady_clock;
  for (int frame = 0; frame < schedule_.frameLimit; ++frame) {
    world_.clearDrawings();
    const auto started = Clock::now();
    if (frame == 0) module_.onStart();
    deliverPending(frame);
    module_.onFrame();
    // The time covers onStart, event delivery and onFrame, but not the thread wait or the
    // opponents.
    result.moduleSecondsPerFrame.push_back(std::chrono::duration<double>(Clock::now() - started).count());
    waitForModule();
    for (BuiltInOpponent* opponent : opponents_) opponent->onFrame(world_);
    if (afterFrame) afterFrame(frame);
    result.frames = frame + 1;
    // The world is not stepped after the last frame, so onEnd sees the state the final onFrame
    // saw. For example, frameLimit 3 runs frames 0 to 2 with two steps and leaves frames at 3.
    if (frame + 1 < schedule_.frameLimit) world_.step();
  }
  module_.onEnd(false);
  waitForModule();
  return result;
}

}  // namespace host
