// The Zerg plans. Hard: pool, early expansion, Hydralisks, Burrowing and Lurkers, Queens with
// Ensnare, Mutalisks, more hatcheries as the money comes. Easy: Zerglings and Hydralisks. Defilers
// (and so Plague) need a Defiler Mound, which the type tables name only: no plan has them.
#include "host/opponent/RacePlan.h"

namespace host::opponent {
namespace {

using namespace BWAPI;

RacePlan makeZerg() {
  RacePlan plan = basePlan(Races::Zerg, UnitTypes::Zerg_Drone, UnitTypes::Zerg_Hatchery, UnitTypes::Zerg_Overlord,
                           UnitTypes::Zerg_Extractor);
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
  plan.hard.burrowWatchers = true;
  // Larvae are the Zerg's production: more hatcheries at home when minerals pile up.
  plan.hard.extraProducer = UnitTypes::Zerg_Hatchery;
  plan.hard.maxProducers = 9;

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

}  // namespace

const RacePlan& zergPlan() {
  static const RacePlan plan = makeZerg();
  return plan;
}

}  // namespace host::opponent
