// Whether a unit type can be made now: the producer (with the add-on the type needs), the required
// buildings and tech, the stock and the supply.
#include "host/rules/Activities.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool producerFits(const HostUnit& producer, BWAPI::UnitType type) {
  if (producer.getType() != type.whatBuilds() || !producer.isCompleted() || !producer.alive() || producer.isLoaded())
    return false;
  // Units that need an add-on need it on their own producer (a tank needs the factory's machine shop).
  for (BWAPI::UnitType required : type.requiredUnits()) {
    if (required.isAddon() && required.whatBuilds() == producer.getType()) {
      const HostUnit* addon = producer.addon();
      if (addon == nullptr || !addon->alive() || addon->getType() != required || !addon->isCompleted()) return false;
    }
  }
  return true;
}

// A hatchery stands for its larvae when asked to make what larvae make.
const HostUnit* larvaOf(const World& world, const HostUnit& hatchery) {
  const UnitState* state = findUnitState(world, hatchery);
  if (state == nullptr) return nullptr;
  for (const HostUnit* larva : state->larvae)
    if (larva->alive() && larva->getType() == BWAPI::UnitTypes::Zerg_Larva) return larva;
  return nullptr;
}

}  // namespace

bool countsAs(BWAPI::UnitType type, BWAPI::UnitType named) {
  if (type == named) return true;
  if (named == BWAPI::UnitTypes::Zerg_Hatchery) return type == BWAPI::UnitTypes::Zerg_Lair || type == BWAPI::UnitTypes::Zerg_Hive;
  if (named == BWAPI::UnitTypes::Zerg_Lair) return type == BWAPI::UnitTypes::Zerg_Hive;
  return false;
}

BWAPI::UnitType workingType(const HostUnit& unit) {
  if (!unit.alive()) return BWAPI::UnitTypes::None;
  if (unit.isCompleted()) return unit.getType();
  // A Zerg building morphing into the next one (a hatchery into a lair, a creep colony into a sunken)
  // goes on working as what it was until the morph is done.
  const BWAPI::UnitType before = unit.getType().whatBuilds();
  if (unit.getType().getRace() == BWAPI::Races::Zerg && unit.getType().isBuilding() && before.isBuilding())
    return before;
  return BWAPI::UnitTypes::None;
}

bool servesAs(const HostUnit& unit, BWAPI::UnitType named) {
  const BWAPI::UnitType type = workingType(unit);
  return type != BWAPI::UnitTypes::None && countsAs(type, named);
}

bool worksAsDepot(const HostUnit& unit) { return workingType(unit).isResourceDepot(); }

bool ownsCompleted(const HostPlayer& player, BWAPI::UnitType type) {
  for (BWAPI::Unit* unit : player.ownUnits())
    if (servesAs(*static_cast<const HostUnit*>(unit), type)) return true;
  return false;
}

bool canMake(const World& world, const HostPlayer* player, const HostUnit* producer, BWAPI::UnitType type) {
  if (player == nullptr || type == BWAPI::UnitTypes::None || type == BWAPI::UnitTypes::Unknown) return false;
  if (player->minerals() < type.mineralPrice() || player->gas() < type.gasPrice()) return false;
  const int supply = type.supplyRequired() * (type.isTwoUnitsInOneEgg() ? 2 : 1);
  if (!type.isBuilding() && !hasSupplyFor(*player, supply)) return false;
  if (type.requiredTech() != BWAPI::TechTypes::None && !player->hasResearched(type.requiredTech())) return false;
  for (BWAPI::UnitType required : type.requiredUnits())
    if (required != type.whatBuilds() && !required.isAddon() && !ownsCompleted(*player, required)) return false;
  if (producer != nullptr) {
    if (producer->owner() != player) return false;
    if (producer->getType().producesLarva() && type.whatBuilds() == BWAPI::UnitTypes::Zerg_Larva)
      producer = larvaOf(world, *producer);
    return producer != nullptr && producerFits(*producer, type);
  }
  for (BWAPI::Unit* unit : player->ownUnits())
    if (producerFits(*static_cast<HostUnit*>(unit), type)) return true;
  return false;
}

}  // namespace host::rules
