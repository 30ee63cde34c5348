#pragma once
// What the files of the fight rules share among themselves (the frame step uses CombatRules.h).
#include <BWAPI/Position.h>
#include <BWAPI/TechType.h>
#include <BWAPI/WeaponType.h>

namespace host {
class World;
class HostPlayer;
class HostUnit;
class HostBullet;
}  // namespace host

namespace host::rules {

// ---- Bullets.cpp ----
// A shot or spell of `weapon` from `source` at a unit (target) or a position. Melee weapons and
// spells without a projectile land at once; the others fly as a bullet. A missed shot flies at the
// position beside the unit it `missed`, with no target.
void launch(World& world, HostUnit& source, HostUnit* target, BWAPI::Position position, BWAPI::WeaponType weapon,
            int hits, HostUnit* missed = nullptr);
// A Psionic Storm standing at the position for its ticks.
void placeStorm(World& world, HostPlayer* owner, BWAPI::Position position);

// ---- Impacts.cpp ----
// A shot arriving where it lands.
struct Impact {
  HostUnit* source = nullptr;  // the shooter, or null when it is dead
  HostPlayer* owner = nullptr;
  HostUnit* target = nullptr;  // the unit it strikes, or null (a shot at a spot, a target gone, a miss)
  HostUnit* missed = nullptr;  // the unit a missed shot was aimed at
  BWAPI::Position origin;      // where the shot left from
  BWAPI::Position at;          // where it lands
  BWAPI::WeaponType weapon;
  int hits = 1;   // hits it deals (projectiles per shot times hits per attack)
  int share = 1;  // what its damage is divided by (a Glave Wurm's bounces)
};
// Deals the shot's damage, or casts its spell: to the target, or by splash to what is near. A missed
// shot never hurts the unit it missed; its splash may hurt others where it lands.
void land(World& world, const Impact& impact);
// The splash band of a unit `distance` pixels from a blast of the weapon: the divisor of the damage
// (inner radius whole, median half, outer a quarter), or 0 when the blast misses it. Burrowed units
// take only the inner band.
int splashDivisor(BWAPI::WeaponType weapon, double distance, bool burrowed);

// ---- Spells.cpp ----
// The effect of a spell weapon arriving at the unit or position (Lockdown, Ensnare, Plague ...);
// its caster (may be null) is spared by its own EMP Shockwave.
void applySpell(World& world, HostUnit* caster, HostPlayer* owner, BWAPI::WeaponType weapon, HostUnit* target,
                BWAPI::Position position);

// ---- Nukes.cpp ----
// One frame of a ghost told to use Nuclear Strike at its order position: it walks until the spot is
// within its sight, has its player's first armed silo launch, paints the spot while the missile
// flies, and the missile lands. The ghost dying, being disabled or given another order loses the
// missile. Returns when the ghost's order is over (it is idle then).
void stepNuclearStrike(World& world, HostUnit& ghost);
// The player's first Nuclear Silo (in unit order) that holds a missile, or null.
HostUnit* armedSilo(const World& world, const HostPlayer& player);

// ---- SpellEffects.cpp ----
// One frame of the unit's timed effects: Irradiate and Plague ticks, an expired Defensive Matrix,
// cloaking's energy drain, a Scanner Sweep's lifetime.
void stepSpellEffects(World& world, HostUnit& unit);
// Storm ticks of a standing storm bullet.
void stepStorm(World& world, HostBullet& storm);

// ---- Healing.cpp ----
void stepMedic(World& world, HostUnit& medic);

// ---- Engagements (Attacks.cpp) ----
// Takes over a unit that found something to do on its own (a target, someone to heal) while idle or
// attack-moving: it remembers the attack-move, to take it up again when the work is done.
void engage(World& world, HostUnit& unit, HostUnit& target, bool heal);
// The work of an engaged unit is over: back to its attack-move, or idle.
void disengage(World& world, HostUnit& unit);
// An idle unit that is hit turns on its attacker when it can fight back (workers do not).
void answerAttack(World& world, HostUnit& victim, HostUnit& attacker);

// ---- Shared measures ----
// Pixels from a point to the nearest pixel of the unit's box (0 inside).
double distanceToBox(BWAPI::Position point, const HostUnit& unit);
// Pixels from the segment between two points to the nearest pixel of the unit's box (0 across it).
double distanceToBox(BWAPI::Position from, BWAPI::Position to, const HostUnit& unit);
// Whether a shot of the weapon fired by `owner` may strike the unit: an enemy's, alive, not inside a
// transport, of a kind the weapon hits, and detected when it is hidden.
bool canStrike(const World& world, const HostPlayer* owner, BWAPI::WeaponType weapon, const HostUnit& target);
// Spends energy in 1/256 (healing, cloaking); false, and nothing spent, when there is not enough.
bool spendEnergy(World& world, HostUnit& unit, int amount);

}  // namespace host::rules
