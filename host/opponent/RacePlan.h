#pragma once
// What a built-in player of one race builds, as data: the build order (goals met in turn), the army
// it trains, and the numbers that make a strength (worker counts, wave sizes, how often it acts).
// One table per race and strength; the logic that carries them out is shared by every race.
#include <vector>

#include <BWAPI/SmallTypes.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

#include "host/opponent/BuiltInOpponent.h"

namespace host::opponent {

enum class StepKind {
  Make,      // own at least `count` units of `unit` (buildings, add-ons, morphs, a missile ...)
  Expand,    // own at least `count` resource depots
  Research,  // research `tech`
  Upgrade,   // reach level `count` of `upgrade`
};

struct BuildStep {
  int supply = 0;  // on-screen supply used before the step is taken up
  StepKind kind = StepKind::Make;
  BWAPI::UnitType unit = BWAPI::UnitTypes::None;
  int count = 1;
  BWAPI::TechType tech = BWAPI::TechTypes::None;
  BWAPI::UpgradeType upgrade = BWAPI::UpgradeTypes::None;
};

constexpr BuildStep make(int supply, BWAPI::UnitType unit, int count = 1) {
  return {.supply = supply, .kind = StepKind::Make, .unit = unit, .count = count};
}
constexpr BuildStep expand(int supply, int bases) { return {.supply = supply, .kind = StepKind::Expand, .count = bases}; }
constexpr BuildStep research(int supply, BWAPI::TechType tech) {
  return {.supply = supply, .kind = StepKind::Research, .tech = tech};
}
constexpr BuildStep upgrade(int supply, BWAPI::UpgradeType upgrade, int level = 1) {
  return {.supply = supply, .kind = StepKind::Upgrade, .count = level, .upgrade = upgrade};
}

// One kind of army unit and its share of the army; at most `limit` of them (0: no limit).
struct ArmyShare {
  BWAPI::UnitType unit;
  int weight = 1;
  int limit = 0;
};

struct StrengthPlan {
  std::vector<BuildStep> steps;
  std::vector<ArmyShare> army;
  int workersPerBase = 16;    // mineral workers wanted per base with a depot
  int maxWorkers = 60;
  int gasWorkersFrom = 10;    // workers before the refineries get theirs
  int scoutAtSupply = 10;     // on-screen supply at which a worker goes scouting
  int firstWave = 12;         // army supply (on-screen) that makes the first wave
  int waveGrowth = 6;         // each wave after a broken one waits for this much more
  int maxWave = 60;
  int retreatPercent = 35;    // a wave below this share of its starting value turns back
  int maxArmySupply = 200;    // on-screen
  int maxBases = 4;
  int actPeriod = 8;          // frames between economy and production passes
  int supplyMargin = 4;       // on-screen supply kept free, plus a share of what is used
  int supplyMarginPer = 8;    // one more free supply per this much used
  bool expandWhenRich = true; // takes another base when minerals pile up
  // More of this producer when minerals pile up past the build order, up to `maxProducers`.
  BWAPI::UnitType extraProducer = BWAPI::UnitTypes::None;
  int maxProducers = 0;
  bool burrowWatchers = false;  // Zerglings burrowed at empty bases as lookouts
  bool nuclearStrike = false;   // a Ghost calls down the silo's missile on the enemy base
};

struct RacePlan {
  BWAPI::Race race;
  BWAPI::UnitType worker;
  BWAPI::UnitType depot;
  BWAPI::UnitType supply;
  BWAPI::UnitType refinery;
  StrengthPlan easy;
  StrengthPlan hard;

  const StrengthPlan& forStrength(OpponentStrength strength) const {
    return strength == OpponentStrength::Easy ? easy : hard;
  }
};

// A race's plan with the strengths' shared numbers filled in; the race's own file adds the rest.
RacePlan basePlan(BWAPI::Race race, BWAPI::UnitType worker, BWAPI::UnitType depot, BWAPI::UnitType supply,
                  BWAPI::UnitType refinery);

const RacePlan& protossPlan();
const RacePlan& terranPlan();
const RacePlan& zergPlan();
// The plan for a race; Terran's for a race that has none of its own.
const RacePlan& planFor(BWAPI::Race race);

}  // namespace host::opponent
