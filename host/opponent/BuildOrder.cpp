/*
 * Each call to update first settles the builder jobs already under way, clears the savings and
 * held producer for the pass, and then tries, in order, supply, the plan's steps, extra bases and
 * one extra producer. Every action returns an Outcome: Started or Waiting ends the pass, so later
 * work queues behind it, while Skipped lets the next candidate try. A job started by build or
 * expand is kept in pending_, with its worker in ctx.busyWorkers, until checkPending drops it.
 * blockedUntil_ and noRoomUntil_ hold frame deadlines that keep expand and build from retrying the
 * same failure on every pass.
 */
#include "host/opponent/BuildOrder.h"

#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"

namespace host::opponent {
namespace {

// Counted from the Build order; when it runs out, checkPending stops the worker and drops the job.
constexpr int kBuildTimeout = 1500;      // frames a builder may take to reach its site
// Counted from the Move order; a site that runs out of time is blocked for kBlockedFrames.
constexpr int kTravelTimeout = 3000;     // frames a builder may take to reach a far expansion
// Each refused Build order on arrival adds one try; the twelfth refusal still retries, and the
// thirteenth gives the site up.
constexpr int kExpansionTries = 12;      // refused placements before a site is given up for a while
// Time a given-up base index is passed over by expand.
constexpr int kBlockedFrames = 3000;
// With a 400-mineral depot, the builder sets out once 250 minerals are banked.
constexpr int kLeadMinerals = 150;       // a builder sets out for a far site this much before the money is there
constexpr int kRichMinerals = 600;       // a Hard player with this much banked takes another base
// Only counted when more than 60 half supply, that is 30 on screen, is used.
constexpr int kThinMinerals = 10;        // fewer live fields than this at the own bases: time to expand
constexpr int kNoRoomFrames = 96;       // a building with no room found waits this long before another search
constexpr int kEnemyNearSite = 12 * 32;  // a site with a known enemy building this close is not taken

// Only finished, living units of exactly this type count, so an unfinished or dead building never
// gets an add-on, morph, research or upgrade order.
bool isProducerOf(const HostUnit& unit, BWAPI::UnitType producer) {
  return unit.getType() == producer && unit.isCompleted() && unit.alive();
}

}  // namespace

// The producer and add-ons listed among the requirements are skipped here; the producer is checked
// separately below.
bool requirementsMet(const Context& ctx, BWAPI::UnitType type) {
  if (type.requiredTech() != BWAPI::TechTypes::None && !ctx.me.hasResearched(type.requiredTech())) return false;
  for (BWAPI::UnitType required : type.requiredUnits()) {
    if (required == type.whatBuilds() || required.isAddon()) continue;
    if (!rules::ownsCompleted(ctx.me, required)) return false;
  }
  // Something to make it with must exist (an unfinished one will do: the step waits for it).
  const BWAPI::UnitType producer = type.whatBuilds();
  // For larva, any own larva-making building is enough, finished or not.
  if (producer == BWAPI::UnitTypes::Zerg_Larva) {
    for (const HostUnit* b : ctx.own.buildings)
      if (b->getType().producesLarva()) return true;
    return false;
  }
  if (producer.isWorker()) return !ctx.own.workers.empty();
  return ctx.own.count(producer) > 0;
}

// Looks only at jobs in pending_, by their base index.
bool BuildOrder::isTaking(int base) const {
  for (const Pending& p : pending_)
    if (p.base == base) return true;
  return false;
}

// Counts builder jobs ordered but not yet ended, so stepMet and supplyNeeded treat a building
// about to be placed as already there.
int BuildOrder::pendingCount(BWAPI::UnitType type) const {
  int n = 0;
  for (const Pending& p : pending_) n += p.type == type ? 1 : 0;
  return n;
}

// Planned depots count as well as standing ones, so expand and the plan's Expand steps do not send
// a second builder for the same base.
int BuildOrder::depots(const Context& ctx) const {
  int n = pendingCount(ctx.race.depot);
  for (const HostUnit* b : ctx.own.buildings) n += b->getType().isResourceDepot() ? 1 : 0;
  return n;
}

// Keeps the largest request, not the sum: a 100-mineral wait and then a 150-mineral wait in one
// pass leave 150 saved.
void BuildOrder::save(Context& ctx, int minerals, int gas) {
  ctx.savingMinerals = std::max(ctx.savingMinerals, minerals);
  ctx.savingGas = std::max(ctx.savingGas, gas);
}

// Only workers that are idle or on the mineral cycle, and are not reserved by a job, qualify; the
// closest one to `near` wins.
HostUnit* BuildOrder::pickWorker(Context& ctx, BWAPI::Position near) const {
  HostUnit* best = nullptr;
  double bestDistance = 0;
  for (HostUnit* worker : ctx.own.workers) {
    if (ctx.busyWorkers.count(worker->getID()) > 0) continue;
    const Activity a = worker->activity();
    if (a != Activity::Idle && a != Activity::MoveToMinerals && a != Activity::MiningMinerals &&
        a != Activity::ReturnMinerals)
      continue;
    // Workers with minerals in hand finish their trip first, unless nobody else is free.
    const double d = worker->getDistance(near) + (worker->carriedMinerals() > 0 ? 2000 : 0);
    // The 2000-pixel penalty means a carrying worker 100 away (score 2100) loses to an empty one
    // 1500 away.
    if (best == nullptr || d < bestDistance) best = worker, bestDistance = d;
  }
  return best;
}

// Works in half units. Given, for example, supplyMargin 4 and supplyMarginPer 10 with 60 used, the
// margin is 2*(4+60/2/10) = 14, so supply is wanted while total plus incoming minus used is under
// 14. supplyMarginPer must not be zero.
bool BuildOrder::supplyNeeded(const Context& ctx) const {
  const int total = ctx.me.supplyTotal();
  if (total >= rules::kMaxSupply) return false;
  const int used = ctx.me.supplyUsed();
  const int incoming = ctx.own.incomingSupply + pendingCount(ctx.race.supply) * ctx.race.supply.supplyProvided();
  const int margin = 2 * (ctx.plan.supplyMargin + used / 2 / ctx.plan.supplyMarginPer);
  // The second test stops supply buildings once what stands and what is coming already reaches the
  // cap.
  return total + incoming - used < margin && total + incoming < rules::kMaxSupply;
}

void BuildOrder::checkPending(Context& ctx) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    Pending& p = *it;
    // A job ends at once when its worker is dead, has changed hands, or is no longer a worker
    // type.
    bool done = !p.worker->alive() || p.worker->owner() != &ctx.me || !p.worker->getType().isWorker();
    if (!done && p.travelling) {
      // Counts as arrived within six tiles of the building's centre, or once the tile one step
      // down and right of the site's corner has been explored.
      const bool arrived = p.worker->getDistance(centreOf(p.tile, p.type)) < 6 * 32 ||
                           ctx.world.isExplored(&ctx.me, {p.tile.x + 1, p.tile.y + 1});
      if (ctx.frame() - p.since > kTravelTimeout) {
        done = true;
        blockedUntil_[p.base] = ctx.frame() + kBlockedFrames;
      } else if (arrived && ctx.me.minerals() >= p.type.mineralPrice()) {
        // The Build order is given only with the full price in hand; success turns the job into an
        // ordinary one and restarts its clock for kBuildTimeout.
        if (ctx.issue(*p.worker, {.kind = OrderKind::Build, .tile = p.tile, .unitType = p.type})) {
          p.travelling = false;
          p.since = ctx.frame();
        } else if (++p.tries > kExpansionTries) {
          done = true;
          blockedUntil_[p.base] = ctx.frame() + kBlockedFrames;
        }
      } else if (p.worker->activity() == Activity::Idle && !arrived) {
        ctx.issue(*p.worker, {.kind = OrderKind::Move, .position = centreOf(p.tile, p.type)});
      }
    } else if (!done) {
      // Once the worker leaves MoveToBuild, the building has been placed or the order has lapsed;
      // either way the job is over.
      if (p.worker->activity() != Activity::MoveToBuild) done = true;
      else if (ctx.frame() - p.since > kBuildTimeout) {
        ctx.issue(*p.worker, {.kind = OrderKind::Stop});
        done = true;
      }
    }
    if (done) {
      // Freeing the worker lets pickWorker choose it again; erase returns the next job, so no
      // entry is skipped.
      ctx.busyWorkers.erase(p.worker->getID());
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

void BuildOrder::resumeUnfinished(Context& ctx) {
  // Only Terran buildings can be left standing unfinished without a builder, so other races stop
  // here.
  if (ctx.race.race != BWAPI::Races::Terran) return;
  for (HostUnit* building : ctx.own.buildings) {
    // Add-ons are passed over, as are buildings still being constructed.
    if (building->isCompleted() || building->getType().isAddon() || building->isBeingConstructed()) continue;
    bool someoneGoing = false;
    for (const HostUnit* worker : ctx.own.workers)
      someoneGoing = someoneGoing || (worker->orderTarget() == building && worker->activity() == Activity::MoveToBuild);
    if (someoneGoing) continue;
    if (HostUnit* worker = pickWorker(ctx, building->getPosition()))
      ctx.issue(*worker, {.kind = OrderKind::RightClickUnit, .target = building});
    // Returns after the first orphaned building even when no worker was free, so at most one is
    // resumed per call.
    return;  // one at a time
  }
}

bool BuildOrder::stepMet(const Context& ctx, const BuildStep& step) const {
  switch (step.kind) {
    case StepKind::Make:
      // Adding pending jobs keeps a step from sending a second builder while the first is still
      // walking.
      return ctx.own.count(step.unit) + pendingCount(step.unit) >= step.count;
    case StepKind::Expand:
      return depots(ctx) >= step.count;
    case StepKind::Research: {
      // Research under way also counts as met, so the same tech is not ordered twice.
      if (ctx.me.hasResearched(step.tech)) return true;
      for (const HostUnit* b : ctx.own.buildings)
        if (b->researchingTech() == step.tech) return true;
      return false;
    }
    case StepKind::Upgrade: {
      const int level = ctx.me.upgradeLevel(step.upgrade);
      // Exactly one level short counts as met while that upgrade is running; two or more short is
      // never met here, since upgrade refuses to skip a level.
      if (level >= step.count) return true;
      if (level + 1 < step.count) return false;
      for (const HostUnit* b : ctx.own.buildings)
        if (b->upgradingType() == step.upgrade) return true;
      return false;
    }
  }
  return true;
}

void BuildOrder::update(Context& ctx, int mineralPatches) {
  if (!ctx.map) return;
  // Jobs are settled before anything else so that dead or finished builders free their workers and
  // counts for this pass.
  checkPending(ctx);
  ctx.savingMinerals = ctx.savingGas = 0;
  ctx.heldProducer = -1;
  // A builder on its way to a new base needs the depot's price when it gets there.
  for (const Pending& p : pending_)
    if (p.travelling) save(ctx, p.type.mineralPrice(), 0);
  // Runs in the first actPeriod frames of every 48-frame window.
  if (ctx.frame() % 48 < ctx.plan.actPeriod) resumeUnfinished(ctx);

  if (supplyNeeded(ctx)) {
    const Outcome outcome = make(ctx, ctx.race.supply);
    if (outcome == Outcome::Started) return;
    // A Skipped supply building lets the plan go on; Waiting saves its price and holds everything
    // else back.
    if (outcome == Outcome::Waiting) return save(ctx, ctx.race.supply.mineralPrice(), 0);
  }
  const int supply = ctx.me.supplyUsed() / 2;
  for (const BuildStep& step : ctx.plan.steps) {
    // The first step above the on-screen supply ends the walk, so steps after it wait even if
    // their own supply is lower.
    if (step.supply > supply) break;
    if (stepMet(ctx, step)) continue;
    const Outcome outcome = take(ctx, step);
    // Started or Waiting ends the pass here, so a step short of money keeps every later step
    // waiting.
    if (outcome != Outcome::Skipped) return;
  }
  // Past the plan (or while it waits for supply): more bases when money piles up or fields run out.
  const bool rich = ctx.plan.expandWhenRich && ctx.me.minerals() > kRichMinerals;
  const bool thin = ctx.plan.expandWhenRich && mineralPatches < kThinMinerals && ctx.me.supplyUsed() > 60;
  if ((rich || thin) && depots(ctx) < ctx.plan.maxBases && expand(ctx) != Outcome::Skipped) return;
  // Still rich: more production.
  const BWAPI::UnitType extra = ctx.plan.extraProducer;
  // Needs over 800 minerals beyond what is saved, room under maxProducers, and no such producer
  // already being placed.
  if (extra != BWAPI::UnitTypes::None && ctx.me.minerals() - ctx.savingMinerals > kRichMinerals + 200 &&
      ctx.own.count(extra) + pendingCount(extra) < ctx.plan.maxProducers && pendingCount(extra) == 0)
    make(ctx, extra);
}

BuildOrder::Outcome BuildOrder::take(Context& ctx, const BuildStep& step) {
  switch (step.kind) {
    case StepKind::Make: return make(ctx, step.unit);
    case StepKind::Expand: return expand(ctx);
    case StepKind::Research: return research(ctx, step.tech);
    case StepKind::Upgrade: return upgrade(ctx, step.upgrade, step.count);
  }
  return Outcome::Skipped;
}

// The order of the tests matters: an add-on's maker is a building, so the add-on test must come
// before the morph test.
BuildOrder::Outcome BuildOrder::make(Context& ctx, BWAPI::UnitType type) {
  if (!requirementsMet(ctx, type)) return Outcome::Skipped;
  const BWAPI::UnitType producer = type.whatBuilds();
  if (producer.isWorker()) return build(ctx, type);
  if (type.isAddon()) return addon(ctx, type);
  if (producer == BWAPI::UnitTypes::Zerg_Larva) return fromLarva(ctx, type);
  if (producer.isBuilding()) return morph(ctx, type);
  return Outcome::Skipped;  // units made from units (Lurkers, Archons) are the army's business
}

BuildOrder::Outcome BuildOrder::build(Context& ctx, BWAPI::UnitType type) {
  if (ctx.me.minerals() < type.mineralPrice() || ctx.me.gas() < type.gasPrice()) {
    save(ctx, type.mineralPrice(), type.gasPrice());
    return Outcome::Waiting;
  }
  HostUnit* worker = pickWorker(ctx, ctx.homePosition());
  if (worker == nullptr) return Outcome::Skipped;
  std::vector<PlannedSite> planned;
  for (const Pending& p : pending_) planned.push_back({p.tile, p.type});
  // The worker is picked before this check, but on Skipped no order is given, so nothing holds it.
  if (const auto it = noRoomUntil_.find(type.getID()); it != noRoomUntil_.end() && it->second > ctx.frame())
    return Outcome::Skipped;
  // Tiles promised to pending jobs are passed in so a new building does not take a site already
  // claimed.
  const BWAPI::TilePosition tile = findBuildTile(ctx, type, worker, planned);
  if (tile == BWAPI::TilePositions::None) {
    // Nowhere to put it now: look again a little later rather than on every pass.
    noRoomUntil_[type.getID()] = ctx.frame() + kNoRoomFrames;
    return Outcome::Skipped;
  }
  if (!ctx.issue(*worker, {.kind = OrderKind::Build, .tile = tile, .unitType = type})) return Outcome::Skipped;
  // The job starts as not travelling, with base -1.
  pending_.push_back({worker, type, tile, ctx.frame()});
  ctx.busyWorkers.insert(worker->getID());
  return Outcome::Started;
}

BuildOrder::Outcome BuildOrder::addon(Context& ctx, BWAPI::UnitType type) {
  const BWAPI::UnitType parentType = type.whatBuilds();
  HostUnit* busyParent = nullptr;
  for (HostUnit* parent : ctx.own.buildings) {
    if (!isProducerOf(*parent, parentType)) continue;
    if (parent->addon() != nullptr && parent->addon()->alive()) continue;
    const BWAPI::TilePosition at = parent->getTilePosition();
    // The add-on sits against the parent's right side, level with its bottom: a 4x3 parent at
    // (10,20) with a 2x2 add-on gives (14,21).
    const BWAPI::TilePosition tile(at.x + parentType.tileWidth(), at.y + parentType.tileHeight() - type.tileHeight());
    if (!rules::canPlace(ctx.world, &ctx.me, parent, tile, type)) continue;
    // A busy parent is remembered, and only the first one, as a fallback; a free parent further on
    // is still preferred.
    if (rules::isBusy(*parent)) {
      if (busyParent == nullptr) busyParent = parent;
      continue;
    }
    // Waits only when canSpend refuses and the money is also short.
    if (!ctx.canSpend(type) && (ctx.me.minerals() < type.mineralPrice() || ctx.me.gas() < type.gasPrice())) {
      ctx.heldProducer = parent->getID();
      save(ctx, type.mineralPrice(), type.gasPrice());
      return Outcome::Waiting;
    }
    if (ctx.issue(*parent, {.kind = OrderKind::BuildAddon, .unitType = type})) return Outcome::Started;
    save(ctx, type.mineralPrice(), type.gasPrice());
    ctx.heldProducer = parent->getID();
    return Outcome::Waiting;
  }
  if (busyParent == nullptr) return Outcome::Skipped;
  // Let the producer finish what it makes, and give it nothing new meanwhile.
  ctx.heldProducer = busyParent->getID();
  save(ctx, type.mineralPrice(), type.gasPrice());
  return Outcome::Waiting;
}

BuildOrder::Outcome BuildOrder::morph(Context& ctx, BWAPI::UnitType type) {
  // A Hatchery turning into a Lair takes no cargo meanwhile: a Zerg player morphs the one with the
  // fewest workers around, which is the last one made.
  HostUnit* chosen = nullptr;
  HostUnit* busy = nullptr;
  for (HostUnit* producer : ctx.own.buildings) {
    if (!isProducerOf(*producer, type.whatBuilds())) continue;
    if (rules::isBusy(*producer)) {
      busy = busy == nullptr ? producer : busy;
      continue;
    }
    chosen = producer;
    // Non-Zerg players take the first free producer; Zerg keeps looping and ends with the last
    // free one in the list.
    if (type.getRace() != BWAPI::Races::Zerg) break;
  }
  if (chosen == nullptr) {
    // With only busy producers, the price is saved but no producer is held.
    if (busy == nullptr) return Outcome::Skipped;
    save(ctx, type.mineralPrice(), type.gasPrice());
    return Outcome::Waiting;
  }
  if (ctx.me.minerals() < type.mineralPrice() || ctx.me.gas() < type.gasPrice()) {
    ctx.heldProducer = chosen->getID();
    save(ctx, type.mineralPrice(), type.gasPrice());
    return Outcome::Waiting;
  }
  if (ctx.issue(*chosen, {.kind = OrderKind::Train, .unitType = type})) return Outcome::Started;
  return Outcome::Skipped;  // no supply for it, or the rules refuse for now
}

BuildOrder::Outcome BuildOrder::fromLarva(Context& ctx, BWAPI::UnitType type) {
  if (ctx.me.minerals() < type.mineralPrice() || ctx.me.gas() < type.gasPrice()) {
    save(ctx, type.mineralPrice(), type.gasPrice());
    return Outcome::Waiting;
  }
  // Each larva producer is tried in turn until one accepts the Train order.
  for (HostUnit* hatchery : ctx.own.buildings)
    if (hatchery->getType().producesLarva() && ctx.issue(*hatchery, {.kind = OrderKind::Train, .unitType = type}))
      return Outcome::Started;
  save(ctx, type.mineralPrice(), type.gasPrice());
  return Outcome::Waiting;  // the next larva is for it
}

BuildOrder::Outcome BuildOrder::research(Context& ctx, BWAPI::TechType tech) {
  const BWAPI::UnitType at = tech.whatResearches();
  bool exists = false;
  for (HostUnit* building : ctx.own.buildings) {
    // Only the first finished, free producer is tried; after it is held the loop ends, even if
    // others exist.
    if (!isProducerOf(*building, at)) continue;
    exists = true;
    if (rules::isBusy(*building)) continue;
    if (ctx.me.minerals() >= tech.mineralPrice() && ctx.me.gas() >= tech.gasPrice() &&
        ctx.issue(*building, {.kind = OrderKind::Research, .tech = tech}))
      return Outcome::Started;
    ctx.heldProducer = building->getID();
    break;
  }
  // With only busy producers, the price is saved but no producer is held.
  if (!exists) return Outcome::Skipped;
  save(ctx, tech.mineralPrice(), tech.gasPrice());
  return Outcome::Waiting;
}

BuildOrder::Outcome BuildOrder::upgrade(Context& ctx, BWAPI::UpgradeType upgrade, int level) {
  const int next = ctx.me.upgradeLevel(upgrade) + 1;
  // Only the level right after the current one can be started; a step for any other level is
  // skipped.
  if (next != level) return Outcome::Skipped;
  const BWAPI::UnitType needed = upgrade.whatsRequired(next);
  if (needed != BWAPI::UnitTypes::None && !rules::ownsCompleted(ctx.me, needed)) return Outcome::Skipped;
  bool exists = false;
  for (HostUnit* building : ctx.own.buildings) {
    if (!isProducerOf(*building, upgrade.whatUpgrades())) continue;
    exists = true;
    if (rules::isBusy(*building)) continue;
    if (ctx.me.minerals() >= upgrade.mineralPrice(next) && ctx.me.gas() >= upgrade.gasPrice(next) &&
        ctx.issue(*building, {.kind = OrderKind::Upgrade, .upgrade = upgrade}))
      return Outcome::Started;
    ctx.heldProducer = building->getID();
    break;
  }
  if (!exists) return Outcome::Skipped;
  save(ctx, upgrade.mineralPrice(next), upgrade.gasPrice(next));
  return Outcome::Waiting;
}

BuildOrder::Outcome BuildOrder::expand(Context& ctx) {
  for (const Pending& p : pending_)
    if (p.type == ctx.race.depot) return Outcome::Skipped;  // one expansion at a time
  const MapKnowledge& map = *ctx.map;
  int chosen = -1;
  // Sites are tried nearest to home first, and the first usable one is chosen.
  for (int index : map.byDistanceFromHome()) {
    const BaseSite& site = map.bases()[static_cast<std::size_t>(index)];
    if (const auto it = blockedUntil_.find(index); it != blockedUntil_.end() && it->second > ctx.frame()) continue;
    bool taken = false;
    for (const HostUnit* b : ctx.own.buildings)
      taken = taken || (b->getType().isResourceDepot() && b->getPosition().getDistance(site.centre) < 8 * 32);
    for (const auto& [id, seen] : ctx.enemy.buildings())
      taken = taken || seen.position.getDistance(site.centre) < kEnemyNearSite;
    // A start site that is the known enemy start is never chosen.
    if (site.startIndex >= 0 && BWAPI::Position(site.centre) == ctx.enemy.enemyStart()) taken = true;
    // Fields mined out are known only where the player looks; elsewhere the site is as the map shows it.
    int live = 0;
    for (const HostUnit* patch : site.minerals)
      live += patch->alive() || !ctx.world.isVisible(&ctx.me, patch->getTilePosition()) ? 1 : 0;
    // A site with fewer than 4 live fields is passed over.
    if (taken || live < 4) continue;
    chosen = index;
    break;
  }
  if (chosen < 0) return Outcome::Skipped;
  const BWAPI::UnitType depot = ctx.race.depot;
  if (ctx.me.minerals() < depot.mineralPrice() - kLeadMinerals) {
    save(ctx, depot.mineralPrice(), 0);
    return Outcome::Waiting;
  }
  const BaseSite& site = map.bases()[static_cast<std::size_t>(chosen)];
  HostUnit* worker = pickWorker(ctx, site.centre);
  if (worker == nullptr) return Outcome::Skipped;
  if (!ctx.issue(*worker, {.kind = OrderKind::Move, .position = site.centre})) return Outcome::Skipped;
  // The job is marked travelling with the base index, so checkPending gives the Build order on
  // arrival and blocks the site on failure.
  pending_.push_back({worker, depot, site.depotTile, ctx.frame(), chosen, true});
  ctx.busyWorkers.insert(worker->getID());
  // The full price is saved from now on, although the walk began before that much was banked.
  save(ctx, depot.mineralPrice(), 0);
  return Outcome::Started;
}

}  // namespace host::opponent
