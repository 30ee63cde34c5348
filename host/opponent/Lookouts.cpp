/*
 * With burrowing planned and researched, keeps up to two Zerglings posted at empty base sites.
 * Dead ones leave posts_ and ctx.detached, and live ones walk to their site and burrow on arrival.
 * Free slots are filled from the army. Listing them in ctx.detached keeps the army from taking
 * them back.
 */
#include "host/opponent/Lookouts.h"

#include <algorithm>
#include <vector>

namespace host::opponent {
namespace {

constexpr int kLookouts = 2;
constexpr int kArrivalReach = 48;
constexpr int kEnemyNear = 12 * 32;

}  // namespace

void Lookouts::update(Context& ctx) {
  const BWAPI::TechType burrowing = BWAPI::TechTypes::Burrowing;
  // Nothing happens before the map exists, or for a player whose plan lacks burrow watchers or who
  // lacks Burrowing.
  if (!ctx.plan.burrowWatchers || !ctx.map || !ctx.me.hasResearched(burrowing)) return;
  for (auto it = posts_.begin(); it != posts_.end();) {
    HostUnit* ling = it->second;
    if (!ling->alive()) {
      ctx.detached.erase(ling->getID());
      it = posts_.erase(it);
      continue;
    }
    const BWAPI::Position post = ctx.map->bases()[static_cast<std::size_t>(it->first)].centre;
    if (!ling->isBurrowed()) {
      // Within 48 pixels of the site the burrow order is repeated each update until isBurrowed
      // holds; a ling that went idle short of the site is sent again.
      if (ling->getDistance(post) <= kArrivalReach) ctx.issue(*ling, {.kind = OrderKind::UseTech, .tech = burrowing});
      else if (ling->activity() == Activity::Idle) ctx.issue(*ling, {.kind = OrderKind::Move, .position = post});
    }
    ++it;
  }
  if (static_cast<int>(posts_.size()) >= kLookouts) return;
  // Empty sites, nearest to the enemy (or farthest from home while the enemy is not found) first.
  const BWAPI::Position enemy = ctx.enemy.enemyStart();
  const BWAPI::Position home = ctx.homePosition();
  std::vector<int> sites;
  for (std::size_t i = 0; i < ctx.map->bases().size(); ++i) {
    const BaseSite& site = ctx.map->bases()[i];
    // Start locations and sites already posted are never chosen.
    if (site.startIndex >= 0 || posts_.count(static_cast<int>(i)) > 0) continue;
    bool occupied = false;
    // A site counts as occupied when any own building or remembered enemy building is within 12
    // tiles of its centre.
    for (const HostUnit* b : ctx.own.buildings) occupied = occupied || b->getDistance(site.centre) < kEnemyNear;
    for (const auto& [id, seen] : ctx.enemy.buildings()) occupied = occupied || seen.position.getDistance(site.centre) < kEnemyNear;
    if (!occupied) sites.push_back(static_cast<int>(i));
  }
  // The stable sort keeps index order for sites at equal distance.
  std::stable_sort(sites.begin(), sites.end(), [&](int a, int b) {
    const BWAPI::Position pa = ctx.map->bases()[static_cast<std::size_t>(a)].centre;
    const BWAPI::Position pb = ctx.map->bases()[static_cast<std::size_t>(b)].centre;
    if (enemy != BWAPI::Positions::None) return pa.getDistance(enemy) < pb.getDistance(enemy);
    return pa.getDistance(home) > pb.getDistance(home);
  });
  for (int site : sites) {
    if (static_cast<int>(posts_.size()) >= kLookouts) return;
    for (HostUnit* unit : ctx.own.army) {
      // Only Zerglings not yet detached are taken; each site gets the first one that accepts the
      // move, and a refusal tries the next.
      if (unit->getType() != BWAPI::UnitTypes::Zerg_Zergling || ctx.detached.count(unit->getID()) > 0) continue;
      if (!ctx.issue(*unit, {.kind = OrderKind::Move, .position = ctx.map->bases()[static_cast<std::size_t>(site)].centre}))
        continue;
      ctx.detached.insert(unit->getID());
      posts_[site] = unit;
      break;
    }
  }
}

}  // namespace host::opponent
