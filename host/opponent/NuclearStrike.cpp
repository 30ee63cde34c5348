/*
 * Drives one Ghost through a strike cycle, advancing one step per update. It waits until a missile
 * is ready, then borrows a Ghost by adding its id to ctx.detached, moves it to within sight range
 * of a target and orders the strike. After an accepted strike it holds for kHoldFrames and then
 * hands the Ghost back. armed() latches readiness so that a Ghost is only taken once a missile
 * exists, and release() is the only place the Ghost's id leaves ctx.detached.
 */
#include "host/opponent/NuclearStrike.h"

namespace host::opponent {
namespace {

constexpr int kHoldFrames = 24 * 16;  // the Ghost keeps still this long after calling the strike
constexpr int kRetryFrames = 240;
// Taken off the Ghost's sight range so that the target lies a little inside sight rather than at
// its edge.
constexpr int kSightMargin = 32;

}  // namespace

// Once armed_ is set it stays true until a strike is accepted, so later passes skip the silo scan.
bool NuclearStrike::armed(Context& ctx) {
  if (armed_) return true;
  for (const HostUnit* building : ctx.own.buildings) {
    if (building->getType() != BWAPI::UnitTypes::Terran_Nuclear_Silo || !building->isCompleted()) continue;
    const auto& queue = building->trainingQueue();
    const bool training = !queue.empty() && queue.front() == BWAPI::UnitTypes::Terran_Nuclear_Missile;
    if (training) sawMissileTraining_ = true;
    // The missile is ready when its training is over (or when the host shows one of ours).
    if (!training && (sawMissileTraining_ || ctx.own.count(BWAPI::UnitTypes::Terran_Nuclear_Missile) > 0)) {
      armed_ = true;
      sawMissileTraining_ = false;
    }
  }
  return armed_;
}

void NuclearStrike::release(Context& ctx) {
  if (ghost_ != nullptr) ctx.detached.erase(ghost_->getID());
  ghost_ = nullptr;
}

void NuclearStrike::update(Context& ctx) {
  if (!ctx.plan.nuclearStrike) return;
  // Dropping a dead Ghost lets the search below pick a fresh one on this same pass.
  if (ghost_ != nullptr && !ghost_->alive()) release(ctx);
  if (calledAt_ >= 0) {
    // Nothing else runs during the hold, so the Ghost gets no new orders while the missile falls.
    if (ctx.frame() - calledAt_ < kHoldFrames) return;
    calledAt_ = -1;
    release(ctx);
  }
  if (!armed(ctx)) return;
  if (ghost_ == nullptr) {
    for (HostUnit* unit : ctx.own.army) {
      // Ghosts already detached by other parts are left alone.
      if (unit->getType() != BWAPI::UnitTypes::Terran_Ghost || ctx.detached.count(unit->getID()) > 0) continue;
      ghost_ = unit;
      ctx.detached.insert(unit->getID());
      break;
    }
    if (ghost_ == nullptr) return;
  }
  BWAPI::Position target = BWAPI::Positions::None;
  if (const SeenBuilding* seen = ctx.enemy.nearestBuilding(ghost_->getPosition())) target = seen->position;
  else target = ctx.enemy.enemyStart();
  if (target == BWAPI::Positions::None) return;
  const int reach = ghost_->getType().sightRange() - kSightMargin;
  if (ghost_->getDistance(target) > reach) {
    // The move is only re-issued when the target changed or the Ghost stopped, so orders are not
    // repeated every pass.
    if (ghost_->orderPosition() != target || ghost_->activity() == Activity::Idle)
      ctx.issue(*ghost_, {.kind = OrderKind::Move, .position = target});
    return;
  }
  // Refused strikes are retried at most once per 240 frames.
  if (lastAttempt_ >= 0 && ctx.frame() - lastAttempt_ < kRetryFrames) return;
  lastAttempt_ = ctx.frame();
  ++attempts_;
  // On refusal armed_ stays true and the Ghost holds where it stands until the retry.
  if (ctx.issue(*ghost_, {.kind = OrderKind::UseTechAtPosition, .position = target, .tech = BWAPI::TechTypes::Nuclear_Strike})) {
    ++calls_;
    armed_ = false;
    calledAt_ = ctx.frame();
  } else {
    ctx.issue(*ghost_, {.kind = OrderKind::HoldPosition});
  }
}

}  // namespace host::opponent
