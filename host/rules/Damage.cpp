// Damage as the game deals it, in 1/256 hit points: the weapon's damage with its upgrade, at least
// half a point; Defensive Matrix absorbs first; shields take it whole (less their armour) and know no
// size; what is left loses the target's armour and then the damage type's share against its size;
// a hit that did nothing to shields still takes half a point of hit points. Hit points and shields
// are whole numbers on the units with the fractions kept beside them: hit points are shown rounded up
// (a unit with half a point left shows 1), shields and energy rounded down, as the game reports them.
#include <algorithm>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

int upgradeLevel(const HostPlayer* owner, BWAPI::UpgradeType upgrade) {
  if (owner == nullptr || upgrade == BWAPI::UpgradeTypes::None) return 0;
  return owner->upgradeLevel(upgrade);
}

// Splits an exact amount into the whole value shown (rounded up) and the fraction in (-256, 0].
int wholeOf(int exact) { return exact <= 0 ? 0 : (exact + kFixedOne - 1) / kFixedOne; }

}  // namespace

int weaponDamage(const HostPlayer* owner, BWAPI::WeaponType weapon) {
  return (weapon.damageAmount() + weapon.damageBonus() * upgradeLevel(owner, weapon.upgradeType())) * kFixedOne;
}

int armorOf(const HostUnit& unit) {
  return unit.getType().armor() + upgradeLevel(unit.owner(), unit.getType().armorUpgrade());
}

int shieldArmorOf(const HostUnit& unit) {
  if (unit.getType().maxShields() <= 0) return 0;
  return upgradeLevel(unit.owner(), BWAPI::UpgradeTypes::Protoss_Plasma_Shields);
}

Hit computeHit(int damage, BWAPI::DamageType type, BWAPI::UnitSizeType size, int armor, int shieldArmor,
               int shields, int matrix) {
  Hit hit;
  damage = std::max(damage, kMinimumDamage);
  if (matrix > 0) {
    hit.matrix = std::min(damage, matrix);
    damage -= hit.matrix;
  }
  const bool ignoreArmor = type == BWAPI::DamageTypes::Ignore_Armor;
  if (damage > 0 && shields >= kFixedOne) {
    if (!ignoreArmor && shieldArmor > 0)
      damage = damage <= shieldArmor * kFixedOne ? kMinimumDamage : damage - shieldArmor * kFixedOne;
    hit.shields = std::min(damage, shields);
    damage -= hit.shields;
  }
  if (damage > 0) {
    if (!ignoreArmor) damage = std::max(0, damage - armor * kFixedOne);
    damage = damage * type.percentAgainst(size) / 100;
  }
  if (hit.shields == 0 && damage < kMinimumDamage) damage = kMinimumDamage;
  hit.hitPoints = damage;
  return hit;
}

int exactHitPoints(const World& world, const HostUnit& unit) {
  const UnitState* state = findUnitState(world, unit);
  return unit.getHitPoints() * kFixedOne + (state != nullptr ? state->hitPointFraction : 0);
}

int exactShields(const World& world, const HostUnit& unit) {
  const CombatUnitState* state = findCombatState(world, unit);
  return unit.getShields() * kFixedOne + (state != nullptr ? state->shieldFraction : 0);
}

int exactMatrix(const World& world, const HostUnit& unit) {
  if (unit.effects().defensiveMatrix <= 0) return 0;
  const CombatUnitState* state = findCombatState(world, unit);
  return unit.effects().defensiveMatrixHitPoints * kFixedOne + (state != nullptr ? state->matrixFraction : 0);
}

void setExactHitPoints(World& world, HostUnit& unit, int hitPoints) {
  const int whole = wholeOf(hitPoints);
  unit.setHitPoints(whole);
  unitState(world, unit).hitPointFraction = std::min(0, hitPoints - whole * kFixedOne);
}

void setExactShields(World& world, HostUnit& unit, int shields) {
  shields = std::max(0, shields);
  unit.setShields(shields / kFixedOne);
  combatState(world, unit).shieldFraction = shields % kFixedOne;
}

int damageDealt(const HostUnit& attacker, BWAPI::WeaponType weapon, const HostUnit& target, int divisor) {
  const World& world = target.world();
  const Hit hit = computeHit(weaponDamage(attacker.owner(), weapon) / divisor, weapon.damageType(),
                             target.getType().size(), armorOf(target), shieldArmorOf(target),
                             exactShields(world, target), exactMatrix(world, target));
  return hit.matrix + hit.shields + hit.hitPoints;
}

void dealDamage(World& world, HostUnit* attacker, HostUnit& target, int damage, BWAPI::WeaponType weapon) {
  if (!target.alive() || target.isLoaded() || target.getType().isInvincible()) return;
  const int matrix = exactMatrix(world, target);
  const int shields = exactShields(world, target);
  const Hit hit = computeHit(damage, weapon.damageType(), target.getType().size(), armorOf(target),
                             shieldArmorOf(target), shields, matrix);
  if (hit.matrix > 0) {
    const int left = matrix - hit.matrix;
    target.effects().defensiveMatrixHitPoints = wholeOf(left);
    combatState(world, target).matrixFraction = std::min(0, left - wholeOf(left) * kFixedOne);
    if (left <= 0) target.effects().defensiveMatrix = 0;  // a spent matrix is gone
  }
  if (hit.shields > 0) setExactShields(world, target, shields - hit.shields);
  dealPlainDamage(world, target, hit.hitPoints, false);
  if (attacker != nullptr && attacker->alive()) {
    glimpseAttacker(world, target.owner(), *attacker);
    answerAttack(world, target, *attacker);
  }
}

void dealPlainDamage(World& world, HostUnit& target, int damage, bool hitShields, int floor) {
  if (!target.alive() || damage <= 0 || target.getType().isInvincible()) return;
  if (hitShields) {
    const int shields = exactShields(world, target);
    const int taken = std::min(shields, damage);
    if (taken > 0) setExactShields(world, target, shields - taken);
    damage -= taken;
  }
  if (damage <= 0) return;
  const int hitPoints = exactHitPoints(world, target);
  if (floor > 0) {
    // Plague takes a unit down to the floor at most, never below it.
    if (hitPoints > floor) setExactHitPoints(world, target, std::max(floor, hitPoints - damage));
    return;
  }
  if (hitPoints - damage <= 0) {
    world.killUnit(&target);
    return;
  }
  setExactHitPoints(world, target, hitPoints - damage);
}

}  // namespace host::rules
