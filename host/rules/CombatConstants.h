#pragma once
// The fight rules' numbers that no type table holds: splash shares, spell durations and amounts,
// regeneration, cast ranges, bullet speeds. Every per-type number (damage, cooldowns, ranges, armour,
// sizes, energy costs) comes from the type tables. Sources are the sections of the game data (§).
// Amounts "in 1/256" are the game's fixed point, as it keeps hit points, shields and energy.

namespace host::rules {

// ---- Damage (§3) ----
constexpr int kMinimumDamage = 128;  // 0.5 hit point: every hit does at least this much
// Splash shares of the inner, median and outer radius, as divisors of the damage.
constexpr int kInnerSplashDivisor = 1;
constexpr int kMedianSplashDivisor = 2;
constexpr int kOuterSplashDivisor = 4;

// ---- Weapons that spread their hits (§2) ----
// A Glave Wurm bounces on twice after its first hit, each bounce hitting for a third of the last.
constexpr int kGlaveBounces = 2;
constexpr int kGlaveBounceDivisor = 3;
// (?) How far a glave looks for its next victim is not in the game data: the Mutalisk's own reach
// (its weapon's range, from the unit it struck) is what players see.
// (?) A Firebat's flame bursts in three spots along its line of fire, but the game data gives only
// that most targets take two of them (16 damage a stroke, not 24). The middle burst on the target
// and the other two this far before and beyond it give that: a Marine or a Zergling stands in their
// half-damage band, a large unit wholly inside them.
constexpr int kFlameBurstSpacing = 27;

// ---- Ranges (§3) ----
constexpr int kBunkerRangeBonus = 64;       // pixels added to the weapons of units inside a bunker
constexpr int kBunkerSeekBonus = 2 * 32;    // and two tiles to how far they look for targets

// ---- Cooldown (§3): stim or Adrenal Glands halve it, Ensnare adds a quarter, then the clamp ----
constexpr int kCooldownDivisor = 2;
constexpr int kEnsnareCooldownPercent = 125;
constexpr int kMinCooldown = 5;
constexpr int kMaxCooldown = 250;

// ---- Regeneration (§6), in 1/256 per frame ----
constexpr int kShieldRegenPerFrame = 7;
constexpr int kZergRegenPerFrame = 4;

// ---- Status timers (§6): the game counts them down in ticks of 8 frames ----
constexpr int kStatusTick = 8;

// ---- Spells (§4) ----
constexpr int kLockdownFrames = 131 * kStatusTick;
constexpr int kDefensiveMatrixFrames = 168 * kStatusTick;
constexpr int kDefensiveMatrixHitPoints = 250;
constexpr int kIrradiateFrames = 75 * kStatusTick;
constexpr int kIrradiateTicks = 75;       // the weapon's 250 damage is spread over this many ticks
constexpr int kIrradiateReach = 32;       // pixels around the irradiated unit that also suffer
constexpr int kEnsnareFrames = 75 * kStatusTick;
constexpr int kEnsnareHalfSide = 64;      // the square around the impact, in pixels
constexpr int kPlagueFrames = 75 * kStatusTick;
constexpr int kPlagueTicks = 76;          // the weapon's 300 damage is spread over this many ticks
constexpr int kPlagueHalfSide = 64;
constexpr int kStormTicks = 8;            // 8 ticks of the weapon's damage: 112 in all
constexpr int kEmpHalfSide = 64;
// (A Psionic Storm covers a square of its weapon's splash radius on each side of its centre.)

// Medic healing (§6): up to 200/256 hit points a frame within 30 pixels, one energy per 2 hit points.
constexpr int kHealPerFrame = 200;        // 1/256 hit points
constexpr int kHealHitPointsPerEnergy = 2;
constexpr int kHealReach = 30;
constexpr int kHealSeekReach = 160;       // an idle medic looks this far for someone to heal
// Cloaking drains energy every frame while it lasts (§4), in 1/256 energy.
constexpr int kWraithCloakDrain = 13;
constexpr int kGhostCloakDrain = 10;
// (?) The scan's lifetime comes from its animation and is not in the game data; players see it for
// about eleven seconds, which is what this gives.
constexpr int kScannerSweepFrames = 262;
// (?) Techs without a weapon of their own (Defensive Matrix, Healing) are cast from the range most
// spells share.
constexpr int kDefaultCastRange = 9 * 32;

// ---- Nuclear Strike (§4) ----
// The missile hurts by the target's size: at least this much, or two thirds of its hit points and
// shields together when that is more; explosive, in the weapon's three splash bands.
constexpr int kNukeLeastDamage = 500;
constexpr int kNukeShareNumerator = 2;
constexpr int kNukeShareDenominator = 3;
// (?) From launch to impact the game takes about fourteen seconds, as players time it: the missile
// rises, then falls on the painted spot. At 23.81 frames a second (Fastest), this many frames.
constexpr int kNukeFlightFrames = 333;

// ---- Chance (§3) ----
// Each attack's cooldown gets a random number of frames from this range added, both ends included.
constexpr int kCooldownJitterLow = -1;
constexpr int kCooldownJitterHigh = 2;
// A ranged shot from the ground at a ground unit on higher ground misses when a draw from 0 to 255
// is at most this: 120 in 256, about 47 shots in 100.
constexpr int kUphillMissDraw = 119;
// A missed shot lands this far from its target, in a random direction, and hurts nothing there but
// what its splash reaches, never the unit it missed.
constexpr int kMissDistance = 30;

// ---- Bullets ----
// (?) Flight speeds of projectiles come from the game's sprite data, which the game data does not
// list; these are what a player sees: "hit" effects appear at once at the target, missiles and
// grenades cross a typical range in a handful of frames. Pixels per frame.
constexpr int kHitEffectSpeed = 100000;  // lands on the next frame wherever the target is
constexpr int kMissileSpeed = 24;
constexpr int kGrenadeSpeed = 16;
constexpr int kSlowSpellSpeed = 12;      // Lockdown, Ensnare, Plague, EMP, Yamato and the like

}  // namespace host::rules
