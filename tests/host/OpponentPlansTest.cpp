// The built-in players' plans are data; these tests read them as a player would, step by step, and
// catch a table that names what cannot be made or asks for something before what it requires.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/opponent/RacePlan.h"

using namespace BWAPI;
using host::opponent::BuildStep;
using host::opponent::RacePlan;
using host::opponent::StepKind;
using host::opponent::StrengthPlan;

namespace {

// One plan under test: a name for SCOPED_TRACE, the accessor that returns a race's whole plan
// table, and which strength's half of that table to read.
struct PlanCase {
  const char* name;
  const RacePlan& (*plan)();
  host::OpponentStrength strength;
};

// Every race at both strengths, so each of the six step lists and armies is replayed on its own; a
// new race or strength is only checked once it has a row here.
const PlanCase kPlans[] = {
    {"protoss easy", host::opponent::protossPlan, host::OpponentStrength::Easy},
    {"protoss hard", host::opponent::protossPlan, host::OpponentStrength::Hard},
    {"terran easy", host::opponent::terranPlan, host::OpponentStrength::Easy},
    {"terran hard", host::opponent::terranPlan, host::OpponentStrength::Hard},
    {"zerg easy", host::opponent::zergPlan, host::OpponentStrength::Easy},
    {"zerg hard", host::opponent::zergPlan, host::OpponentStrength::Hard},
};

// A type with a price and a build time: its row has numbers, so the rules can make it.
bool makeable(UnitType type) { return type.buildTime() > 0 && type.mineralPrice() + type.gasPrice() > 0; }

// Membership is by type ID, because the sets hold ints rather than UnitType values.
bool has(const std::set<int>& owned, UnitType type) { return owned.count(type.getID()) > 0; }

// What a type needs besides itself: its producer and required units (add-ons on the producer count
// as owned once built), and its tech.
void expectRequirements(const std::set<int>& owned, const std::set<int>& techs, UnitType type, const char* where) {
  // The producer must already be owned by plain ID; for Zerg units that is the larva seeded before
  // the steps run.
  EXPECT_TRUE(has(owned, type.whatBuilds())) << type.getName() << " has no producer by " << where;
  // Plain ID membership, not countsAs, so a requirement on a Hatchery is met only if the Hatchery
  // ID itself was added, not by a Lair or Hive made later.
  for (UnitType required : type.requiredUnits())
    EXPECT_TRUE(has(owned, required)) << type.getName() << " needs " << required.getName() << " by " << where;
  // A required tech passes only if an earlier Research step added it; types with no required tech
  // skip this check.
  if (type.requiredTech() != TechTypes::None) {
    EXPECT_TRUE(techs.count(type.requiredTech().getID()) > 0) << type.getName() << " needs its tech by " << where;
  }
}

}  // namespace

// Replays each plan in order with a growing set of owned types and researched techs, so a step
// passes only if what it needs came from its starting set or a step before it. The army is then
// checked against the state left at the end of the list.
TEST(OpponentPlans, EveryStepAndArmyUnitCanBeMadeFromWhatCameBefore) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.name);
    const RacePlan& race = c.plan();
    const StrengthPlan& plan = race.forStrength(c.strength);
    // Each plan starts from its race's depot, worker and supply types; for Zerg the larva is added
    // so that larva-made units have a producer.
    std::set<int> owned = {race.depot.getID(), race.worker.getID(), race.supply.getID()};
    if (race.race == Races::Zerg) owned.insert(UnitTypes::Zerg_Larva.getID());
    std::set<int> techs;
    int supply = 0;
    for (const BuildStep& step : plan.steps) {
      // Supply may repeat but never drop: steps at 9, 9, 10 pass, while 10 then 9 fails.
      EXPECT_GE(step.supply, supply) << "steps go up in supply";
      supply = step.supply;
      switch (step.kind) {
        case StepKind::Make:
          EXPECT_TRUE(makeable(step.unit)) << step.unit.getName();
          expectRequirements(owned, techs, step.unit, "its step");
          // Recorded only after its own checks, so a step can never meet its own requirements.
          owned.insert(step.unit.getID());
          break;
        case StepKind::Expand:
          EXPECT_GE(step.count, 2);
          break;
        case StepKind::Research:
          // Only the researching type is checked here, not the tech's other requirements.
          EXPECT_TRUE(has(owned, step.tech.whatResearches())) << step.tech.getName();
          techs.insert(step.tech.getID());
          break;
        case StepKind::Upgrade:
          EXPECT_TRUE(has(owned, step.upgrade.whatUpgrades())) << step.upgrade.getName();
          // whatsRequired takes the level, so a step with count 2 is checked against what the
          // second level needs; None means nothing beyond the upgrader.
          if (step.upgrade.whatsRequired(step.count) != UnitTypes::None) {
            EXPECT_TRUE(has(owned, step.upgrade.whatsRequired(step.count))) << step.upgrade.getName();
          }
          // A count above the upgrade's number of levels fails; for an upgrade with three levels,
          // counts 1 to 3 pass.
          EXPECT_LE(step.count, step.upgrade.maxRepeats());
          break;
      }
    }
    // ASSERT stops the whole test, so once one army is empty the remaining plans go unchecked.
    ASSERT_FALSE(plan.army.empty());
    for (const auto& share : plan.army) {
      EXPECT_TRUE(makeable(share.unit)) << share.unit.getName();
      EXPECT_GT(share.weight, 0);
      // Units from a building or a larva are checked against everything the full step list owns.
      if (share.unit.whatBuilds().isBuilding() || share.unit.whatBuilds() == UnitTypes::Zerg_Larva) {
        expectRequirements(owned, techs, share.unit, "the end of the plan");
      } else {
        // Made from another army unit (a Lurker from a Hydralisk): that unit must be in the army.
        EXPECT_TRUE(std::any_of(plan.army.begin(), plan.army.end(),
                                [&](const auto& other) { return other.unit == share.unit.whatBuilds(); }))
            << share.unit.getName();
      }
    }
    // When set, the extra producer must be a type the plan starts with or one of its steps made.
    if (plan.extraProducer != UnitTypes::None) {
      EXPECT_TRUE(has(owned, plan.extraProducer));
    }
  }
}

// Compares the two strengths of each race field by field, then checks that each race's hard plan
// holds named units, techs and flags.
TEST(OpponentPlans, HardPlaysBiggerThanEasyAndUsesTheSpecialUnits) {
  for (const RacePlan* race : {&host::opponent::protossPlan(), &host::opponent::terranPlan(), &host::opponent::zergPlan()}) {
    SCOPED_TRACE(race->race.getName());
    EXPECT_GT(race->hard.maxWorkers, race->easy.maxWorkers);
    EXPECT_GT(race->hard.maxWave, race->easy.maxWave);
    EXPECT_GT(race->hard.maxBases, race->easy.maxBases);
    EXPECT_LT(race->hard.actPeriod, race->easy.actPeriod);
  }
  const auto inArmy = [](const StrengthPlan& plan, UnitType type) {
    return std::any_of(plan.army.begin(), plan.army.end(), [&](const auto& s) { return s.unit == type; });
  };
  const auto researches = [](const StrengthPlan& plan, TechType tech) {
    // Matches any step whose tech field equals the given tech, whatever that step's kind.
    return std::any_of(plan.steps.begin(), plan.steps.end(), [&](const BuildStep& s) { return s.tech == tech; });
  };
  const StrengthPlan& protoss = host::opponent::protossPlan().hard;
  EXPECT_TRUE(inArmy(protoss, UnitTypes::Protoss_Dragoon));      // mechanical
  EXPECT_TRUE(inArmy(protoss, UnitTypes::Protoss_Dark_Templar)); // cloaked
  EXPECT_TRUE(researches(protoss, TechTypes::Psionic_Storm));
  const StrengthPlan& terran = host::opponent::terranPlan().hard;
  for (UnitType mech : {UnitTypes::Terran_Vulture, UnitTypes::Terran_Siege_Tank_Tank_Mode, UnitTypes::Terran_Goliath,
                        UnitTypes::Terran_Wraith, UnitTypes::Terran_Ghost, UnitTypes::Terran_Science_Vessel})
    EXPECT_TRUE(inArmy(terran, mech)) << mech.getName();
  for (TechType tech : {TechTypes::Cloaking_Field, TechTypes::Personnel_Cloaking, TechTypes::Irradiate, TechTypes::Tank_Siege_Mode})
    EXPECT_TRUE(researches(terran, tech)) << tech.getName();
  EXPECT_TRUE(terran.nuclearStrike);
  const StrengthPlan& zerg = host::opponent::zergPlan().hard;
  EXPECT_TRUE(inArmy(zerg, UnitTypes::Zerg_Lurker));
  EXPECT_TRUE(inArmy(zerg, UnitTypes::Zerg_Queen));
  for (TechType tech : {TechTypes::Burrowing, TechTypes::Lurker_Aspect, TechTypes::Ensnare})
    EXPECT_TRUE(researches(zerg, tech)) << tech.getName();
  EXPECT_TRUE(zerg.burrowWatchers);
}
