#pragma once
// The fight rules: weapons and damage, bullets, medics, spells and their effects, cloaking,
// burrowing and detection. The frame step calls advanceFightRules once per frame after every unit
// has moved and worked (or the four steps it is made of, in its order); orders reach the rest
// through the start... functions below.
#include <cstdint>

#include <BWAPI/Position.h>
#include <BWAPI/TechType.h>
#include <BWAPI/WeaponType.h>

namespace host {
class World;
class HostPlayer;
class HostUnit;
}  // namespace host

namespace host::rules {

// ---- The frame: advanceSpells, advanceCombat, advanceBullets, updateDetection, in this order ----
void advanceFightRules(World& world);

// Casts whose caster is in range take effect (or the caster walks closer); the effects' timers do
// their work (Irradiate, Plague, Defensive Matrix running out, cloaking's energy, scans expiring);
// Psionic Storms hit what stands in them.
void advanceSpells(World& world);
// Shields and Zerg hit points regenerate; weapons cool down; idle, holding and attack-moving units
// pick targets within their seek range; units with a target in range fire (a bullet, or at once for
// melee); bunkers' passengers fire; medics heal.
void advanceCombat(World& world);
// Bullets fly one frame; those that arrive deal their damage (with splash) or their spell.
void advanceBullets(World& world);
// Which players detect each cloaked or burrowed unit (their detectors' sight, their scans); sets
// HostUnit::detectedByViewer for the world's viewer.
void updateDetection(World& world);

// Seeds the game's chance (cooldown jitter, missed shots); a match seeds it from its own seed, a
// world left unseeded draws the same numbers every time.
void seedFightRandom(World& world, std::uint32_t seed);

// ---- Nuclear strikes ----
// Whether a Nuclear Silo holds a finished missile.
bool siloHasNuke(const World& world, const HostUnit& silo);
// The frame on which the missile that the ghost paints lands, or -1 when it paints none.
int nukeLandingFrame(const World& world, const HostUnit& ghost);

// ---- Damage ----
// Damage in 1/256 hit points (shields and hit points together) that one hit of `weapon` from
// `attacker` does to `target` as it stands now: upgrades of both owners, armour, shields, size,
// Defensive Matrix and the 0.5 minimum. `divisor` is the splash share (1, 2 or 4).
int damageDealt(const HostUnit& attacker, BWAPI::WeaponType weapon, const HostUnit& target, int divisor = 1);
// The same, from bare numbers: `damage` in 1/256 after upgrades and splash.
struct Hit {
  int matrix = 0;     // absorbed by Defensive Matrix, 1/256
  int shields = 0;    // taken off shields, 1/256
  int hitPoints = 0;  // taken off hit points, 1/256
};
Hit computeHit(int damage, BWAPI::DamageType type, BWAPI::UnitSizeType size, int armor, int shieldArmor,
               int shields, int matrix);
// Deals one hit of `damage` (1/256, after upgrades and splash) of the weapon's damage type to the
// target: matrix, shields, armour, size; kills the target at zero hit points (World::killUnit). The
// attacker may be null (a spell whose caster died); an idle victim that can fight back turns on it.
void dealDamage(World& world, HostUnit* attacker, HostUnit& target, int damage, BWAPI::WeaponType weapon);
// Takes damage (1/256) straight off shields then hit points, or hit points only, with no armour:
// storms, Irradiate, Plague. Plague never kills: `floor` is the least the hit points may fall to.
void dealPlainDamage(World& world, HostUnit& target, int damage, bool hitShields, int floor = 0);
// Hit points and shields in 1/256, with the fractions the rules keep.
int exactHitPoints(const World& world, const HostUnit& unit);
int exactShields(const World& world, const HostUnit& unit);
int exactMatrix(const World& world, const HostUnit& unit);
void setExactHitPoints(World& world, HostUnit& unit, int hitPoints);
void setExactShields(World& world, HostUnit& unit, int shields);
// The weapon's damage per hit for the owner's upgrade level, in 1/256 (before armour and size).
int weaponDamage(const HostPlayer* owner, BWAPI::WeaponType weapon);
// Armour of the unit with its owner's upgrades; shield armour (Plasma Shields) of a shielded unit.
int armorOf(const HostUnit& unit);
int shieldArmorOf(const HostUnit& unit);

// ---- Weapons ----
// The weapon the unit uses against the target (ground or air), or WeaponTypes::None.
BWAPI::WeaponType weaponAgainst(const HostUnit& unit, const HostUnit& target);
// Its reach in pixels, edge to edge, with range upgrades and the bunker bonus of a passenger.
int weaponRange(const HostUnit& unit, BWAPI::WeaponType weapon);
// How far an idle, holding or attack-moving unit looks for targets, in pixels.
int seekRange(const HostUnit& unit);
// Frames between two attacks: Stim Packs, Adrenal Glands, Ensnare, clamped (each attack then adds
// the game's small random jitter to it).
int attackCooldown(const HostUnit& unit, BWAPI::WeaponType weapon);
// Whether the unit may attack the target at all: enemies, weapon filters, no spells, and a target its
// player sees now (on a tile in its vision, and detected when cloaked or burrowed).
bool canAttack(const World& world, const HostUnit& unit, const HostUnit& target);
// Whether a player's detectors (or scans) cover the unit; a unit that is neither cloaked nor
// burrowed is always detected.
bool isDetectedBy(const World& world, const HostUnit& unit, const HostPlayer* player);
// Locked down, in stasis, or otherwise unable to act (movement should also stand still).
bool isDisabled(const HostUnit& unit);

// ---- Abilities that orders start (wired into the use-tech order and the right-click) ----
// A medic's right-click on a wounded friend it can heal: it goes to it and heals it, then follows
// it. False when the right-click is no such order (for a friend that needs nothing it only follows).
bool startHealing(World& world, HostUnit& medic, HostUnit& patient);
// Personnel Cloaking or Cloaking Field: 25 energy, then a drain until energy runs out or decloak.
bool startCloaking(World& world, HostUnit& unit, BWAPI::TechType tech);
void decloak(World& world, HostUnit& unit);
// Zerg burrowing: the unit stops and hides (cloaked to those without detection).
bool startBurrow(World& world, HostUnit& unit);
// Comes up again at once, as burrowing goes down at once; false when the unit is not burrowed.
bool unburrow(World& world, HostUnit& unit);

}  // namespace host::rules
