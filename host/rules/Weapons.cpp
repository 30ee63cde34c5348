// What a unit can shoot, how far and how often: the type tables' weapons with the owner's range and
// cooldown upgrades, the bunker's bonus for its passengers, Stim Packs and Ensnare.
#include <algorithm>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/UpgradeEffects.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Only a bunker counts: a unit in any other transport gets neither the range bonus nor the seek
// bonus below.
bool inBunker(const HostUnit& unit) {
  return unit.transport() != nullptr && unit.transport()->getType() == BWAPI::UnitTypes::Terran_Bunker;
}

// Each of the weapon's target flags must hold for the target type. A flyer needs a weapon that
// targets air, and anything else one that targets ground. A weapon with several flags must pass
// all of them.
bool passesFilters(BWAPI::WeaponType weapon, BWAPI::UnitType target) {
  if (target.isFlyer() ? !weapon.targetsAir() : !weapon.targetsGround()) return false;
  if (weapon.targetsMechanical() && !target.isMechanical()) return false;
  if (weapon.targetsOrganic() && !target.isOrganic()) return false;
  if (weapon.targetsNonBuilding() && target.isBuilding()) return false;
  if (weapon.targetsNonRobotic() && target.isRobotic()) return false;
  if (weapon.targetsOrgOrMech() && !target.isOrganic() && !target.isMechanical()) return false;
  return true;
}

}  // namespace

// Chosen by the target's altitude alone. The result may be WeaponTypes::None, which gives
// weaponRange 0 and makes canStrike refuse.
BWAPI::WeaponType weaponAgainst(const HostUnit& unit, const HostUnit& target) {
  return target.getType().isFlyer() ? unit.getType().airWeapon() : unit.getType().groundWeapon();
}

int weaponRange(const HostUnit& unit, BWAPI::WeaponType weapon) {
  if (weapon == BWAPI::WeaponTypes::None) return 0;
  int range = weapon.maxRange();
  // hasUpgradeEffect adds the amount of the first matching researched upgrade onto the base range,
  // and leaves it alone when there is none.
  hasUpgradeEffect(unit, BWAPI::UpgradeEffect::WeaponRange, &range);
  // The air-range upgrade applies only to a weapon that is the air weapon and not also the ground
  // weapon. A unit whose one weapon hits both gets just the general range upgrade.
  if (weapon == unit.getType().airWeapon() && weapon != unit.getType().groundWeapon())
    hasUpgradeEffect(unit, BWAPI::UpgradeEffect::AirWeaponRange, &range);
  // The bunker bonus comes after the upgrades, so it stacks on the upgraded range.
  if (inBunker(unit)) range += kBunkerRangeBonus;
  return range;
}

// Starts from the table's seek range plus both range upgrades, each added at most once. It is then
// raised to at least either weapon's full range, bunker range bonus included. The bunker seek
// bonus is added after that, on top.
int seekRange(const HostUnit& unit) {
  const BWAPI::UnitType type = unit.getType();
  int range = type.seekRange();
  int bonus = 0;
  hasUpgradeEffect(unit, BWAPI::UpgradeEffect::WeaponRange, &bonus);
  hasUpgradeEffect(unit, BWAPI::UpgradeEffect::AirWeaponRange, &bonus);
  range += bonus;
  // Units the table gives no seek range look as far as they shoot.
  for (BWAPI::WeaponType weapon : {type.groundWeapon(), type.airWeapon()}) range = std::max(range, weaponRange(unit, weapon));
  if (inBunker(unit)) range += kBunkerSeekBonus;
  return range;
}

int attackCooldown(const HostUnit& unit, BWAPI::WeaponType weapon) {
  int cooldown = weapon.damageCooldown();
  // Stim Packs and the cooldown upgrade share one division, so a unit with both is divided only
  // once. Integer division truncates: 15 frames with a divisor of 2 becomes 7.
  if (unit.isStimmed() || hasUpgradeEffect(unit, BWAPI::UpgradeEffect::Cooldown)) cooldown /= kCooldownDivisor;
  // Ensnare scales the already reduced cooldown by a percentage. The clamp then keeps the result
  // within the host's bounds, whatever the table gave.
  if (unit.isEnsnared()) cooldown = cooldown * kEnsnareCooldownPercent / 100;
  return std::clamp(cooldown, kMinCooldown, kMaxCooldown);
}

// A unit that is neither cloaked nor burrowed is seen by everyone. A null player and the unit's
// own owner always count as detecting it. Otherwise the combat state's bit for the player's id
// decides, and a unit with no combat state counts as undetected.
bool isDetectedBy(const World& world, const HostUnit& unit, const HostPlayer* player) {
  if (!unit.isCloaked() && !unit.isBurrowed()) return true;
  if (player == nullptr || player == unit.owner()) return true;
  const CombatUnitState* state = findCombatState(world, unit);
  return state != nullptr && (state->detectedBy & (1u << player->getID())) != 0;
}

// Refuses in order: a dead or loaded target, a missing owner, or a target not hostile from the
// attacker's side. Next come invincible or spell types, then a weapon that is None or fails the
// target filters. Only then is cloak or burrow detection checked.
bool canStrike(const World& world, const HostPlayer* owner, BWAPI::WeaponType weapon, const HostUnit& target) {
  if (!target.alive() || target.isLoaded()) return false;
  if (owner == nullptr || target.owner() == nullptr || !owner->isEnemy(target.owner())) return false;
  const BWAPI::UnitType type = target.getType();
  if (type.isInvincible() || type.isSpell()) return false;
  if (weapon == BWAPI::WeaponTypes::None || !passesFilters(weapon, type)) return false;
  return isDetectedBy(world, target, owner);
}

// A unit never targets itself. The weapon is the one weaponAgainst picks for the target's
// altitude.
bool canAttack(const World& world, const HostUnit& unit, const HostUnit& target) {
  // Only what the player sees; a unit shot from unseen ground glimpses its attacker (Vision.cpp).
  return &unit != &target && world.knows(unit.owner(), &target) &&
         canStrike(world, unit.owner(), weaponAgainst(unit, target), target);
}

// Only lockdown counts as disabling here.
bool isDisabled(const HostUnit& unit) { return unit.isLockedDown(); }

}  // namespace host::rules
