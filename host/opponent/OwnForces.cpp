/*
 * Rebuilds the own-unit lists and per-type counts from scratch on every refresh, so nothing
 * lingers from an earlier pass. Eggs count as their hatching type, and queued units count as their
 * queued type. Unfinished units add only supply and, for buildings, a building entry. Each
 * completed unit lands in at most one list, and only army units add to the army totals.
 */
#include "host/opponent/OwnForces.h"

namespace host::opponent {

// Gas weighs the same as minerals here.
int valueOf(BWAPI::UnitType type) { return type.mineralPrice() + type.gasPrice(); }

bool isArmyType(BWAPI::UnitType type) {
  using namespace BWAPI;
  // Spider mines, scarabs and missiles can move, so the list below excludes them; a sieged tank
  // cannot move, so it passes only through this exception.
  if (type.isBuilding() || type.isWorker() || type.isSpell() || !type.canMove()) {
    // A sieged tank cannot move but is still a tank of the army.
    return type == UnitTypes::Terran_Siege_Tank_Siege_Mode;
  }
  return type != UnitTypes::Zerg_Larva && type != UnitTypes::Zerg_Egg && type != UnitTypes::Zerg_Lurker_Egg &&
         type != UnitTypes::Zerg_Overlord && type != UnitTypes::Terran_Nuclear_Missile &&
         type != UnitTypes::Protoss_Scarab && type != UnitTypes::Terran_Vulture_Spider_Mine;
}

void OwnForces::refresh(const HostPlayer& me) {
  // Everything is cleared first, because refresh runs every pass and would otherwise accumulate.
  workers.clear(), army.clear(), buildings.clear(), depots.clear(), overlords.clear();
  counts.clear();
  armySupply = armyValue = incomingSupply = 0;
  for (BWAPI::Unit* handle : me.ownUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (type == BWAPI::UnitTypes::Zerg_Egg || type == BWAPI::UnitTypes::Zerg_Lurker_Egg) {
      // An egg counts as what hatches from it.
      const BWAPI::UnitType hatching = unit->orderType();
      counts[hatching.getID()] += hatching.isTwoUnitsInOneEgg() ? 2 : 1;
      if (hatching.supplyProvided() > 0) incomingSupply += hatching.supplyProvided();
      continue;
    }
    ++counts[type.getID()];
    // A Siege Tank counts as one kind whatever its mode.
    if (type == BWAPI::UnitTypes::Terran_Siege_Tank_Siege_Mode) ++counts[BWAPI::UnitTypes::Terran_Siege_Tank_Tank_Mode.getID()];
    // Units still in a training queue count as existing, even though they are not in any list.
    for (BWAPI::UnitType queued : unit->trainingQueue()) ++counts[queued.getID()];
    // Unfinished units never enter workers, army or depots.
    if (!unit->isCompleted()) {
      if (type.supplyProvided() > 0) incomingSupply += type.supplyProvided();
      if (type.isBuilding()) buildings.push_back(unit);
      continue;
    }
    if (type.isBuilding()) {
      buildings.push_back(unit);
      if (type.isResourceDepot()) depots.push_back(unit);
    } else if (type.isWorker()) {
      workers.push_back(unit);
    } else if (type == BWAPI::UnitTypes::Zerg_Overlord) {
      overlords.push_back(unit);
    } else if (isArmyType(type) && !unit->isLoaded()) {
      army.push_back(unit);
      armySupply += type.supplyRequired();
      armyValue += valueOf(type);
    }
  }
}

}  // namespace host::opponent
