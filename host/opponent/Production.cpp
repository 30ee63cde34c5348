/*
 * Decides what each producer trains on a pass: workers until a target drawn from mineral patches
 * and refineries, then army types by the plan's weighted shares. update splits by race: Zerg
 * spends larvae on drones or army and morphs Hydralisks near home into Lurkers, while other races
 * train workers at depots; every race then gets army units from its non-depot producers. After
 * each accepted order the player's count is bumped at once, so later choices in the same pass see
 * that unit as already made.
 */
#include "host/opponent/Production.h"

#include <algorithm>

#include "host/opponent/BuildOrder.h"
#include "host/rules/Activities.h"
#include "host/rules/Rules.h"

namespace host::opponent {
namespace {

// Workers added to the target for each refinery owned.
constexpr int kWorkersPerGas = 3;
// Above this many minerals, units that cost no gas may go past their limit.
constexpr int kRichMinerals = 1200;
constexpr int kLurkerReach = 20 * 32;  // Hydralisks this close to home may become Lurkers

// A producer takes an order only when finished, alive, not busy by the rules, and not the one the
// build order is holding.
bool ready(const Context& ctx, const HostUnit& producer) {
  return producer.isCompleted() && producer.alive() && !rules::isBusy(producer) && producer.getID() != ctx.heldProducer;
}

}  // namespace

// Example: 16 patches with workersPerBase 18 give 16 * 18 / 8 = 36; two refineries add 6 for 42,
// then maxWorkers caps it. The floor of 8 keeps some mining even with no patches counted.
int Production::workerTarget(const Context& ctx, int mineralPatches) const {
  int refineries = 0;
  for (const HostUnit* b : ctx.own.buildings) refineries += b->getType().isRefinery() ? 1 : 0;
  // About two workers a field: workersPerBase for a base's eight or nine fields.
  const int onMinerals = std::max(8, mineralPatches * ctx.plan.workersPerBase / 8);
  return std::min(ctx.plan.maxWorkers, onMinerals + kWorkersPerGas * refineries);
}

// The counts are bumped as orders are accepted, so repeated calls in one pass stop asking once the
// target is reached.
bool Production::wantsWorker(const Context& ctx, int mineralPatches) const {
  return ctx.own.count(ctx.race.worker) < workerTarget(ctx, mineralPatches);
}

BWAPI::UnitType Production::chooseArmyUnit(Context& ctx, const HostUnit* producer, BWAPI::UnitType producerType) const {
  // armySupply is halved to compare with the plan's on-screen cap.
  if (ctx.own.armySupply / 2 >= ctx.plan.maxArmySupply) return BWAPI::UnitTypes::None;
  // The type furthest below its share comes first; others follow when it cannot be paid for.
  struct Candidate {
    BWAPI::UnitType type;
    // (have + 1) / weight is the share this type would reach with one more. Example: weight 3 with
    // 5 owned gives 2.0, weight 4 with 6 owned gives 1.75, so the second comes first.
    double fill;
  };
  std::vector<Candidate> candidates;
  for (const ArmyShare& share : ctx.plan.army) {
    // Only types this producer makes; for larvae the caller passes Zerg_Larva.
    if (share.unit.whatBuilds() != producerType) continue;
    const int have = ctx.own.count(share.unit);
    // With minerals piling up, units that need no gas are made past their limit.
    const bool rich = ctx.me.minerals() > kRichMinerals && share.unit.gasPrice() == 0;
    // A limit of 0 means no limit.
    if (share.limit > 0 && have >= share.limit && !rich) continue;
    if (!requirementsMet(ctx, share.unit)) continue;
    candidates.push_back({share.unit, static_cast<double>(have + 1) / share.weight});
  }
  // stable_sort keeps the plan's order among equal fills, so the type listed first wins a tie.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.fill < b.fill; });
  for (const Candidate& c : candidates) {
    // The first type that can be paid for and that the rules allow is returned; None if no
    // candidate passes both checks.
    if (!ctx.canSpend(c.type)) continue;
    if (rules::canMake(ctx.world, &ctx.me, producer, c.type)) return c.type;
  }
  return BWAPI::UnitTypes::None;
}

// Worker training runs before trainArmy, so workers are served before army units on the same pass.
void Production::update(Context& ctx, int mineralPatches) {
  if (ctx.race.race == BWAPI::Races::Zerg) {
    useLarvae(ctx, mineralPatches);
    morphLurkers(ctx);
  } else {
    trainAtDepots(ctx, mineralPatches);
  }
  trainArmy(ctx);
}

// Each ready depot trains at most one worker a pass; the loop ends as soon as the target is met.
void Production::trainAtDepots(Context& ctx, int mineralPatches) {
  for (HostUnit* depot : ctx.own.depots) {
    if (!wantsWorker(ctx, mineralPatches)) return;
    if (!ready(ctx, *depot)) continue;
    if (ctx.issue(*depot, {.kind = OrderKind::Train, .unitType = ctx.race.worker}))
      ++ctx.own.counts[ctx.race.worker.getID()];
  }
}

// Depots are left to trainAtDepots; each other ready producer gets at most one army order a pass.
void Production::trainArmy(Context& ctx) {
  for (HostUnit* producer : ctx.own.buildings) {
    const BWAPI::UnitType type = producer->getType();
    if (!type.canProduce() || type.isResourceDepot() || !ready(ctx, *producer)) continue;
    const BWAPI::UnitType unit = chooseArmyUnit(ctx, producer, type);
    if (unit == BWAPI::UnitTypes::None) continue;
    if (ctx.issue(*producer, {.kind = OrderKind::Train, .unitType = unit})) ++ctx.own.counts[unit.getID()];
  }
}

void Production::useLarvae(Context& ctx, int mineralPatches) {
  // This is the player's larva count, not one hatchery's; each order takes one from it, and a
  // refused order ends that hatchery's turn.
  int larvae = ctx.own.count(BWAPI::UnitTypes::Zerg_Larva);
  const int workers = ctx.own.count(ctx.race.worker);
  const int army = ctx.own.armySupply / 2;
  // Threatened means a known threat position while the army is worth less than twice the threat.
  const bool threatened = ctx.threat != BWAPI::Positions::None && ctx.own.armyValue < 2 * ctx.threatValue;
  for (HostUnit* hatchery : ctx.own.buildings) {
    if (!hatchery->getType().producesLarva() || hatchery->getID() == ctx.heldProducer) continue;
    while (larvae > 0) {
      // Drones while the bases want them, but never so many that the army is left far behind.
      const bool armyBehind = ctx.strength == OpponentStrength::Hard ? army * 3 < workers - 12 : army * 2 < workers - 8;
      BWAPI::UnitType unit = BWAPI::UnitTypes::None;
      // Example: Hard with an army of 10 and 44 workers gives 30 < 32, so the army is behind; Easy
      // with 6 and 22 gives 12 < 14.
      if (wantsWorker(ctx, mineralPatches) && !threatened && !armyBehind) unit = ctx.race.worker;
      else unit = chooseArmyUnit(ctx, hatchery, BWAPI::UnitTypes::Zerg_Larva);
      // With no army type to make, a wanted worker is still made, even under threat or with the
      // army behind.
      if (unit == BWAPI::UnitTypes::None && wantsWorker(ctx, mineralPatches)) unit = ctx.race.worker;
      // canSpend is not checked for workers here; whether a worker order is taken is left to
      // ctx.issue.
      if (unit == BWAPI::UnitTypes::None || (!ctx.canSpend(unit) && unit != ctx.race.worker)) break;
      if (!ctx.issue(*hatchery, {.kind = OrderKind::Train, .unitType = unit})) break;
      // Types hatched two to an egg add two to the count.
      ctx.own.counts[unit.getID()] += unit.isTwoUnitsInOneEgg() ? 2 : 1;
      --larvae;
    }
  }
}

// Runs only when the plan lists Lurkers, their requirements are met and the limit is not reached;
// at most one morph a pass, since the loop returns on the first accepted order or when money runs
// short.
void Production::morphLurkers(Context& ctx) {
  const BWAPI::UnitType lurker = BWAPI::UnitTypes::Zerg_Lurker;
  const auto share = std::find_if(ctx.plan.army.begin(), ctx.plan.army.end(),
                                  [&](const ArmyShare& s) { return s.unit == lurker; });
  if (share == ctx.plan.army.end() || !requirementsMet(ctx, lurker)) return;
  if (share->limit > 0 && ctx.own.count(lurker) >= share->limit) return;
  const BWAPI::Position home = ctx.homePosition();
  for (HostUnit* unit : ctx.own.army) {
    // kLurkerReach is 640 pixels, twenty tiles, from the home position.
    if (unit->getType() != BWAPI::UnitTypes::Zerg_Hydralisk || unit->getDistance(home) > kLurkerReach) continue;
    if (!ctx.canSpend(lurker)) return;
    if (ctx.issue(*unit, {.kind = OrderKind::Train, .unitType = lurker})) return;
  }
}

}  // namespace host::opponent
