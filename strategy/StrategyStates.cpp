// The seven blocks of the plan, one per strategy state. Each runs on a synchronisation frame: it
// (re)asserts the wishes of the first rule that holds, then tests whether the state's goal is met.
// Wanting sets a count, it does not add; a wish is never taken back.
#include "strategy/StrategyManager.h"

using Slot = TerranUnitSlot;
using Research = ResearchSlot;

// The first rule that holds wins. With one Barracks and exactly four Marines, or more than four
// but no Bunker yet, no rule holds and the block asserts nothing that frame.
void StrategyManager::updateOpening() {
  if (own(Slot::CommandCenter) == 0) {
    want(Slot::CommandCenter, 1);
  } else if (own(Slot::Barracks) == 0) {
    want(Slot::Barracks, 1);
    want(Slot::SCV, 9);
    want(Slot::Marine, 12);
  } else if (own(Slot::Barracks) == 1 && own(Slot::Marine) < 4) {
    want(Slot::Bunker, 3);
  } else if (own(Slot::Barracks) == 1 && own(Slot::Bunker) >= 1 && own(Slot::Marine) > 4) {
    want(Slot::Barracks, 2);
  } else if (own(Slot::Barracks) >= 2 && own(Slot::Marine) >= 8) {
    // Reached only when both one-Barracks rules above fail: two Barracks and eight Marines, for
    // example, move the plan to state 1.
    enterState(1, "Pase al estado 1 en el strategy manager");
  }
}

void StrategyManager::updateAcademy() {
  if (own(Slot::Refinery) == 0)
    want(Slot::Refinery, 1);
  else if (own(Slot::Academy) == 0)
    want(Slot::Academy, 1);

  // The goal test stands outside the rule chain: any Academy plus more than 50 minerals and more
  // than 50 gas moves the plan on, whichever rule ran.
  const BWAPI::Player* self = BWAPI::Broodwar->self();
  if (self->minerals() > 50 && self->gas() > 50 && own(Slot::Academy) > 0)
    enterState(2, "Pase al estado 2 en el strategy manager");
}

void StrategyManager::updateComsatAndFactory() {
  if (own(Slot::CommandCenter) > 0 && own(Slot::ComsatStation) == 0) {
    want(Slot::ComsatStation, 1);
    want(Slot::Factory, 1);
  }
  // Checked after the first rule on the same frame, so the Comsat's arrival raises the SCV wish
  // and leaves the state at once.
  if (own(Slot::ComsatStation) > 0) {
    want(Slot::SCV, 15);
    enterState(3, "Pase al estado 3 en el strategy manager");
  }
}

void StrategyManager::updateSiegeTanks() {
  if (own(Slot::Factory) > 0 && own(Slot::MachineShop) == 0) {
    want(Slot::MachineShop, 1);
  } else if (own(Slot::MachineShop) > 0 && !ordered(Research::U238Shells)) {
    want(Slot::SiegeTankTankMode, 3);
    wish(Research::TankSiegeMode);
    wish(Research::U238Shells);
  }
  // The tank count must be exactly three, sieged tanks included; four owned tanks keep the plan
  // here.
  if (own(Slot::SiegeTankTankMode) == 3 && ordered(Research::TankSiegeMode))
    enterState(4, "Pase al estado 4 en el strategy manager");
}

void StrategyManager::updateTechAndUpgrades() {
  if (own(Slot::EngineeringBay) == 0) {
    want(Slot::EngineeringBay, 1);
    want(Slot::Vulture, 1);
    want(Slot::Marine, 27);
    wish(Research::StimPacks);
  } else if (own(Slot::Armory) == 0) {
    want(Slot::Armory, 1);
  } else if (own(Slot::Starport) == 0) {
    want(Slot::Starport, 1);
  } else if (own(Slot::Armory) > 0 && !ordered(Research::VehicleWeapons1)) {
    wish(Research::VehicleWeapons1);
    wish(Research::OpticalFlare);
  } else if (!ordered(Research::InfantryWeapons1)) {
    wish(Research::InfantryWeapons1);
    wish(Research::Restoration);
    wish(Research::CharonBoosters);
    want(Slot::Medic, 7);
    want(Slot::Goliath, 4);
    want(Slot::SiegeTankTankMode, 12);
  } else if (!ordered(Research::InfantryArmor1)) {
    wish(Research::InfantryArmor1);
  } else if (own(Slot::Starport) > 0 && own(Slot::ControlTower) == 0) {
    want(Slot::ControlTower, 1);
    want(Slot::ScienceFacility, 1);
    want(Slot::CovertOps, 1);
    wish(Research::Lockdown);
  }
  // Like the other goal tests this runs after the chain, so owning a Science Facility moves the
  // plan on whichever rule ran this frame.
  if (own(Slot::ScienceFacility) > 0) enterState(5, "Pase al estado 5 en el strategy manager");
}

void StrategyManager::updateExpansion() {
  if (own(Slot::CommandCenter) == 1 && own(Slot::Bunker) < 6) {
    want(Slot::CommandCenter, 2);
    want(Slot::Bunker, 6);
    want(Slot::Refinery, 2);
  }
  // A null message makes enterState print nothing; a second Command Center moves the plan on.
  if (own(Slot::CommandCenter) > 1) enterState(6, nullptr);
}

// State 6 has no goal test, so the plan stays here; each synchronisation asserts only the first
// unmet rule, so the upgrades are wished one at a time, in this order, as each gets ordered.
void StrategyManager::updateLateUpgrades() {
  if (own(Slot::ScienceVessel) == 0) {
    want(Slot::ScienceVessel, 1);
    want(Slot::Marine, 45);
  } else if (own(Slot::Bunker) == 6 && own(Slot::SiegeTankTankMode) == 3) {
    want(Slot::SiegeTankTankMode, 15);
  } else if (!ordered(Research::InfantryWeapons2)) {
    wish(Research::InfantryWeapons2);
  } else if (!ordered(Research::InfantryArmor2)) {
    wish(Research::InfantryArmor2);
  } else if (!ordered(Research::VehicleWeapons2)) {
    wish(Research::VehicleWeapons2);
  } else if (!ordered(Research::VehiclePlating1)) {
    wish(Research::VehiclePlating1);
  } else if (!ordered(Research::InfantryWeapons3)) {
    wish(Research::InfantryWeapons3);
  } else if (!ordered(Research::InfantryArmor3)) {
    wish(Research::InfantryArmor3);
  }
}
