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

std::pair<HostPlayer*, HostPlayer*> contenders(const World& world) {
  HostPlayer* found[2] = {nullptr, nullptr};
  int count = 0;
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    if (player->isNeutral() || count == 2) continue;
    found[count++] = player;
  }
  return {found[0], found[1]};
}

Match::Match(World& world, BWAPI::AIModule& module, MatchSchedule schedule, std::vector<OpponentSeat> opponents)
    : world_(world), module_(module), schedule_(std::move(schedule)), opponents_(std::move(opponents)) {}

void Match::deliverPending(int frame) {
  for (const TimedText& typed : schedule_.typed)
    if (typed.frame == frame) world_.queueEvent({.kind = EventKind::SendText, .text = typed.text});
  for (const TimedText& save : schedule_.saves)
    if (save.frame == frame) world_.queueEvent({.kind = EventKind::SaveGame, .text = save.text});
  for (const Event& event : world_.takeEvents()) deliverEvent(event, module_);
}

bool Match::letGiveUps() {
  bool anyLeft = false;
  for (const OpponentSeat& seat : opponents_) {
    if (seat.player == nullptr || seat.player->hasLeft() || !seat.opponent->hasGivenUp()) continue;
    // As a player does: a word to the others, then out of the game.
    world_.queueEvent({.kind = EventKind::ReceiveText, .player = seat.player, .text = kGiveUpText});
    world_.queueEvent({.kind = EventKind::PlayerLeft, .player = seat.player});
    seat.player->setLeft(true);
    anyLeft = true;
  }
  return anyLeft;
}

bool Match::isOver() const {
  const auto [first, second] = contenders(world_);
  for (const HostPlayer* player : {first, second})
    if (player != nullptr && (player->hasLeft() || !hasBuildings(*player))) return true;
  return false;
}

MatchResult Match::run(const std::function<void(int frame)>& afterFrame) {
  MatchResult result;
  const int baselineThreads = processThreadCount();
  bool warnedAboutThreads = false;
  auto waitForModule = [&] {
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
    auto started = Clock::now();
    if (frame == 0) module_.onStart();
    deliverPending(frame);
    module_.onFrame();
    double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    waitForModule();
    for (const OpponentSeat& seat : opponents_)
      if (seat.player == nullptr || !seat.player->hasLeft()) seat.opponent->onFrame(world_);
    if (letGiveUps()) {
      // The module hears the farewell in the frame it was said, before the match ends.
      started = Clock::now();
      for (const Event& event : world_.takeEvents()) deliverEvent(event, module_);
      seconds += std::chrono::duration<double>(Clock::now() - started).count();
      waitForModule();
    }
    result.moduleSecondsPerFrame.push_back(seconds);
    if (afterFrame) afterFrame(frame);
    result.frames = frame + 1;
    if (isOver()) break;
    if (frame + 1 < schedule_.frameLimit) world_.step();
  }
  const auto [first, second] = contenders(world_);
  if (first != nullptr && second != nullptr) result.outcome = decideOutcome(*first, *second, false);
  const HostPlayer* viewer = world_.viewer();
  module_.onEnd(viewer != nullptr && !result.outcome.winner.empty() && result.outcome.winner == viewer->getName());
  waitForModule();
  return result;
}

}  // namespace host
