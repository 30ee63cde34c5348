#include "host/opponent/Army.h"

#include <cstdlib>

namespace host::opponent {
namespace {

constexpr int kRallyReach = 6 * 32;     // units this close to the rally point stay put
constexpr int kRallyShare = 60;         // percent of the way from the main to the nearest base
constexpr int kStartClearReach = 6 * 32;
constexpr int kFullSupply = 380;        // half units: an army this big goes whatever the wave size
// A unit that stands idle after being sent somewhere (it got there, or as near as the ground lets it)
// is sent again only after this long: each order costs the rules a path search.
constexpr int kReorderFrames = 120;
constexpr int kForgetOrdersPeriod = 960;
// A place the army has been heading for this long without seeing it is out of its reach (an island,
// a spot behind cliffs): it counts as looked at.
constexpr int kGiveUpFrames = 2400;
constexpr int kSamePlace = 3 * 32;
constexpr int kRaidValue = 200;  // minerals and gas of raiders worth calling the army back for

bool engaged(const HostUnit& unit) { return unit.activity() == Activity::AttackUnit; }

}  // namespace

std::vector<HostUnit*> Army::members(const Context& ctx) const {
  std::vector<HostUnit*> units;
  for (HostUnit* unit : ctx.own.army)
    if (ctx.detached.count(unit->getID()) == 0 && !unit->isBurrowed() && !unit->isLockedDown()) units.push_back(unit);
  return units;
}

BWAPI::Position Army::centre(const Context& ctx) const {
  long x = 0, y = 0, n = 0;
  for (const HostUnit* unit : ctx.own.army) {
    if (unit->getType().isFlyer() || ctx.detached.count(unit->getID()) > 0) continue;
    x += unit->getPosition().x, y += unit->getPosition().y, ++n;
  }
  if (n == 0) {
    for (const HostUnit* unit : ctx.own.army) x += unit->getPosition().x, y += unit->getPosition().y, ++n;
  }
  if (n == 0) return BWAPI::Positions::None;
  return {static_cast<int>(x / n), static_cast<int>(y / n)};
}

BWAPI::Position Army::rally(Context& ctx) {
  if (rally_ != BWAPI::Positions::None) return rally_;
  const BWAPI::Position home = ctx.homePosition();
  const auto& order = ctx.map->byDistanceFromHome();
  BWAPI::Position toward(ctx.world.map().width * 16, ctx.world.map().height * 16);
  if (order.size() > 1) toward = ctx.map->bases()[static_cast<std::size_t>(order[1])].centre;
  // Step back toward home until the spot is open ground.
  const MapData& map = ctx.world.map();
  for (int share = kRallyShare; share >= 0; share -= 10) {
    const BWAPI::Position p(home.x + (toward.x - home.x) * share / 100, home.y + (toward.y - home.y) * share / 100);
    if (map.isWalkable(p.x / 8, p.y / 8)) return rally_ = p;
  }
  return rally_ = home;
}

BWAPI::Position Army::chooseTarget(Context& ctx, BWAPI::Position from) {
  // The building the wave is going for stays its goal while it is remembered.
  for (const auto& [id, seen] : ctx.enemy.buildings())
    if (seen.position == target_) return target_;
  if (const SeenBuilding* seen = ctx.enemy.nearestBuilding(from)) return seen->position;
  const BWAPI::Position start = ctx.enemy.enemyStart();
  if (start != BWAPI::Positions::None && !startCleared_) {
    if (from.getDistance(start) > kStartClearReach) return start;
    startCleared_ = true;
  }
  if (start == BWAPI::Positions::None) {
    // Not found yet: the nearest start not looked at.
    BWAPI::Position best = BWAPI::Positions::None;
    const auto& starts = ctx.map->otherStarts();
    for (std::size_t i = 0; i < starts.size(); ++i) {
      if (ctx.enemy.startExplored(i)) continue;
      if (best == BWAPI::Positions::None || from.getDistance(starts[i]) < from.getDistance(best)) best = starts[i];
    }
    if (best != BWAPI::Positions::None) return best;
  }
  // The hunt: base sites not looked at since it began, nearest first; then anywhere.
  const auto& bases = ctx.map->bases();
  looked_.resize(bases.size(), false);
  const bool stale = target_ != BWAPI::Positions::None && ctx.frame() - targetSince_ > kGiveUpFrames;
  BWAPI::Position best = BWAPI::Positions::None;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const BWAPI::Position c = bases[i].centre;
    if (ctx.world.isVisible(&ctx.me, BWAPI::TilePosition(c.x / 32, c.y / 32))) looked_[i] = true;
    if (stale && c == target_) looked_[i] = true;
    if (looked_[i]) continue;
    if (best == BWAPI::Positions::None || from.getDistance(c) < from.getDistance(best)) best = c;
  }
  if (best != BWAPI::Positions::None) return best;
  if (target_ != BWAPI::Positions::None && from.getDistance(target_) > kRallyReach && !stale &&
      !ctx.world.isVisible(&ctx.me, BWAPI::TilePosition(target_.x / 32, target_.y / 32)))
    return target_;
  std::fill(looked_.begin(), looked_.end(), false);
  const MapData& map = ctx.world.map();
  for (int tries = 0; tries < 20; ++tries) {
    std::uniform_int_distribution<int> x(0, map.width * 32 - 1), y(0, map.height * 32 - 1);
    const BWAPI::Position p(x(ctx.random), y(ctx.random));
    if (map.isWalkable(p.x / 8, p.y / 8)) return p;
  }
  return BWAPI::Position(map.width * 16, map.height * 16);
}

bool Army::orderedLately(const Context& ctx, const HostUnit& unit, BWAPI::Position where) const {
  const auto it = lastOrders_.find(unit.getID());
  return it != lastOrders_.end() && it->second.where == where && ctx.frame() - it->second.frame < kReorderFrames;
}

void Army::order(Context& ctx, HostUnit& unit, OrderKind kind, BWAPI::Position where, bool force) {
  if (!force && unit.orderPosition() == where && unit.activity() != Activity::Idle) return;
  // Already on its way to about the same place in the same manner: a new order would only cost the
  // rules another path search.
  const Activity doing = unit.activity();
  const bool sameKind = (kind == OrderKind::AttackMove && doing == Activity::AttackMove) ||
                        (kind == OrderKind::Move && doing == Activity::Move);
  if (sameKind && unit.orderPosition().getDistance(where) < kSamePlace) return;
  if (engaged(unit) && !force) return;
  if (unit.activity() == Activity::Idle && orderedLately(ctx, unit, where)) return;
  if (ctx.issue(unit, {.kind = kind, .position = where})) lastOrders_[unit.getID()] = {where, ctx.frame()};
}

void Army::update(Context& ctx) {
  if (!ctx.map) return;
  if (waveSupply_ < 0) waveSupply_ = ctx.plan.firstWave;
  if (ctx.frame() % kForgetOrdersPeriod < 24)
    std::erase_if(lastOrders_, [&](const auto& entry) { return ctx.frame() - entry.second.frame >= kReorderFrames; });
  const std::vector<HostUnit*> units = members(ctx);
  // Enemies at home: the army goes back unless it is out and the base can hold without it; it always
  // comes back when the raiders are hitting the buildings and are more than a stray unit or two.
  const bool threatened = ctx.threat != BWAPI::Positions::None;
  const bool hitting = ctx.baseAttacked && ctx.threatValue >= kRaidValue;
  if (threatened && (phase_ != Phase::Attacking || hitting || ctx.threatValue * 2 >= ctx.own.armyValue / 3)) {
    if (phase_ == Phase::Attacking) waveSupply_ = std::min(ctx.plan.maxWave, waveSupply_ + ctx.plan.waveGrowth);
    phase_ = Phase::Defending;
    return defend(ctx, units);
  }
  if (phase_ == Phase::Defending && !threatened) phase_ = Phase::Gathering;
  if (phase_ == Phase::Gathering) {
    int supply = 0;
    for (const HostUnit* unit : units) supply += unit->getType().supplyRequired();
    if (!units.empty() && (supply >= waveSupply_ * 2 || supply >= kFullSupply)) {
      phase_ = Phase::Attacking;
      ++waves_;
      wave_.clear();
      launchValue_ = 0;
      for (const HostUnit* unit : units) {
        wave_.insert(unit->getID());
        launchValue_ += valueOf(unit->getType());
      }
      target_ = BWAPI::Positions::None;
      targetSince_ = ctx.frame();
    } else {
      return gather(ctx, units);
    }
  }
  attack(ctx, units);
}

void Army::gather(Context& ctx, const std::vector<HostUnit*>& units) {
  const BWAPI::Position point = rally(ctx);
  for (HostUnit* unit : units) {
    if (unit->getDistance(point) <= kRallyReach || engaged(*unit)) continue;
    if (unit->activity() == Activity::Idle || unit->orderPosition() != point)
      order(ctx, *unit, OrderKind::AttackMove, point, true);
  }
}

void Army::defend(Context& ctx, const std::vector<HostUnit*>& units) {
  for (HostUnit* unit : units) order(ctx, *unit, OrderKind::AttackMove, ctx.threat, false);
}

void Army::attack(Context& ctx, const std::vector<HostUnit*>& units) {
  int value = 0;
  for (const HostUnit* unit : units)
    if (wave_.count(unit->getID()) > 0) value += valueOf(unit->getType());
  if (units.empty() || value * 100 < launchValue_ * ctx.plan.retreatPercent) {
    // The wave is broken: back to the rally point, and the next one waits to be larger.
    phase_ = Phase::Gathering;
    waveSupply_ = std::min(ctx.plan.maxWave, waveSupply_ + ctx.plan.waveGrowth);
    const BWAPI::Position point = rally(ctx);
    for (HostUnit* unit : units) order(ctx, *unit, OrderKind::Move, point, true);
    return;
  }
  BWAPI::Position from = centre(ctx);
  if (from == BWAPI::Positions::None) from = ctx.homePosition();
  const BWAPI::Position target = chooseTarget(ctx, from);
  const bool moved = target != target_;
  if (moved) targetSince_ = ctx.frame();
  target_ = target;
  const bool joinAtOnce = ctx.strength == OpponentStrength::Hard;
  const BWAPI::Position point = rally(ctx);
  for (HostUnit* unit : units) {
    const bool inWave = wave_.count(unit->getID()) > 0;
    if (!inWave && !joinAtOnce) {
      if (unit->getDistance(point) > kRallyReach && (unit->activity() == Activity::Idle || unit->orderPosition() != point))
        order(ctx, *unit, OrderKind::AttackMove, point, true);
      continue;
    }
    if (engaged(*unit)) continue;
    if (moved || unit->activity() == Activity::Idle || unit->orderPosition() != target_)
      order(ctx, *unit, OrderKind::AttackMove, target_, true);
  }
}

}  // namespace host::opponent
