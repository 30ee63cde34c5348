// What every race's plan starts from: the strengths' shared numbers, and the plan for each race.
#include "host/opponent/RacePlan.h"

namespace host::opponent {
namespace {

// What makes Easy easy, the same for every race: few workers, one or two bases, slow passes and
// small waves that give up early.
void makeEasy(StrengthPlan& easy) {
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
  easy.actPeriod = 24;
  easy.supplyMargin = 2;
  easy.supplyMarginPer = 10;
  easy.expandWhenRich = false;
}

// Hard plays to win: saturated bases, big waves that hold on, and a lean supply margin.
void makeHard(StrengthPlan& hard) {
  hard.maxWorkers = 56;
  hard.gasWorkersFrom = 10;
  hard.firstWave = 14;
  hard.waveGrowth = 8;
  hard.maxWave = 70;
  hard.retreatPercent = 30;
  hard.maxArmySupply = 200;
  hard.maxBases = 4;
  hard.actPeriod = 8;
  hard.supplyMargin = 4;
  hard.supplyMarginPer = 7;
  hard.expandWhenRich = true;
}

}  // namespace

RacePlan basePlan(BWAPI::Race race, BWAPI::UnitType worker, BWAPI::UnitType depot, BWAPI::UnitType supply,
                  BWAPI::UnitType refinery) {
  RacePlan plan{race, worker, depot, supply, refinery, {}, {}};
  makeEasy(plan.easy);
  makeHard(plan.hard);
  return plan;
}

const RacePlan& planFor(BWAPI::Race race) {
  if (race == BWAPI::Races::Protoss) return protossPlan();
  if (race == BWAPI::Races::Zerg) return zergPlan();
  return terranPlan();
}

}  // namespace host::opponent
