#pragma once
// What the fight rules keep beside the world's own state. Units are never freed during a match and
// their ids count up from 0, so per-unit state is a deque indexed by id (growing it keeps references).
#include <cstdint>
#include <deque>

#include <BWAPI/Position.h>

namespace host {
class World;
class HostUnit;
}  // namespace host

namespace host::rules {

struct CombatUnitState {
  // Fractions in 1/256 beside the shown whole values: shields are shown rounded down (the fraction
  // is in [0, 256)), the hit points Defensive Matrix still absorbs rounded up (in (-256, 0]).
  int shieldFraction = 0;
  int matrixFraction = 0;
  // Players (bit per player id) whose detectors or scans cover this unit now.
  std::uint32_t detectedBy = 0;
  // A unit that acquired a target on its own remembers what it was doing, to go back to it when the
  // target is gone: attack-move to `resumePosition`, or stand idle / hold (nothing to resume).
  HostUnit* engagedTarget = nullptr;
  bool resumeAttackMove = false;
  BWAPI::Position resumePosition = BWAPI::Positions::None;
  // (Medics) the unit a right-click told this medic to heal: it stays by it once it is whole.
  HostUnit* followWhenHealed = nullptr;
  // Frames a Scanner Sweep still lives (scan units only).
  int lifetime = 0;
  // The frame of the last Psionic Storm tick that hit it: storms do not stack.
  int stormTickFrame = -1;
  bool cloakedBySpell = false;  // Personnel Cloaking or Cloaking Field, which drain energy
  // (Ghosts) the frame the nuclear missile this ghost paints lands, or -1 when it paints none.
  int nukeLandsAt = -1;
};

struct CombatState {
  std::deque<CombatUnitState> units;
  int lastFrame = -1;  // the frame the fight rules last ran on
  // The game's chance (cooldown jitter, misses): one generator for the whole world, drawn from in the
  // fixed order of the rules, so a seed gives the same match every time.
  std::uint32_t random = 1;
};

// The fight rules' state of the world, made on first use.
CombatState& fightState(World& world);

// The fight state of the unit, made on first use.
CombatUnitState& combatState(World& world, const HostUnit& unit);
// The record for read-only callers, or null when the fight rules never touched the unit.
const CombatUnitState* findCombatState(const World& world, const HostUnit& unit);

// A number from 0 to bound - 1 from the world's generator (a linear congruential one, as the game
// keeps: cheap, and the same sequence on every machine).
int drawRandom(World& world, int bound);

}  // namespace host::rules
