// Medics: a medic told to heal a unit (by the healing tech or a right-click), or an idle, holding or
// attack-moving medic that finds a wounded friend nearby, heals it: up to 200/256 hit points a frame
// within 30 pixels, at one energy for every 2 hit points, until it is whole, gone, or the energy runs
// out. A medic right-clicked onto its patient then follows it, as a right-click on a friend does.
// Only organic ground units that are not buildings can be healed, and never the medic itself.
#include <algorithm>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool canHeal(const HostUnit& medic, const HostUnit& patient) {
  const BWAPI::UnitType type = patient.getType();
  if (&medic == &patient || !patient.alive() || patient.isLoaded() || !patient.isCompleted()) return false;
  if (!type.isOrganic() || type.isBuilding() || type.isFlyer()) return false;
  return patient.owner() == medic.owner();
}

bool wounded(const World& world, const HostUnit& unit) {
  return exactHitPoints(world, unit) < unit.getType().maxHitPoints() * kFixedOne;
}

// The nearest wounded friend within `range` (edge to edge); the lowest id among equals.
HostUnit* findPatient(World& world, const HostUnit& medic, int range) {
  HostUnit* best = nullptr;
  double bestDistance = 0;
  for (BWAPI::Unit* handle : medic.owner()->ownUnits()) {
    auto* patient = static_cast<HostUnit*>(handle);
    if (!canHeal(medic, *patient) || !wounded(world, *patient)) continue;
    const double distance = edgeDistance(medic, *patient);
    if (distance > range) continue;
    if (best == nullptr || distance < bestDistance) best = patient, bestDistance = distance;
  }
  return best;
}

// Heals one frame's worth; false when there is nothing more to do (whole, or no energy).
bool heal(World& world, HostUnit& medic, HostUnit& patient) {
  const int missing = patient.getType().maxHitPoints() * kFixedOne - exactHitPoints(world, patient);
  const int amount = std::min(kHealPerFrame, missing);
  if (amount <= 0) return false;
  if (!spendEnergy(world, medic, amount / kHealHitPointsPerEnergy)) return false;
  setExactHitPoints(world, patient, exactHitPoints(world, patient) + amount);
  patient.effects().healedThisFrame = 1;
  return true;
}

// The heal is over: back to what the medic did before it found the patient by itself, by the patient
// when a right-click sent it there, or idle.
void finish(World& world, HostUnit& medic, HostUnit* patient) {
  CombatUnitState& state = combatState(world, medic);
  if (state.engagedTarget != nullptr) return disengage(world, medic);
  const bool follow = patient != nullptr && state.followWhenHealed == patient;
  state.followWhenHealed = nullptr;
  halt(world, medic);
  if (follow) medic.setActivity(Activity::Follow, patient, patient->getPosition());
  else medic.setActivity(Activity::Idle);
}

}  // namespace

bool startHealing(World& world, HostUnit& medic, HostUnit& patient) {
  if (medic.getType() != BWAPI::UnitTypes::Terran_Medic || !medic.isCompleted() || !canHeal(medic, patient) ||
      !wounded(world, patient))
    return false;
  // The player's order replaces whatever the medic had taken up by itself.
  CombatUnitState& state = combatState(world, medic);
  state.engagedTarget = nullptr;
  state.resumeAttackMove = false;
  state.followWhenHealed = &patient;
  halt(world, medic);
  medic.setAttackTarget(nullptr);
  medic.setActivity(Activity::Heal, &patient, patient.getPosition());
  return true;
}

void stepMedic(World& world, HostUnit& medic) {
  if (!medic.isCompleted() || isDisabled(medic)) return;
  const Activity activity = medic.activity();
  if (activity == Activity::Heal) {
    HostUnit* patient = medic.orderTarget();
    if (patient == nullptr || !canHeal(medic, *patient) || !wounded(world, *patient))
      return finish(world, medic, patient);
    if (edgeDistance(medic, *patient) > kHealReach) {
      if (approachUnit(world, medic, *patient, kHealReach) == MoveStatus::Unreachable) finish(world, medic, patient);
      return;
    }
    halt(world, medic);
    if (!heal(world, medic, *patient)) finish(world, medic, patient);
    return;
  }
  // Another order took over: a right-click's patient no longer waits to be followed.
  combatState(world, medic).followWhenHealed = nullptr;
  if (activity != Activity::Idle && activity != Activity::HoldPosition && activity != Activity::AttackMove) return;
  if (medic.getEnergy() <= 0) return;
  const bool holding = activity == Activity::HoldPosition;
  HostUnit* patient = findPatient(world, medic, holding ? kHealReach : kHealSeekReach);
  if (patient == nullptr) return;
  if (holding) {
    heal(world, medic, *patient);
    return;
  }
  engage(world, medic, *patient, true);
  if (edgeDistance(medic, *patient) <= kHealReach) heal(world, medic, *patient);
}

}  // namespace host::rules
