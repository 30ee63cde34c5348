/*
 * Drives the army's abilities each update: first it drops cast records older than kRecentFrames,
 * then each army unit not already casting is handed to a routine for its type. Storm and Ensnare
 * aim at the best enemy cluster found by bestCluster; Parasite and Irradiate take the most
 * valuable enemy in reach. Every targeted cast is recorded in recent_, so other casters skip that
 * spot for a while. Cloaking, sieging and burrowing react to how near visible enemies stand.
 */
#include "host/opponent/Spellcasting.h"

#include <algorithm>
#include <cstdlib>

namespace host::opponent {
namespace {

constexpr int kCastReach = 10 * 32;       // enemies this far from a caster are worth walking to
// Half the side of the square used to count a cluster and to match a spot recently hit.
constexpr int kStormHalfSide = 48;
constexpr int kEnsnareHalfSide = 64;
// Frames during which a cast spot is not targeted again.
constexpr int kRecentFrames = 96;
constexpr int kCloakReach = 9 * 32;
// Tanks siege with a ground enemy within 352 pixels but none within 64, and unsiege only when none
// is within 416; the gap keeps them from switching back and forth.
constexpr int kSiegeReach = 11 * 32;
constexpr int kSiegeTooClose = 2 * 32;
constexpr int kUnsiegeReach = 13 * 32;
constexpr int kLurkerReach = 6 * 32;

// A square test: both axis gaps within reach. It takes in more than a circle of the same reach.
bool within(BWAPI::Position a, BWAPI::Position b, int reach) {
  return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

}  // namespace

bool enemyWithin(const Context& ctx, BWAPI::Position at, int reach, bool groundOnly) {
  for (const HostUnit* enemy : ctx.enemy.visible()) {
    if (groundOnly && enemy->getType().isFlyer()) continue;
    // The square test comes first, then the true distance, so the area tested is really a circle.
    if (within(enemy->getPosition(), at, reach) && enemy->getPosition().getDistance(at) <= reach) return true;
  }
  return false;
}

// Uses the Storm square for every spell.
bool Spellcasting::recentlyTargeted(const Context& ctx, BWAPI::Position at) const {
  for (const Cast& c : recent_)
    if (ctx.frame() - c.frame < kRecentFrames && within(c.at, at, kStormHalfSide)) return true;
  return false;
}

// With a target unit the spell goes on it, with a position it goes there, and with neither it has
// no target (cloak, burrow). Only targeted casts are recorded.
bool Spellcasting::cast(Context& ctx, HostUnit& caster, BWAPI::TechType tech, HostUnit* target, BWAPI::Position at) {
  Command command{.kind = OrderKind::UseTech, .tech = tech};
  if (target != nullptr) command.kind = OrderKind::UseTechOnUnit, command.target = target;
  else if (at != BWAPI::Positions::None) command.kind = OrderKind::UseTechAtPosition, command.position = at;
  if (!ctx.issue(caster, command)) return false;
  if (target != nullptr || at != BWAPI::Positions::None)
    recent_.push_back({target != nullptr ? target->getPosition() : at, ctx.frame()});
  return true;
}

// Tries every visible enemy as a centre, so the work grows with the square of the enemy count. The
// count takes in the centre itself, and organicOnly filters only the centre, not the units counted
// around it.
HostUnit* Spellcasting::bestCluster(Context& ctx, const HostUnit& caster, int reach, int halfSide, int least,
                                    int ownLimit, bool organicOnly) const {
  HostUnit* best = nullptr;
  int bestCount = 0;
  const auto& enemies = ctx.enemy.visible();
  for (HostUnit* centre : enemies) {
    const BWAPI::UnitType type = centre->getType();
    if (type.isBuilding() || (organicOnly && !type.isOrganic())) continue;
    if (!within(centre->getPosition(), caster.getPosition(), reach)) continue;
    if (recentlyTargeted(ctx, centre->getPosition())) continue;
    int count = 0;
    for (const HostUnit* other : enemies)
      if (!other->getType().isBuilding() && within(other->getPosition(), centre->getPosition(), halfSide)) ++count;
    // Only a strictly larger count replaces the best, so the earlier centre wins a tie; the centre
    // counts itself, so a cluster always has at least one.
    if (count < least || count <= bestCount) continue;
    int own = 0;
    for (const HostUnit* mine : ctx.own.army)
      if (within(mine->getPosition(), centre->getPosition(), halfSide)) ++own;
    // A crowded cluster with too many own units is passed over, and the search goes on for a
    // smaller one.
    if (own > ownLimit) continue;
    best = centre, bestCount = count;
  }
  return best;
}

void Spellcasting::update(Context& ctx) {
  std::erase_if(recent_, [&](const Cast& c) { return ctx.frame() - c.frame >= kRecentFrames; });
  for (HostUnit* unit : ctx.own.army) {
    // Units already casting are skipped so a cast is not issued twice.
    if (unit->activity() == Activity::CastAtUnit || unit->activity() == Activity::CastAtPosition) continue;
    const BWAPI::UnitType type = unit->getType();
    using namespace BWAPI::UnitTypes;
    if (type == Protoss_High_Templar) storm(ctx, *unit);
    else if (type == Zerg_Queen) queen(ctx, *unit);
    else if (type == Terran_Science_Vessel) vessel(ctx, *unit);
    else if (type == Terran_Wraith) cloak(ctx, *unit, BWAPI::TechTypes::Cloaking_Field);
    else if (type == Terran_Ghost) cloak(ctx, *unit, BWAPI::TechTypes::Personnel_Cloaking);
    else if (type == Terran_Siege_Tank_Tank_Mode || type == Terran_Siege_Tank_Siege_Mode) tank(ctx, *unit);
    else if (type == Zerg_Lurker) lurker(ctx, *unit);
  }
}

void Spellcasting::storm(Context& ctx, HostUnit& templar) {
  const BWAPI::TechType tech = BWAPI::TechTypes::Psionic_Storm;
  if (!ctx.me.hasResearched(tech) || templar.getEnergy() < tech.energyCost()) return;
  // Hard storms three enemies or more, Easy waits for five; at most one own unit may stand in the
  // square.
  const int least = ctx.strength == OpponentStrength::Hard ? 3 : 5;
  if (HostUnit* target = bestCluster(ctx, templar, kCastReach, kStormHalfSide, least, 1, false))
    cast(ctx, templar, tech, nullptr, target->getPosition());
}

void Spellcasting::queen(Context& ctx, HostUnit& queen) {
  const BWAPI::TechType ensnare = BWAPI::TechTypes::Ensnare;
  if (ctx.me.hasResearched(ensnare) && queen.getEnergy() >= ensnare.energyCost()) {
    // Ensnare does not harm own units, so their number is not limited.
    if (HostUnit* target = bestCluster(ctx, queen, kCastReach, kEnsnareHalfSide, 3, 100, false)) {
      cast(ctx, queen, ensnare, nullptr, target->getPosition());
      return;
    }
  }
  // Parasite on the most valuable enemy in reach, keeping energy for Ensnare once it is known.
  const BWAPI::TechType parasite = BWAPI::TechTypes::Parasite;
  // Once Ensnare is known, Parasite needs its own cost plus Ensnare's, so a Queen is not left
  // unable to ensnare.
  const int keep = ctx.me.hasResearched(ensnare) ? ensnare.energyCost() : 0;
  if (queen.getEnergy() < parasite.energyCost() + keep) return;
  HostUnit* best = nullptr;
  for (HostUnit* enemy : ctx.enemy.visible()) {
    if (enemy->getType().isBuilding() || enemy->isParasited()) continue;
    if (!within(enemy->getPosition(), queen.getPosition(), kCastReach)) continue;
    if (best == nullptr || valueOf(enemy->getType()) > valueOf(best->getType())) best = enemy;
  }
  if (best != nullptr) cast(ctx, queen, parasite, best, BWAPI::Positions::None);
}

void Spellcasting::vessel(Context& ctx, HostUnit& vessel) {
  const BWAPI::TechType tech = BWAPI::TechTypes::Irradiate;
  if (!ctx.me.hasResearched(tech) || vessel.getEnergy() < tech.energyCost()) return;
  HostUnit* best = nullptr;
  int bestScore = 0;
  for (HostUnit* enemy : ctx.enemy.visible()) {
    const BWAPI::UnitType type = enemy->getType();
    // Irradiate goes only on organic units not already irradiated and not in a recently hit spot;
    // the one with the highest valueOf wins.
    if (type.isBuilding() || !type.isOrganic() || enemy->isIrradiated()) continue;
    if (!within(enemy->getPosition(), vessel.getPosition(), kCastReach)) continue;
    if (recentlyTargeted(ctx, enemy->getPosition())) continue;
    const int score = valueOf(type);
    if (best == nullptr || score > bestScore) best = enemy, bestScore = score;
  }
  if (best != nullptr) cast(ctx, vessel, tech, best, BWAPI::Positions::None);
}

void Spellcasting::cloak(Context& ctx, HostUnit& unit, BWAPI::TechType tech) {
  // Cloaking waits for 15 energy beyond its cost, and is skipped when already cloaked.
  if (unit.isCloaked() || !ctx.me.hasResearched(tech) || unit.getEnergy() < tech.energyCost() + 15) return;
  if (enemyWithin(ctx, unit.getPosition(), kCloakReach, false)) cast(ctx, unit, tech, nullptr, BWAPI::Positions::None);
}

void Spellcasting::tank(Context& ctx, HostUnit& tank) {
  if (!ctx.me.hasResearched(BWAPI::TechTypes::Tank_Siege_Mode)) return;
  // A tank still changing mode is left alone.
  if (tank.activity() == Activity::Sieging || tank.activity() == Activity::Unsieging) return;
  const BWAPI::Position at = tank.getPosition();
  if (!tank.isSieged()) {
    if (enemyWithin(ctx, at, kSiegeReach, true) && !enemyWithin(ctx, at, kSiegeTooClose, true))
      ctx.issue(tank, {.kind = OrderKind::Siege});
  } else if (!enemyWithin(ctx, at, kUnsiegeReach, true)) {
    ctx.issue(tank, {.kind = OrderKind::Unsiege});
  }
}

void Spellcasting::lurker(Context& ctx, HostUnit& lurker) {
  // Nothing here unburrows a Lurker; once burrowed it is skipped.
  if (lurker.isBurrowed()) return;
  // Lurkers strike only from under the ground.
  if (enemyWithin(ctx, lurker.getPosition(), kLurkerReach, true))
    cast(ctx, lurker, BWAPI::TechTypes::Burrowing, nullptr, BWAPI::Positions::None);
}

}  // namespace host::opponent
