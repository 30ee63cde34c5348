// Whether a unit type can be made now: the producer, the required buildings and techs, the stock
// and the supply.
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool ownsCompleted(const HostPlayer& player, BWAPI::UnitType type) {
  for (BWAPI::Unit* unit : player.ownUnits())
    if (unit->getType() == type && unit->isCompleted()) return true;
  return false;
}

bool producerFits(const HostUnit& producer, BWAPI::UnitType type) {
  if (producer.getType() != type.whatBuilds() || !producer.isCompleted() || !producer.alive()) return false;
  // Units that need an add-on need it on their own producer (a tank needs the factory's machine shop).
  for (BWAPI::UnitType required : type.requiredUnits()) {
    if (required.isAddon() && required.whatBuilds() == producer.getType()) {
      const HostUnit* addon = producer.addon();
      if (addon == nullptr || addon->getType() != required || !addon->isCompleted()) return false;
    }
  }
  return true;
}

}  // namespace

bool canMake(const World& world, const HostPlayer* player, const HostUnit* producer, BWAPI::UnitType type) {
  if (player == nullptr || type == BWAPI::UnitTypes::None) return false;
  if (player->minerals() < type.mineralPrice() || player->gas() < type.gasPrice()) return false;
  if (type.supplyRequired() > 0 && player->supplyUsed() + type.supplyRequired() > player->supplyTotal())
    return false;
  if (type.requiredTech() != BWAPI::TechTypes::None && !player->hasResearched(type.requiredTech())) return false;
  for (BWAPI::UnitType required : type.requiredUnits())
    if (required != type.whatBuilds() && !required.isAddon() && !ownsCompleted(*player, required)) return false;
  if (producer != nullptr) return producer->owner() == player && producerFits(*producer, type);
  for (BWAPI::Unit* unit : player->ownUnits())
    if (producerFits(*static_cast<HostUnit*>(unit), type)) return true;
  (void)world;
  return false;
}

}  // namespace host::rules
