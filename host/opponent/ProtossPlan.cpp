// The Protoss plans. Hard: two gateways, Dragoons with range, an early expansion, Dark Templar and
// High Templar with Psionic Storm, Observers, upgrades. Easy: a slow gateway army with a few Dark
// Templar. Arbiters and Reavers need buildings the type tables name only, so no plan has them.
#include "host/opponent/RacePlan.h"

namespace host::opponent {
namespace {

using namespace BWAPI;

// Starts from basePlan's numbers shared by all races and fills in both strengths' build orders and
// armies.
RacePlan makeProtoss() {
  RacePlan plan = basePlan(Races::Protoss, UnitTypes::Protoss_Probe, UnitTypes::Protoss_Nexus, UnitTypes::Protoss_Pylon,
                           UnitTypes::Protoss_Assimilator);
  // Each step's supply is on-screen supply used; make and expand counts are totals owned, so
  // Gateway 2 at 14 asks for a second gateway.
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
  // Pairs are weight then limit. At zero owned the fills are Zealot 1/3, Dragoon 1/4, Dark Templar
  // 1/2, High Templar 1, Observer 1, so a gateway makes Dragoons first; Observers come from
  // another producer and are weighed there.
  plan.hard.army = {{UnitTypes::Protoss_Zealot, 3},
                    {UnitTypes::Protoss_Dragoon, 4},
                    {UnitTypes::Protoss_Dark_Templar, 2, 4},
                    {UnitTypes::Protoss_High_Templar, 1, 3},
                    {UnitTypes::Protoss_Observer, 1, 2}};
  // 18 mineral workers a base instead of the default 16.
  plan.hard.workersPerBase = 18;
  plan.hard.scoutAtSupply = 9;
  // When minerals pile up, more gateways are added until 12 producers stand.
  plan.hard.extraProducer = UnitTypes::Protoss_Gateway;
  plan.hard.maxProducers = 12;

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
  // Easy keeps to the gateway: Zealots weigh most and at most two Dark Templar.
  plan.easy.army = {{UnitTypes::Protoss_Zealot, 3}, {UnitTypes::Protoss_Dragoon, 2}, {UnitTypes::Protoss_Dark_Templar, 1, 2}};
  return plan;
}

}  // namespace

const RacePlan& protossPlan() {
  // A function-local static, built once on first call; the reference stays valid for the program's
  // life.
  static const RacePlan plan = makeProtoss();
  return plan;
}

}  // namespace host::opponent
