// The three races' build orders and armies, Easy and Hard. Supply figures are on-screen supply used.
// Rows whose buildings the type tables list by name only (Hive, Defiler Mound, Ultralisk Cavern,
// Fleet Beacon, Arbiter Tribunal, Robotics Support Bay) cannot be built, so no plan names them or
// what they unlock (Defilers, Reavers, Arbiters, the Hive's upgrade levels).
#include "host/opponent/RacePlan.h"

namespace host::opponent {
namespace {

using namespace BWAPI;

RacePlan makeProtoss() {
  // After the race come the worker, depot, supply and gas building types; the two empty braces are
  // the strength plans filled in below.
  RacePlan plan{Races::Protoss, UnitTypes::Protoss_Probe, UnitTypes::Protoss_Nexus, UnitTypes::Protoss_Pylon,
                UnitTypes::Protoss_Assimilator, {}, {}};
  // Steps run in rising supply from 9 to 100. The three expand steps name 2, 3 and 4, the last
  // matching the 4 that makeHard sets as hard.maxBases.
  plan.hard.steps = {
      make(9, UnitTypes::Protoss_Gateway),
      make(10, UnitTypes::Protoss_Assimilator),
      make(12, UnitTypes::Protoss_Cybernetics_Core),
      make(14, UnitTypes::Protoss_Gateway, 2),
      upgrade(16, UpgradeTypes::Singularity_Charge),
      expand(18, 2),
      make(20, UnitTypes::Protoss_Citadel_of_Adun),
      make(22, UnitTypes::Protoss_Gateway, 3),
      make(24, UnitTypes::Protoss_Assimilator, 2),
      make(26, UnitTypes::Protoss_Templar_Archives),
      make(28, UnitTypes::Protoss_Robotics_Facility),
      make(30, UnitTypes::Protoss_Forge),
      make(32, UnitTypes::Protoss_Observatory),
      research(34, TechTypes::Psionic_Storm),
      make(36, UnitTypes::Protoss_Gateway, 5),
      upgrade(40, UpgradeTypes::Protoss_Ground_Weapons),
      upgrade(44, UpgradeTypes::Leg_Enhancements),
      expand(50, 3),
      make(56, UnitTypes::Protoss_Assimilator, 3),
      upgrade(60, UpgradeTypes::Protoss_Ground_Armor),
      make(64, UnitTypes::Protoss_Gateway, 7),
      upgrade(70, UpgradeTypes::Protoss_Ground_Weapons, 2),
      expand(90, 4),
      upgrade(100, UpgradeTypes::Protoss_Ground_Weapons, 3),
  };
  // The Templar rows follow the Templar Archives at 26 and the Observer follows the Observatory at
  // 32.
  plan.hard.army = {{UnitTypes::Protoss_Zealot, 3},
                    {UnitTypes::Protoss_Dragoon, 4},
                    {UnitTypes::Protoss_Dark_Templar, 2, 4},
                    {UnitTypes::Protoss_High_Templar, 1, 3},
                    {UnitTypes::Protoss_Observer, 1, 2}};
  // Set per race because makeHard never touches workersPerBase; the Easy value comes from makeEasy
  // for all three races.
  plan.hard.workersPerBase = 18;
  plan.hard.scoutAtSupply = 9;
  plan.hard.extraProducer = UnitTypes::Protoss_Gateway;
  // This varies by race: 12 here, 5 for Terran and 9 for Zerg.
  plan.hard.maxProducers = 12;

  // Easy opens one to four supply later than Hard and ends at 44 supply with one expansion,
  // matching the 2 that makeEasy sets as easy.maxBases.
  plan.easy.steps = {
      make(10, UnitTypes::Protoss_Gateway),
      make(14, UnitTypes::Protoss_Assimilator),
      make(16, UnitTypes::Protoss_Cybernetics_Core),
      make(20, UnitTypes::Protoss_Gateway, 2),
      expand(30, 2),
      make(34, UnitTypes::Protoss_Citadel_of_Adun),
      make(38, UnitTypes::Protoss_Templar_Archives),
      make(42, UnitTypes::Protoss_Forge),
      upgrade(44, UpgradeTypes::Protoss_Ground_Weapons),
  };
  plan.easy.army = {{UnitTypes::Protoss_Zealot, 3}, {UnitTypes::Protoss_Dragoon, 2}, {UnitTypes::Protoss_Dark_Templar, 1, 2}};
  return plan;
}

RacePlan makeTerran() {
  RacePlan plan{Races::Terran, UnitTypes::Terran_SCV, UnitTypes::Terran_Command_Center, UnitTypes::Terran_Supply_Depot,
                UnitTypes::Terran_Refinery, {}, {}};
  // The Nuclear Silo at 44 and the missile at 50 serve NuclearStrike. Machine Shop counts trail
  // the Factory counts: 2 after the second Factory at 24, 3 after the third at 58.
  plan.hard.steps = {
      make(9, UnitTypes::Terran_Barracks),
      make(10, UnitTypes::Terran_Refinery),
      make(13, UnitTypes::Terran_Factory),
      make(15, UnitTypes::Terran_Machine_Shop),
      research(17, TechTypes::Tank_Siege_Mode),
      expand(20, 2),
      make(22, UnitTypes::Terran_Academy),
      make(24, UnitTypes::Terran_Factory, 2),
      make(26, UnitTypes::Terran_Armory),
      make(28, UnitTypes::Terran_Refinery, 2),
      make(30, UnitTypes::Terran_Starport),
      make(32, UnitTypes::Terran_Control_Tower),
      make(34, UnitTypes::Terran_Science_Facility),
      research(36, TechTypes::Cloaking_Field),
      make(38, UnitTypes::Terran_Covert_Ops),
      research(40, TechTypes::Personnel_Cloaking),
      research(42, TechTypes::Irradiate),
      make(44, UnitTypes::Terran_Nuclear_Silo),
      make(46, UnitTypes::Terran_Comsat_Station),
      upgrade(48, UpgradeTypes::Terran_Vehicle_Weapons),
      make(50, UnitTypes::Terran_Nuclear_Missile),
      make(54, UnitTypes::Terran_Machine_Shop, 2),
      make(58, UnitTypes::Terran_Factory, 3),
      make(60, UnitTypes::Terran_Machine_Shop, 3),
      upgrade(66, UpgradeTypes::Terran_Vehicle_Plating),
      expand(70, 3),
      upgrade(80, UpgradeTypes::Terran_Vehicle_Weapons, 2),
      upgrade(90, UpgradeTypes::Charon_Boosters),
      expand(100, 4),
  };
  // The Ghost row provides the unit NuclearStrike takes out of ctx.own.army.
  plan.hard.army = {{UnitTypes::Terran_Marine, 2, 12},
                    {UnitTypes::Terran_Vulture, 2, 8},
                    {UnitTypes::Terran_Siege_Tank_Tank_Mode, 3},
                    {UnitTypes::Terran_Goliath, 2},
                    {UnitTypes::Terran_Medic, 1, 4},
                    {UnitTypes::Terran_Wraith, 1, 3},
                    {UnitTypes::Terran_Science_Vessel, 1, 2},
                    {UnitTypes::Terran_Ghost, 1, 2}};
  plan.hard.workersPerBase = 18;
  plan.hard.scoutAtSupply = 10;
  // No other plan here sets nuclearStrike, and NuclearStrike::update returns at once when it is
  // off.
  plan.hard.nuclearStrike = true;
  // Barracks need no gas, which the factories' units eat up.
  plan.hard.extraProducer = UnitTypes::Terran_Barracks;
  plan.hard.maxProducers = 5;

  plan.easy.steps = {
      make(10, UnitTypes::Terran_Barracks),
      make(14, UnitTypes::Terran_Refinery),
      make(16, UnitTypes::Terran_Academy),
      make(20, UnitTypes::Terran_Barracks, 2),
      make(24, UnitTypes::Terran_Factory),
      make(28, UnitTypes::Terran_Machine_Shop),
      expand(34, 2),
  };
  plan.easy.army = {{UnitTypes::Terran_Marine, 4},
                    {UnitTypes::Terran_Firebat, 1},
                    {UnitTypes::Terran_Medic, 1, 3},
                    {UnitTypes::Terran_Vulture, 1, 3},
                    {UnitTypes::Terran_Siege_Tank_Tank_Mode, 1, 2}};
  return plan;
}

RacePlan makeZerg() {
  RacePlan plan{Races::Zerg, UnitTypes::Zerg_Drone, UnitTypes::Zerg_Hatchery, UnitTypes::Zerg_Overlord,
                UnitTypes::Zerg_Extractor, {}, {}};
  // Zerg expand at 11, well before any other race. Lurker Aspect at 22 comes after the Hydralisk
  // Den at 14 and the Lair at 18, ahead of the Lurker row in the army.
  plan.hard.steps = {
      make(9, UnitTypes::Zerg_Spawning_Pool),
      make(10, UnitTypes::Zerg_Extractor),
      expand(11, 2),
      upgrade(12, UpgradeTypes::Metabolic_Boost),
      make(14, UnitTypes::Zerg_Hydralisk_Den),
      research(16, TechTypes::Burrowing),
      make(18, UnitTypes::Zerg_Lair),
      make(20, UnitTypes::Zerg_Evolution_Chamber),
      research(22, TechTypes::Lurker_Aspect),
      upgrade(24, UpgradeTypes::Grooved_Spines),
      make(26, UnitTypes::Zerg_Extractor, 2),
      make(28, UnitTypes::Zerg_Queens_Nest),
      upgrade(30, UpgradeTypes::Muscular_Augments),
      research(32, TechTypes::Ensnare),
      upgrade(34, UpgradeTypes::Zerg_Missile_Attacks),
      expand(36, 3),
      make(40, UnitTypes::Zerg_Spire),
      upgrade(44, UpgradeTypes::Zerg_Carapace),
      expand(50, 4),
      make(56, UnitTypes::Zerg_Extractor, 3),
      upgrade(60, UpgradeTypes::Zerg_Missile_Attacks, 2),
      upgrade(70, UpgradeTypes::Zerg_Carapace, 2),
  };
  plan.hard.army = {{UnitTypes::Zerg_Zergling, 2, 24},
                    {UnitTypes::Zerg_Hydralisk, 4},
                    {UnitTypes::Zerg_Lurker, 2, 6},
                    {UnitTypes::Zerg_Mutalisk, 2, 10},
                    {UnitTypes::Zerg_Queen, 1, 2}};
  plan.hard.workersPerBase = 16;
  plan.hard.scoutAtSupply = 9;
  // Set only for Zerg Hard, after Burrowing is researched at 16.
  plan.hard.burrowWatchers = true;
  // Larvae are the Zerg's production: more hatcheries at home when minerals pile up.
  plan.hard.extraProducer = UnitTypes::Zerg_Hatchery;
  plan.hard.maxProducers = 9;

  // Easy researches Burrowing at 20, but burrowWatchers is not set for it here.
  plan.easy.steps = {
      make(10, UnitTypes::Zerg_Spawning_Pool),
      make(12, UnitTypes::Zerg_Extractor),
      make(16, UnitTypes::Zerg_Hydralisk_Den),
      research(20, TechTypes::Burrowing),
      expand(26, 2),
      upgrade(30, UpgradeTypes::Metabolic_Boost),
  };
  plan.easy.army = {{UnitTypes::Zerg_Zergling, 3}, {UnitTypes::Zerg_Hydralisk, 2}};
  return plan;
}

// What makes Easy easy, the same for every race: few workers, one or two bases, slow passes and
// small waves that give up early.
void makeEasy(StrengthPlan& easy) {
  // makeEasy runs after the race functions, so any field set in both takes this value. Note that
  // 12 workers per base times 2 bases is 24, above maxWorkers 22.
  easy.workersPerBase = 12;
  easy.maxWorkers = 22;
  easy.gasWorkersFrom = 12;
  easy.scoutAtSupply = 12;
  easy.firstWave = 6;
  easy.waveGrowth = 2;
  easy.maxWave = 16;
  easy.retreatPercent = 45;
  easy.maxArmySupply = 40;
  easy.maxBases = 2;
  // Opponent::onFrame only acts on multiples of kTick (4), so actPeriod must be a multiple of 4. A
  // period of 6, for example, would only fire on multiples of 12.
  easy.actPeriod = 24;
  easy.supplyMargin = 2;
  easy.supplyMarginPer = 10;
  easy.expandWhenRich = false;
}

// Hard plays to win: saturated bases, big waves that hold on, and a lean supply margin.
void makeHard(StrengthPlan& hard) {
  // Zerg's 16 workers per base times 4 bases equals 64. For Protoss and Terran, 18 times 4 is 72,
  // above this cap.
  hard.maxWorkers = 64;
  hard.gasWorkersFrom = 10;
  hard.firstWave = 14;
  hard.waveGrowth = 8;
  hard.maxWave = 70;
  hard.retreatPercent = 30;
  hard.maxArmySupply = 200;
  hard.maxBases = 4;
  // Hard's production pass runs every 8 frames, three times as often as Easy's 24.
  hard.actPeriod = 8;
  hard.supplyMargin = 4;
  hard.supplyMarginPer = 7;
  hard.expandWhenRich = true;
}

// Race-specific values are set first, then the shared Easy and Hard settings are applied on top.
RacePlan finish(RacePlan plan) {
  makeEasy(plan.easy);
  makeHard(plan.hard);
  return plan;
}

}  // namespace

const RacePlan& protossPlan() {
  // Built once on the first call, with C++11 making that initialisation thread-safe; every later
  // call returns the same object.
  static const RacePlan plan = finish(makeProtoss());
  return plan;
}

const RacePlan& terranPlan() {
  static const RacePlan plan = finish(makeTerran());
  return plan;
}

const RacePlan& zergPlan() {
  static const RacePlan plan = finish(makeZerg());
  return plan;
}

const RacePlan& planFor(BWAPI::Race race) {
  if (race == BWAPI::Races::Protoss) return protossPlan();
  if (race == BWAPI::Races::Zerg) return zergPlan();
  // Any race other than Protoss or Zerg falls through to the Terran plan.
  return terranPlan();
}

}  // namespace host::opponent
