/*
 * Keeps at most one worker scout plus a single Overlord send toward the nearest other start. Each
 * update first handles the Overlord once one exists, then an existing scout: a dead one is
 * forgotten, a live one is released once the enemy start is known, and otherwise it is re-aimed at
 * the next unexplored start whenever it arrives or stands idle. With no scout, a new worker is
 * sent at the plan's supply, but not within kResendFrames of the last send. The scout's ID stays
 * in ctx.busyWorkers while it scouts so other code leaves it alone.
 */
#include "host/opponent/Scouting.h"

namespace host::opponent {
namespace {

// A scout this close to its goal, 160 pixels, counts as arrived.
constexpr int kArrivalReach = 5 * 32;
// Frames before a lost scout may be replaced.
constexpr int kResendFrames = 1500;

}  // namespace

// The nearest other start not yet explored, by straight-line distance; None when all are explored
// or there are none. startExplored is indexed like otherStarts.
BWAPI::Position Scouting::nextStart(const Context& ctx, BWAPI::Position from) const {
  BWAPI::Position best = BWAPI::Positions::None;
  const auto& starts = ctx.map->otherStarts();
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (ctx.enemy.startExplored(i)) continue;
    if (best == BWAPI::Positions::None || from.getDistance(starts[i]) < from.getDistance(best)) best = starts[i];
  }
  return best;
}

void Scouting::release(Context& ctx) {
  if (scout_ != nullptr && scout_->alive()) {
    ctx.busyWorkers.erase(scout_->getID());
    ctx.issue(*scout_, {.kind = OrderKind::Stop});  // idle: the economy gives it work again
  }
  scout_ = nullptr;
}

void Scouting::update(Context& ctx) {
  if (!ctx.map) return;
  const bool found = ctx.enemy.enemyStart() != BWAPI::Positions::None;
  if (!overlordSent_ && !ctx.own.overlords.empty()) {
    // Set before the order, so the Overlord is sent at most once even if there is no goal.
    overlordSent_ = true;
    const BWAPI::Position goal = nextStart(ctx, ctx.homePosition());
    if (goal != BWAPI::Positions::None) ctx.issue(*ctx.own.overlords.front(), {.kind = OrderKind::Move, .position = goal});
  }
  if (scout_ != nullptr) {
    if (!scout_->alive()) {
      ctx.busyWorkers.erase(scout_->getID());
      scout_ = nullptr;
    } else if (found) {
      return release(ctx);
    } else {
      // An idle scout is re-aimed too, so one that stopped short is not left standing.
      if (scout_->getDistance(goal_) < kArrivalReach || scout_->activity() == Activity::Idle) {
        goal_ = nextStart(ctx, scout_->getPosition());
        if (goal_ == BWAPI::Positions::None) return release(ctx);
        ctx.issue(*scout_, {.kind = OrderKind::Move, .position = goal_});
      }
      return;
    }
  }
  // scoutAtSupply is on-screen supply, doubled to match supplyUsed: 9 becomes 18.
  if (found || ctx.me.supplyUsed() < ctx.plan.scoutAtSupply * 2) return;
  // sentAt_ of -1 means no scout was ever sent.
  if (sentAt_ >= 0 && ctx.frame() - sentAt_ < kResendFrames) return;
  goal_ = nextStart(ctx, ctx.homePosition());
  if (goal_ == BWAPI::Positions::None) return;
  for (HostUnit* worker : ctx.own.workers) {
    // Workers carrying cargo or already busy are passed over; only mineral walkers, miners and
    // idle workers are taken.
    if (ctx.busyWorkers.count(worker->getID()) > 0 || worker->carriedMinerals() > 0 || worker->carriedGas() > 0) continue;
    const Activity a = worker->activity();
    if (a != Activity::MoveToMinerals && a != Activity::MiningMinerals && a != Activity::Idle) continue;
    // A refused order moves on to the next worker.
    if (!ctx.issue(*worker, {.kind = OrderKind::Move, .position = goal_})) continue;
    scout_ = worker;
    sentAt_ = ctx.frame();
    ctx.busyWorkers.insert(worker->getID());
    return;
  }
}

}  // namespace host::opponent
