/*
 * Keeps jobs_, each worker's field or refinery and its base. Each update rebuilds the list of own
 * bases, drops jobs that no longer hold and sends idle workers to the least loaded base's least
 * worked field. It then fills refineries one worker at a time, and periodically moves workers from
 * crowded bases. The counts of mineral workers and live patches it leaves behind feed the decision
 * to train more workers.
 */
#include "host/opponent/Economy.h"

#include <algorithm>
#include <set>

namespace host::opponent {
namespace {

constexpr int kGasWorkers = 3;
constexpr int kBalancePeriod = 96;
// A base hands workers on when it has this many more per field than the emptiest base.
constexpr double kCrowdingGap = 1.0;

int livePatches(const BaseSite& site) {
  int n = 0;
  for (const HostUnit* patch : site.minerals) n += patch->alive() ? 1 : 0;
  return n;
}

}  // namespace

int Economy::baseOfDepot(const Context& ctx, const HostUnit& depot) const {
  return ctx.map->nearestBase(depot.getPosition());
}

void Economy::forgetLost(Context& ctx) {
  std::set<int> workers;
  for (const HostUnit* w : ctx.own.workers) workers.insert(w->getID());
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    // A job ends when its worker is gone, its target has died, another part has claimed the
    // worker, or its target is now a plain Resource_Vespene_Geyser rather than a refinery.
    const bool lost = workers.count(it->first) == 0 || !it->second.target->alive() || ctx.busyWorkers.count(it->first) > 0 ||
                      it->second.target->getType() == BWAPI::UnitTypes::Resource_Vespene_Geyser;
    if (lost) it = jobs_.erase(it);
    else ++it;
  }
}

void Economy::update(Context& ctx) {
  // Bases come from MapKnowledge, so nothing runs before it exists.
  if (!ctx.map) return;
  ownBases_.clear();
  for (const HostUnit* depot : ctx.own.depots) {
    const int base = baseOfDepot(ctx, *depot);
    // A depot makes a base only within 6 tiles of its nearest site's centre, and each site is
    // listed once.
    if (base >= 0 && depot->getPosition().getDistance(ctx.map->bases()[static_cast<std::size_t>(base)].centre) < 6 * 32 &&
        std::find(ownBases_.begin(), ownBases_.end(), base) == ownBases_.end())
      ownBases_.push_back(base);
  }
  forgetLost(ctx);
  patches_ = 0;
  for (int base : ownBases_) patches_ += livePatches(ctx.map->bases()[static_cast<std::size_t>(base)]);

  for (HostUnit* worker : ctx.own.workers) {
    if (ctx.busyWorkers.count(worker->getID()) > 0) continue;
    const Activity activity = worker->activity();
    // A worker that lost its job (its field ran out, it came back from building or fighting) is idle.
    if (activity == Activity::Idle) sendToMinerals(ctx, *worker);
  }
  // fillGas assigns one worker per call and returns true; the loop ends once no refinery needs a
  // worker or gets one.
  while (fillGas(ctx)) {
  }
  // Balancing runs on frames whose remainder modulo 96 is below plan.actPeriod: with actPeriod 8,
  // that is frames 0 to 7, 96 to 103, and so on.
  if (ctx.frame() % kBalancePeriod < ctx.plan.actPeriod) balance(ctx);
  mineralWorkers_ = 0;
  for (const auto& [id, job] : jobs_) mineralWorkers_ += job.target->getType().isMineralField() ? 1 : 0;
}

void Economy::sendToMinerals(Context& ctx, HostUnit& worker) {
  if (ownBases_.empty()) return;
  // The base with the fewest workers per field; then its field with the fewest workers.
  std::map<int, int> perBase, perPatch;
  for (const auto& [id, job] : jobs_) {
    ++perBase[job.base];
    ++perPatch[job.target->getID()];
  }
  int best = -1;
  double bestLoad = 0;
  for (int base : ownBases_) {
    const int patches = livePatches(ctx.map->bases()[static_cast<std::size_t>(base)]);
    if (patches == 0) continue;
    // Gas jobs count towards a base's load too. Example: 8 jobs over 8 live fields is 1.0 and 6
    // over 8 is 0.75, so the second base wins; ties keep the earlier base.
    const double load = static_cast<double>(perBase[base]) / patches;
    if (best < 0 || load < bestLoad) best = base, bestLoad = load;
  }
  if (best < 0) return;
  HostUnit* patch = nullptr;
  int fewest = 0;
  const BaseSite& site = ctx.map->bases()[static_cast<std::size_t>(best)];
  for (HostUnit* p : site.minerals) {
    if (!p->alive()) continue;
    const int n = perPatch[p->getID()];
    // Among equally worked fields, the one nearest the depot centre is chosen.
    if (patch == nullptr || n < fewest ||
        (n == fewest && p->getDistance(site.centre) < patch->getDistance(site.centre)))
      patch = p, fewest = n;
  }
  if (patch != nullptr && ctx.issue(worker, {.kind = OrderKind::RightClickUnit, .target = patch}))
    jobs_[worker.getID()] = {patch, best};
}

bool Economy::fillGas(Context& ctx) {
  // No worker goes to gas until the player has at least plan.gasWorkersFrom workers.
  if (static_cast<int>(ctx.own.workers.size()) < ctx.plan.gasWorkersFrom) return false;
  std::map<int, int> onGas;
  for (const auto& [id, job] : jobs_)
    if (job.target->getType().isRefinery()) ++onGas[job.target->getID()];
  for (HostUnit* refinery : ctx.own.buildings) {
    if (!refinery->getType().isRefinery() || !refinery->isCompleted()) continue;
    const int base = ctx.map->nearestBase(refinery->getPosition());
    // Refineries at sites without an own depot get no workers.
    if (std::find(ownBases_.begin(), ownBases_.end(), base) == ownBases_.end()) continue;
    if (onGas[refinery->getID()] >= kGasWorkers) continue;
    // The mineral worker of that base that is not carrying anything, else any of it.
    HostUnit* chosen = nullptr;
    for (HostUnit* worker : ctx.own.workers) {
      const auto job = jobs_.find(worker->getID());
      if (job == jobs_.end() || job->second.base != base || !job->second.target->getType().isMineralField()) continue;
      // An empty-handed worker is preferred, so no minerals in hand are lost on the way; otherwise
      // the first mineral worker of that base is taken.
      if (chosen == nullptr || (chosen->carriedMinerals() > 0 && worker->carriedMinerals() == 0)) chosen = worker;
    }
    // A refinery with no candidate, or a refused order, ends this call and with it the fill loop
    // for this update.
    if (chosen == nullptr) return false;
    if (!ctx.issue(*chosen, {.kind = OrderKind::RightClickUnit, .target = refinery})) return false;
    jobs_[chosen->getID()] = {refinery, base};
    return true;
  }
  return false;
}

void Economy::balance(Context& ctx) {
  if (ownBases_.size() < 2) return;
  std::map<int, int> perBase;
  for (const auto& [id, job] : jobs_)
    if (job.target->getType().isMineralField()) ++perBase[job.base];
  int crowded = -1, empty = -1;
  double most = 0, least = 0;
  for (int base : ownBases_) {
    const int patches = livePatches(ctx.map->bases()[static_cast<std::size_t>(base)]);
    // A base with no live fields gets load 100, so it is picked as crowded whenever it still has
    // mineral jobs, and never as empty.
    const double load = patches == 0 ? 100.0 : static_cast<double>(perBase[base]) / patches;
    if (perBase[base] > 0 && (crowded < 0 || load > most)) crowded = base, most = load;
    if (patches > 0 && (empty < 0 || load < least)) empty = base, least = load;
  }
  // Example: 16 workers on 8 fields (2.0) against 4 on 8 (0.5) is a gap of 1.5, so workers move;
  // 2.0 against 1.25 is not enough.
  if (crowded < 0 || empty < 0 || crowded == empty || most - least < kCrowdingGap) return;
  // A few workers of the crowded base walk over: they become idle and find the emptiest base.
  int moved = 0;
  for (HostUnit* worker : ctx.own.workers) {
    const auto job = jobs_.find(worker->getID());
    if (job == jobs_.end() || job->second.base != crowded || !job->second.target->getType().isMineralField()) continue;
    // Workers carrying minerals or busy with gas keep working.
    if (worker->carriedMinerals() > 0 || isGasActivity(worker->activity())) continue;
    jobs_.erase(job);
    // Erasing the job first lowers the crowded base's count before sendToMinerals picks the least
    // loaded base; at most three workers move per call.
    sendToMinerals(ctx, *worker);
    if (++moved >= 3) break;
  }
}

}  // namespace host::opponent
