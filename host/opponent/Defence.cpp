/*
 * Each update first compares every own building's hit points plus shields with the previous look
 * to flag an attack. It then gathers visible enemies near own buildings into a threat position and
 * value on the Context. pullWorkers sends workers only against small ground raids that the nearby
 * army does not outvalue. releaseWorkers stops the pulled workers, remembered in fighters_, once
 * the raid ends or the army can cope.
 */
#include "host/opponent/Defence.h"

#include <cstdlib>

namespace host::opponent {
namespace {

constexpr int kGuardReach = 12 * 32;       // enemies this close to an own building are a threat
constexpr int kWorkerFightReach = 8 * 32;  // workers this close to a raider join the fight
constexpr int kMaxRaiders = 4;             // workers fight only small raids
constexpr int kWorkersPerRaider = 2;

// A square test on each axis, not a circle: an enemy 12 tiles off on both axes still counts.
bool near(BWAPI::Position a, BWAPI::Position b, int reach) {
  return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

}  // namespace

void Defence::update(Context& ctx) {
  // Buildings hit since the last look.
  attacked_ = false;
  // Rebuilding the map drops buildings that died, and a new building has no earlier entry, so it
  // cannot count as attacked on its first look.
  std::map<int, int> health;
  for (const HostUnit* building : ctx.own.buildings) {
    const int now = building->getHitPoints() + building->getShields();
    const auto it = health_.find(building->getID());
    if (it != health_.end() && now < it->second) attacked_ = true;
    health[building->getID()] = now;
  }
  health_ = std::move(health);
  ctx.baseAttacked = attacked_;

  std::vector<HostUnit*> raiders;
  long x = 0, y = 0;
  int value = 0;
  for (HostUnit* enemy : ctx.enemy.visible()) {
    const BWAPI::UnitType type = enemy->getType();
    // Unarmed enemy buildings are never a threat, but armed ones count.
    if (type.isBuilding() && !type.canAttack()) continue;
    bool close = false;
    for (const HostUnit* building : ctx.own.buildings) {
      if (near(enemy->getPosition(), building->getPosition(), kGuardReach)) {
        close = true;
        break;
      }
    }
    if (!close) continue;
    raiders.push_back(enemy);
    x += enemy->getPosition().x, y += enemy->getPosition().y;
    // A worker adds a flat 25 to the threat, and any other unit adds its valueOf.
    value += type.isWorker() ? 25 : valueOf(type);
  }
  if (raiders.empty()) {
    ctx.threat = BWAPI::Positions::None;
    ctx.threatValue = 0;
    releaseWorkers(ctx);
    return;
  }
  const auto n = static_cast<long>(raiders.size());
  // The threat is the mean position: raiders at (100,0) and (300,200) give (200,100).
  ctx.threat = BWAPI::Position(static_cast<int>(x / n), static_cast<int>(y / n));
  ctx.threatValue = value;
  pullWorkers(ctx, raiders);
}

void Defence::pullWorkers(Context& ctx, const std::vector<HostUnit*>& raiders) {
  int ground = 0;
  for (const HostUnit* raider : raiders) ground += raider->getType().isFlyer() ? 0 : 1;
  // Only small ground raids, and only when the army at home cannot take them on.
  int armyNear = 0;
  for (const HostUnit* unit : ctx.own.army)
    if (near(unit->getPosition(), ctx.threat, 2 * kGuardReach)) armyNear += valueOf(unit->getType());
  // Army value within two guard reaches is weighed against the threat, so a strong enough army
  // keeps the workers mining.
  if (ground == 0 || static_cast<int>(raiders.size()) > kMaxRaiders || armyNear >= ctx.threatValue) {
    // Workers are stopped only when the army is strong enough; a flyer-only or larger raid returns
    // without touching the workers already pulled.
    if (armyNear >= ctx.threatValue) releaseWorkers(ctx);
    return;
  }
  for (HostUnit* raider : raiders) {
    if (raider->getType().isFlyer()) continue;
    int sent = 0;
    for (HostUnit* worker : ctx.own.workers) {
      if (sent >= kWorkersPerRaider) break;
      // Builders, scouts and workers already fighting are skipped, so each raider gets at most two
      // new workers per update.
      if (ctx.busyWorkers.count(worker->getID()) > 0 || fighters_.count(worker->getID()) > 0) continue;
      if (!near(worker->getPosition(), raider->getPosition(), kWorkerFightReach)) continue;
      if (ctx.issue(*worker, {.kind = OrderKind::AttackUnit, .target = raider})) {
        fighters_.insert(worker->getID());
        ++sent;
      }
    }
  }
}

void Defence::releaseWorkers(Context& ctx) {
  for (HostUnit* worker : ctx.own.workers)
    if (fighters_.count(worker->getID()) > 0 && worker->activity() == Activity::AttackUnit)
      ctx.issue(*worker, {.kind = OrderKind::Stop});
  fighters_.clear();
}

}  // namespace host::opponent
