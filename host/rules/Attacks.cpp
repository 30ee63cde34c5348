// Attacks: every unit that may fight this frame keeps or picks a target and fires when the target is
// within its weapon's reach and its weapon has cooled down. Idle and attack-moving units look for
// targets within their seek range and go after them (an attack-move is taken up again once the target
// is gone); holding units and units that cannot move fire at what comes within reach. Infantry in a
// bunker fire from it with the bunker's range bonus. Each attack's cooldown varies by a frame or two
// at random, and ranged shots from below at a target on higher ground miss about half the time, as
// in the game; the world's seeded generator draws both.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Units without a target look for one every this many frames (each on its own frame, by id), as the
// game's units do not scan for targets on every frame either.
constexpr int kSeekPeriod = 4;

// The largest extent of any unit type's box from its centre, in pixels.
int widestExtent() {
  static const int widest = [] {
    int extent = 0;
    for (BWAPI::UnitType type : BWAPI::UnitType::allUnitTypes())
      extent = std::max({extent, type.dimensionLeft(), type.dimensionUp(), type.dimensionRight() + 1,
                         type.dimensionDown() + 1});
    return extent;
  }();
  return widest;
}

bool isSeeking(Activity activity) {
  return activity == Activity::Idle || activity == Activity::HoldPosition || activity == Activity::AttackMove;
}

bool inBunker(const HostUnit& unit) {
  return unit.transport() != nullptr && unit.transport()->getType() == BWAPI::UnitTypes::Terran_Bunker;
}

// The body whose box ranges are measured from: the bunker for its passengers.
const HostUnit& bodyOf(const HostUnit& unit) { return inBunker(unit) ? *unit.transport() : unit; }

bool inReach(const HostUnit& unit, const HostUnit& target, BWAPI::WeaponType weapon) {
  const double distance = edgeDistance(bodyOf(unit), target);
  return distance <= weaponRange(unit, weapon) && (weapon.minRange() == 0 || distance > weapon.minRange());
}

bool mayFire(const HostUnit& unit) {
  if (!unit.isCompleted() || isDisabled(unit)) return false;
  if (unit.getType() == BWAPI::UnitTypes::Zerg_Lurker) return unit.isBurrowed();
  if (unit.isBurrowed()) return false;
  const Activity activity = unit.activity();
  return activity != Activity::Sieging && activity != Activity::Unsieging;
}

// The best target within `range` (edge to edge) and, for units that cannot close in, within reach:
// units that can fight back first, then the nearest, then the lowest id.
HostUnit* findTarget(World& world, const HostUnit& unit, int range, bool reachOnly) {
  HostUnit* best = nullptr;
  bool bestArmed = false;
  double bestDistance = 0;
  const HostUnit& body = bodyOf(unit);
  // Centres farther apart than this on either axis cannot be within range, whatever the two boxes.
  const int centreReach = range + 2 * widestExtent();
  const BWAPI::Position centre = body.getPosition();
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    if (player == unit.owner() || player->isNeutral() || !unit.owner()->isEnemy(player)) continue;
    for (BWAPI::Unit* other : player->ownUnits()) {
      auto* candidate = static_cast<HostUnit*>(other);
      const BWAPI::Position at = candidate->getPosition();
      if (std::abs(at.x - centre.x) > centreReach || std::abs(at.y - centre.y) > centreReach) continue;
      const double distance = edgeDistance(body, *candidate);
      if (distance > range || !canAttack(world, unit, *candidate)) continue;
      const BWAPI::WeaponType weapon = weaponAgainst(unit, *candidate);
      if (weapon.minRange() > 0 && distance <= weapon.minRange()) continue;
      if (reachOnly && !inReach(unit, *candidate, weapon)) continue;
      const bool armed = candidate->getType().canAttack() || !candidate->loadedUnits().empty();
      if (best == nullptr || (armed && !bestArmed) ||
          (armed == bestArmed && (distance < bestDistance || (distance == bestDistance && candidate->getID() < best->getID())))) {
        best = candidate, bestArmed = armed, bestDistance = distance;
      }
    }
  }
  return best;
}

int groundLevel(const World& world, BWAPI::Position position) {
  return world.map().heightAt(position.x / 32, position.y / 32) / 2;  // low, high, very high
}

// A ranged shot between two ground units at a target on higher ground may miss.
bool missesUphill(World& world, const HostUnit& unit, const HostUnit& target, BWAPI::WeaponType weapon) {
  const BWAPI::BulletType kind = weapon.bulletType();
  if (kind == BWAPI::BulletTypes::Melee || kind == BWAPI::BulletTypes::None) return false;
  const HostUnit& body = bodyOf(unit);
  if (body.getType().isFlyer() || target.getType().isFlyer()) return false;
  if (groundLevel(world, target.getPosition()) <= groundLevel(world, body.getPosition())) return false;
  return drawRandom(world, 256) <= kUphillMissDraw;
}

void fire(World& world, HostUnit& unit, HostUnit& target) {
  const BWAPI::WeaponType weapon = weaponAgainst(unit, target);
  if (unit.cooldown() > 0 || !inReach(unit, target, weapon)) return;
  const int jitter = kCooldownJitterLow + drawRandom(world, kCooldownJitterHigh - kCooldownJitterLow + 1);
  unit.setCooldown(attackCooldown(unit, weapon) + jitter);
  const BWAPI::UnitType type = unit.getType();
  const int hits = std::max(1, weapon.damageFactor()) *
                   std::max(1, target.getType().isFlyer() ? type.maxAirHits() : type.maxGroundHits());
  if (missesUphill(world, unit, target, weapon)) {
    // The shot goes off to one side of the target: no harm to it, only splash where it lands.
    const double angle = drawRandom(world, 256) * (2 * 3.14159265358979323846 / 256);
    const BWAPI::Position at = target.getPosition();
    const BWAPI::Position aside(static_cast<int>(std::lround(at.x + kMissDistance * std::cos(angle))),
                                static_cast<int>(std::lround(at.y + kMissDistance * std::sin(angle))));
    return launch(world, unit, nullptr, aside, weapon, hits, &target);
  }
  launch(world, unit, &target, target.getPosition(), weapon, hits);
}

// Returns the unit's engagement to what it did before when the engagement is over, and forgets an
// engagement that an order replaced.
void settleEngagement(World& world, HostUnit& unit) {
  CombatUnitState& state = combatState(world, unit);
  HostUnit* engaged = state.engagedTarget;
  if (engaged == nullptr) return;
  const Activity activity = unit.activity();
  const bool working = (activity == Activity::AttackUnit || activity == Activity::Heal) && unit.orderTarget() == engaged;
  if (working && engaged->alive()) return;
  if (working || (activity == Activity::Idle && !engaged->alive())) return disengage(world, unit);
  state.engagedTarget = nullptr;  // the unit was given another order meanwhile
  state.resumeAttackMove = false;
}

void fight(World& world, HostUnit& unit) {
  const Activity activity = unit.activity();
  if (activity == Activity::AttackUnit) {
    HostUnit* target = unit.orderTarget();
    if (target == nullptr || !canAttack(world, unit, *target)) {
      unit.setAttackTarget(nullptr);
      if (combatState(world, unit).engagedTarget != nullptr) return disengage(world, unit);
      halt(world, unit);
      unit.setActivity(Activity::Idle);
      return;
    }
    unit.setAttackTarget(target);
    if (mayFire(unit)) fire(world, unit, *target);
    return;
  }
  // Workers fight only when told to: an idle worker does not go after passing enemies.
  if (!isSeeking(activity) || !mayFire(unit) || unit.getType().isWorker()) {
    unit.setAttackTarget(nullptr);
    return;
  }
  // Holding, idle or attack-moving: keep a target that is still within reach, else look around.
  HostUnit* target = unit.attackTarget();
  const bool mobile =
      unit.getType().canMove() && activity != Activity::HoldPosition && !unit.isLoaded() && !unit.isBurrowed();
  if (target != nullptr && (!canAttack(world, unit, *target) || !inReach(unit, *target, weaponAgainst(unit, *target))))
    target = nullptr;
  if (target == nullptr && (world.frame() + unit.getID()) % kSeekPeriod == 0)
    target = findTarget(world, unit, seekRange(unit), !mobile);
  unit.setAttackTarget(target);
  if (target == nullptr) return;
  if (mobile) engage(world, unit, *target, false);  // the movement rules close in from the next frame
  fire(world, unit, *target);                          // at once when it is in reach already
}

void fightFromBunker(World& world, HostUnit& passenger) {
  const HostUnit& bunker = *passenger.transport();
  if (!bunker.alive() || !bunker.isCompleted() || !mayFire(passenger)) return passenger.setAttackTarget(nullptr);
  HostUnit* target = passenger.attackTarget();
  if (target != nullptr && (!canAttack(world, passenger, *target) || !inReach(passenger, *target, weaponAgainst(passenger, *target))))
    target = nullptr;
  if (target == nullptr) target = findTarget(world, passenger, seekRange(passenger), true);
  passenger.setAttackTarget(target);
  if (target != nullptr) fire(world, passenger, *target);
}

void regenerate(World& world, HostUnit& unit) {
  const BWAPI::UnitType type = unit.getType();
  if (!unit.isCompleted()) return;
  if (type.maxShields() > 0 && unit.getShields() < type.maxShields())
    setExactShields(world, unit, std::min(type.maxShields() * kFixedOne, exactShields(world, unit) + kShieldRegenPerFrame));
  if (type.regeneratesHP() && unit.getHitPoints() < type.maxHitPoints())
    setExactHitPoints(world, unit, std::min(type.maxHitPoints() * kFixedOne, exactHitPoints(world, unit) + kZergRegenPerFrame));
}

}  // namespace

void engage(World& world, HostUnit& unit, HostUnit& target, bool heal) {
  CombatUnitState& state = combatState(world, unit);
  if (state.engagedTarget == nullptr) {
    state.resumeAttackMove = unit.activity() == Activity::AttackMove;
    state.resumePosition = unit.orderPosition();
  }
  state.engagedTarget = &target;
  unit.setActivity(heal ? Activity::Heal : Activity::AttackUnit, &target, target.getPosition());
  if (!heal) unit.setAttackTarget(&target);
}

void answerAttack(World& world, HostUnit& victim, HostUnit& attacker) {
  if (!victim.alive() || victim.activity() != Activity::Idle || victim.attackTarget() != nullptr) return;
  const BWAPI::UnitType type = victim.getType();
  if (!type.canAttack() || !type.canMove() || type.isWorker() || victim.isLoaded() || victim.isBurrowed()) return;
  if (!mayFire(victim) || !canAttack(world, victim, attacker)) return;
  engage(world, victim, attacker, false);
}

void disengage(World& world, HostUnit& unit) {
  CombatUnitState& state = combatState(world, unit);
  const bool resume = state.resumeAttackMove;
  state.engagedTarget = nullptr;
  state.resumeAttackMove = false;
  unit.setAttackTarget(nullptr);
  halt(world, unit);
  if (resume) unit.setActivity(Activity::AttackMove, nullptr, state.resumePosition);
  else unit.setActivity(Activity::Idle);
}

bool spendEnergy(World& world, HostUnit& unit, int amount) {
  // The same fraction the energy rules regenerate into, so the two never disagree.
  UnitState& state = unitState(world, unit);
  const int exact = unit.getEnergy() * kFixedOne + state.energyFraction - amount;
  if (exact < 0) return false;
  unit.setEnergy(exact / kFixedOne);
  state.energyFraction = exact % kFixedOne;
  return true;
}

void advanceCombat(World& world) {
  std::vector<HostUnit*> units;
  units.reserve(world.liveUnits().size());
  for (BWAPI::Unit* handle : world.liveUnits()) units.push_back(static_cast<HostUnit*>(handle));
  for (HostUnit* unit : units) {
    if (unit->cooldown() > 0) unit->setCooldown(unit->cooldown() - 1);
    regenerate(world, *unit);
  }
  for (HostUnit* unit : units) {
    if (!unit->alive()) continue;
    settleEngagement(world, *unit);
    if (unit->getType() == BWAPI::UnitTypes::Terran_Medic) {
      if (!unit->isLoaded()) stepMedic(world, *unit);
    } else if (unit->isLoaded()) {
      // Infantry fire from a bunker; an SCV sheltering in one does not.
      if (inBunker(*unit) && !unit->getType().isWorker()) fightFromBunker(world, *unit);
    } else if (unit->getType().canAttack()) {
      fight(world, *unit);
    }
  }
}

void advanceFightRules(World& world) {
  // Once a frame, whoever calls: the frame step, or a test that steps the world itself.
  int& lastFrame = fightState(world).lastFrame;
  if (lastFrame == world.frame()) return;
  lastFrame = world.frame();
  advanceSpells(world);
  advanceBullets(world);
  advanceCombat(world);
  updateDetection(world);
}

}  // namespace host::rules
