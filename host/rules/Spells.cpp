// Casting: a caster told to use a spell on a unit or at a position walks until the target is within
// the spell's range, pays the energy and casts; spells with a projectile fly as a bullet and work
// where it lands, the others work at once. Scanner Sweep reaches anywhere: it puts a short-lived
// detector of the caster's owner over the spot.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/Movement.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Low edges are strict and high edges inclusive: with centre.x 100 and halfSide 20, a unit whose
// right edge is 80 is outside, while one whose left edge is 120 is inside.
bool inSquare(const HostUnit& unit, BWAPI::Position centre, int halfSide) {
  return unit.right() > centre.x - halfSide && unit.left() <= centre.x + halfSide &&
         unit.bottom() > centre.y - halfSide && unit.top() <= centre.y + halfSide;
}

// Living units on the ground or in the air whose box touches the square, in id order.
std::vector<HostUnit*> unitsInSquare(World& world, BWAPI::Position centre, int halfSide) {
  // Loaded units and spell units such as a scanner sweep are never collected, so area spells
  // neither hit carried units nor touch sweeps.
  std::vector<HostUnit*> found;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (!unit->isLoaded() && !unit->getType().isSpell() && inSquare(*unit, centre, halfSide)) found.push_back(unit);
  }
  return found;
}

// Clears only these debuffs; a defensive matrix and cloaking are left as they are.
void restore(HostUnit& unit) {
  StatusEffects& effects = unit.effects();
  effects.lockdown = 0;
  effects.ensnare = 0;
  effects.irradiate = 0;
  effects.plague = 0;
  effects.blind = false;
  effects.parasitedBy = 0;
}

// Spells with a weapon reach as far as that weapon's maximum range; the rest use
// kDefaultCastRange.
int castRange(BWAPI::TechType tech) {
  const BWAPI::WeaponType weapon = tech.getWeapon();
  return weapon != BWAPI::WeaponTypes::None ? weapon.maxRange() : kDefaultCastRange;
}

// Clearing the activity ends the cast, because advanceSpells calls stepCast only for the two
// casting activities.
void becomeIdle(World& world, HostUnit& caster) {
  halt(world, caster);
  caster.setActivity(Activity::Idle);
  caster.setOrderTech(BWAPI::TechTypes::None);
}

// The sweep's lifetime is counted down in stepSpellEffects, which kills it when it reaches zero.
void scan(World& world, HostUnit& comsat, BWAPI::Position position) {
  HostUnit* sweep = world.createUnit(comsat.owner(), BWAPI::UnitTypes::Spell_Scanner_Sweep, position);
  combatState(world, *sweep).lifetime = kScannerSweepFrames;
  announceCreate(world, *sweep);
}

// The tech's work on the spot; false when the game would refuse it (nothing is spent then).
bool cast(World& world, HostUnit& caster, BWAPI::TechType tech, HostUnit* target, BWAPI::Position position) {
  if (tech == BWAPI::TechTypes::Scanner_Sweep) return scan(world, caster, position), true;
  if (tech == BWAPI::TechTypes::Defensive_Matrix) {
    if (target == nullptr || target->getType().isBuilding()) return false;
    target->effects().defensiveMatrix = kDefensiveMatrixFrames;
    target->effects().defensiveMatrixHitPoints = kDefensiveMatrixHitPoints;
    combatState(world, *target).matrixFraction = 0;
    return true;
  }
  if (tech == BWAPI::TechTypes::Psionic_Storm) return placeStorm(world, caster.owner(), position), true;
  const BWAPI::WeaponType weapon = tech.getWeapon();
  if (weapon == BWAPI::WeaponTypes::None || tech == BWAPI::TechTypes::Nuclear_Strike ||
      tech == BWAPI::TechTypes::Spawn_Broodlings || tech == BWAPI::TechTypes::Dark_Swarm ||
      tech == BWAPI::TechTypes::Consume || tech == BWAPI::TechTypes::Spider_Mines)
    return false;
  if (tech == BWAPI::TechTypes::Lockdown && target != nullptr &&
      (!target->getType().isMechanical() || target->getType().isBuilding()))
    return false;
  launch(world, caster, target, position, weapon, 1);
  return true;
}

// Runs once per frame while casting. Target and energy are checked every frame, so a caster whose
// energy falls below the cost while walking gives up before reaching range.
void stepCast(World& world, HostUnit& caster) {
  const BWAPI::TechType tech = caster.orderTech();
  HostUnit* target = caster.activity() == Activity::CastAtUnit ? caster.orderTarget() : nullptr;
  if (caster.activity() == Activity::CastAtUnit && (target == nullptr || !target->alive() || target->isLoaded()))
    return becomeIdle(world, caster);
  if (caster.getEnergy() < tech.energyCost() || isDisabled(caster)) return becomeIdle(world, caster);
  if (tech == BWAPI::TechTypes::Healing) {
    // Healing a unit is the medic's ordinary work, paid as it goes.
    if (target == nullptr) return becomeIdle(world, caster);
    // Healing spends no energy here; the cast becomes the Heal activity on the same target.
    return caster.setActivity(Activity::Heal, target, target->getPosition());
  }
  if (tech == BWAPI::TechTypes::Nuclear_Strike) return stepNuclearStrike(world, caster);
  // A unit target's current position is used each frame, so the caster follows a moving target.
  const BWAPI::Position position = target != nullptr ? target->getPosition() : caster.orderPosition();
  // Scanner Sweep skips the approach and casts at once from any distance.
  if (tech != BWAPI::TechTypes::Scanner_Sweep) {
    const int range = castRange(tech);
    const MoveStatus status = target != nullptr ? approachUnit(world, caster, *target, range)
                                                : approachPosition(world, caster, position, range);
    if (status == MoveStatus::Unreachable) return becomeIdle(world, caster);
    if (status == MoveStatus::Moving) return;
  }
  // Energy is taken only when cast succeeds; a refused cast still leaves the caster idle with its
  // energy intact.
  if (cast(world, caster, tech, target, position)) caster.setEnergy(caster.getEnergy() - tech.energyCost());
  becomeIdle(world, caster);
}

}  // namespace

// EMP hits every unit in the square except the caster, including the caster's own side. Ensnare
// and Plague spare only the owner's units. Every other effect needs a live, unloaded target.
void applySpell(World& world, HostUnit* caster, HostPlayer* owner, BWAPI::WeaponType weapon, HostUnit* target,
                BWAPI::Position position) {
  const BWAPI::ExplosionType explosion = weapon.explosionType();
  if (explosion == BWAPI::ExplosionTypes::EMP_Shockwave) {
    for (HostUnit* unit : unitsInSquare(world, position, kEmpHalfSide)) {
      if (unit == caster) continue;
      setExactShields(world, *unit, 0);
      unit->setEnergy(0);
    }
    return;
  }
  if (explosion == BWAPI::ExplosionTypes::Ensnare || explosion == BWAPI::ExplosionTypes::Plague) {
    const bool ensnare = explosion == BWAPI::ExplosionTypes::Ensnare;
    for (HostUnit* unit : unitsInSquare(world, position, ensnare ? kEnsnareHalfSide : kPlagueHalfSide)) {
      if (unit->owner() == owner) continue;
      // Plague can still land on buildings and burrowed units; only Ensnare skips them.
      if (ensnare && (unit->getType().isBuilding() || unit->isBurrowed())) continue;
      (ensnare ? unit->effects().ensnare : unit->effects().plague) = ensnare ? kEnsnareFrames : kPlagueFrames;
    }
    return;
  }
  if (target == nullptr || !target->alive() || target->isLoaded()) return;
  StatusEffects& effects = target->effects();
  if (explosion == BWAPI::ExplosionTypes::Lockdown) {
    effects.lockdown = kLockdownFrames;
    target->setAttackTarget(nullptr);
    halt(world, *target);
  } else if (explosion == BWAPI::ExplosionTypes::Irradiate) {
    effects.irradiate = kIrradiateFrames;
  } else if (explosion == BWAPI::ExplosionTypes::Optical_Flare) {
    effects.blind = true;
  } else if (explosion == BWAPI::ExplosionTypes::Restoration) {
    restore(*target);
  } else if (explosion == BWAPI::ExplosionTypes::Parasite && owner != nullptr) {
    // Adds the owner's bit and keeps the bits of players who parasited the unit before.
    effects.parasitedBy |= 1u << owner->getID();
  }
}

// Steps a snapshot of the live units, so a unit created during this pass, such as a new scanner
// sweep, is first stepped next frame.
void advanceSpells(World& world) {
  std::vector<HostUnit*> units;
  units.reserve(world.liveUnits().size());
  for (BWAPI::Unit* handle : world.liveUnits()) units.push_back(static_cast<HostUnit*>(handle));
  for (HostUnit* unit : units) {
    // A unit earlier in the snapshot can kill this one during the same pass, for example by
    // Irradiate.
    if (!unit->alive()) continue;
    stepSpellEffects(world, *unit);
    // Irradiate can kill the unit it is stepping, so the cast runs only if the unit survived its
    // own effects.
    if (unit->alive() && (unit->activity() == Activity::CastAtUnit || unit->activity() == Activity::CastAtPosition))
      stepCast(world, *unit);
  }
}

}  // namespace host::rules
