#include "host/opponent/Opponent.h"

namespace host::opponent {
namespace {

// Every part acts on a multiple of this, each at its own offset within its period.
constexpr int kTick = 4;
constexpr int kLookPeriod = 16;     // the enemy memory
constexpr int kArmyPeriod = 24;     // defence at offset 4, army at 8, scouting at 12, lookouts and the nuke at 16
constexpr int kSpellPeriod = 12;
constexpr int kVerdictPeriod = 96;  // whether the game is lost

}  // namespace

Opponent::Opponent(HostPlayer& player, OpponentStrength strength, std::uint32_t seed)
    : player_(player), strength_(strength), seed_(seed) {}

void Opponent::onFrame(World& world) {
  if (givenUp_ || player_.hasLeft()) return;
  const int frame = world.frame();
  if (frame % kTick != 0) return;
  if (!ctx_) {
    ctx_ = std::make_unique<Context>(world, player_, strength_, seed_);
    ctx_->map.emplace(world, player_);
  }
  Context& ctx = *ctx_;
  ctx.own.refresh(player_);
  if (frame % kLookPeriod == 0) ctx.enemy.update(world, player_, *ctx.map);
  const int period = ctx.plan.actPeriod;
  if (frame % period == 0) {
    economy_.update(ctx);
    buildOrder_.update(ctx, economy_.patches());
    production_.update(ctx, economy_.patches());
  }
  if (frame % kArmyPeriod == 4) defence_.update(ctx);
  if (frame % kArmyPeriod == 8) army_.update(ctx);
  if (frame % kArmyPeriod == 12) scouting_.update(ctx);
  if (frame % kArmyPeriod == 16) {
    lookouts_.update(ctx);
    nuke_.update(ctx);
  }
  if (frame % kSpellPeriod == 0) spells_.update(ctx);
  if (frame % kVerdictPeriod == 0 && frame > 0) givenUp_ = gameLost();
}

bool Opponent::gameLost() const {
  const OwnForces& own = ctx_->own;
  const BWAPI::UnitType depot = ctx_->race.depot;
  const bool noWorkers = own.count(ctx_->race.worker) == 0;
  const bool noArmy = own.army.empty();
  if (own.buildings.empty()) return noArmy || noWorkers;
  if (noWorkers && noArmy) return true;
  // No depot, no workers and too little money to matter: only a few buildings are left standing.
  int depots = 0;
  for (const HostUnit* b : own.buildings) depots += b->getType().isResourceDepot() ? 1 : 0;
  return depots == 0 && noWorkers && player_.minerals() < depot.mineralPrice() && own.armySupply < 8;
}

}  // namespace host::opponent
