// The Terran plans. Hard: factory first with Siege Mode, an expansion, Goliaths, cloaking Wraiths and
// Ghosts, Science Vessels with Irradiate, and a Nuclear Silo whose missile a Ghost calls down. Easy:
// infantry from two barracks and a few machines.
#include "host/opponent/RacePlan.h"

namespace host::opponent {
namespace {

using namespace BWAPI;

RacePlan makeTerran() {
  // Starts from the shared base plan for this race's worker, main building, supply building and
  // gas building; only the fields set below are changed.
  RacePlan plan = basePlan(Races::Terran, UnitTypes::Terran_SCV, UnitTypes::Terran_Command_Center, UnitTypes::Terran_Supply_Depot,
                           UnitTypes::Terran_Refinery);
  // The first argument rises from step to step. A type that comes back carries a second number
  // counting up: Refinery, then 2; Factory, then 2, then 3; expansions 2, 3 and 4.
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
  // Some entries carry a third number, others do not; Siege Tanks and Goliaths have none.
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
  // Goes with the Covert Ops, Nuclear Silo and Nuclear Missile steps and the Ghosts in the army.
  plan.hard.nuclearStrike = true;
  // Barracks need no gas, which the factories' units eat up.
  plan.hard.extraProducer = UnitTypes::Terran_Barracks;
  plan.hard.maxProducers = 5;

  // The easy plan only builds and expands once; it has no research or upgrade steps.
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

}  // namespace

const RacePlan& terranPlan() {
  // A function-local static: built once on the first call, with thread-safe initialization, and
  // kept until the program ends, so the returned reference stays valid.
  static const RacePlan plan = makeTerran();
  return plan;
}

}  // namespace host::opponent
