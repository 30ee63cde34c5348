#pragma once
// The game's rule numbers that are not part of any type table (mining, larvae, energy, repair,
// vision ...), named once here. Every per-type number (prices, times, speeds, sizes, sight) comes from
// the type tables instead.

namespace host::rules {

// ---- Fixed point: hit points, energy and speeds are kept in 1/256 units by the game ----
constexpr int kFixedOne = 256;

// ---- Economy ----
constexpr int kStartingMinerals = 50;
constexpr int kStartingGas = 0;
constexpr int kStartingWorkers = 4;
constexpr int kMineralsPerTrip = 8;
constexpr int kGasPerTrip = 8;
constexpr int kDepletedGasPerTrip = 2;  // a geyser with less than a trip left still gives this, for ever
// Frames a worker spends at a mineral patch once there: the 75-frame mining timer plus the turn
// toward the patch and the gathering animation's start (about 80 frames in all, as players measure).
constexpr int kMiningFrames = 80;
// Frames a worker spends inside a refinery.
constexpr int kGasHarvestFrames = 37;
// A worker counts as at a patch, refinery or depot within this many pixels, edge to edge.
constexpr int kGatherReach = 4;
// Frames a worker loses at each end of a trip (at the patch before it takes the patch, at the depot
// before it turns back) to what this host does not model: the engine looks at a worker's orders on a
// timer rather than every frame, plays the gather animation, and workers jostle at the mineral line.
// Calibrated once so that one worker per patch gathers at the public rate (about 65 minerals per game
// minute for an SCV) with the table's speed, acceleration and turn rate. A patch is taken only for the
// mining time itself, so a saturated patch yields 8 minerals per 80 frames, as players measure.
constexpr int kWorkerOrderDelayFrames = 13;
// A worker that finds its patch taken looks for a free patch within this distance of that patch.
constexpr int kMineralSwitchRange = 8 * 32;
// ... on arrival, and then every this many frames while it waits.
constexpr int kWaitingLookFrames = 8;

// ---- Supply, in half units ----
constexpr int kMaxSupply = 400;  // shown as 200

// ---- Production ----
constexpr int kQueueLength = 5;
constexpr int kMaxLarvae = 3;
constexpr int kLarvaFrames = 342;   // a hatchery grows a new larva this often while it has fewer than 3
constexpr int kStartingLarvae = 3;  // (?) the game-data notes 2 at creation refilled to 3; players see 3
// Buildings and units being made start at a tenth of their hit points and gain 0.9 * max / build time
// hit points per frame, so they end at full health.
constexpr int kConstructionStartDivisor = 10;
constexpr double kConstructionRateFactor = 0.9;
// Pixels between a producer's bottom edge and a new unit's top edge.
constexpr int kSpawnGap = 1;

// ---- Repair: a full repair costs about a third of the price ----
constexpr int kRepairCostDivisor = 3;
constexpr int kRepairReach = 8;

// ---- Energy ----
constexpr int kEnergyRegenPerFrame = 8;  // in 1/256 energy
constexpr int kStartingEnergyDivisor = 4;  // new casters start with a quarter of their maximum
constexpr int kShieldBatteryStartingEnergy = 100;

// ---- Siege Mode ----
// (?) The switch is animation-driven and not in the game's tables; about two and a half seconds of
// play is what players see, well inside the 300 frames that tests of the real host allow.
constexpr int kSiegeFrames = 60;

// ---- Transports ----
constexpr int kLoadReach = 8;

// ---- Speed upgrades and Stim Packs: speed x1.5, never below this many pixels per frame ----
constexpr double kSpeedBoostFactor = 1.5;
constexpr double kMinBoostedSpeed = 3.33;

// ---- Placement ----
constexpr int kDepotResourceGap = 3;  // clear tiles between a resource depot and any resource
// (?) A pylon powers the tiles whose centres lie in an ellipse of these half-axes around it.
constexpr int kPylonPowerHalfWidth = 8 * 32;
constexpr int kPylonPowerHalfHeight = 5 * 32;
// (?) Creep spreads around a hatchery or colony to an ellipse of these half-axes (in tiles).
constexpr int kCreepHalfWidthTiles = 10;
constexpr int kCreepHalfHeightTiles = 6;

// ---- Vision, in tiles ----
constexpr int kUnderConstructionSight = 4;
constexpr int kBlindSight = 2;
// A unit that is hit shows its owner the ground within this many tiles of its attacker's tile, for
// a moment and whatever the heights: how a tank firing from unseen high ground is seen, and answered.
constexpr int kAttackerGlimpseTiles = 1;
// (?) How long the glimpse lasts is not in the game data. About a second: long enough for the units
// that were hit to turn on the attacker, short enough that one that stops firing drops out of sight.
constexpr int kAttackerGlimpseFrames = 24;

}  // namespace host::rules
