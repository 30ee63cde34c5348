// Training: a producer takes up to five units in its queue, each paid for when queued. The first
// starts when its supply is free, holds that supply while it trains, and leaves the producer as a new,
// completed unit below it (the create event is sent then, when the unit appears). A Nuclear Silo's
// missile is the exception: it stays in the silo, one at a time, until a ghost calls it down.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {

HostUnit* spawnUnit(World& world, HostPlayer* owner, BWAPI::UnitType type, const HostUnit& producer) {
  const MapData& map = world.map();
  const int x = std::clamp(producer.getPosition().x, type.dimensionLeft(), map.width * 32 - 1 - type.dimensionRight());
  const int y = std::clamp(producer.bottom() + kSpawnGap + type.dimensionUp(), type.dimensionUp(),
                           map.height * 32 - 1 - type.dimensionDown());
  HostUnit* unit = world.createUnit(owner, type, {x, y});
  giveStartingEnergy(world, *unit);
  announceCreate(world, *unit);
  return unit;
}

bool startTraining(World& world, HostUnit& producer, BWAPI::UnitType type) {
  const BWAPI::UnitType whatBuilds = type.whatBuilds();
  if (whatBuilds == BWAPI::UnitTypes::Zerg_Larva && producer.getType().producesLarva()) {
    // A hatchery told to make a unit hands the order to one of its larvae.
    for (HostUnit* larva : unitState(world, producer).larvae)
      if (larva->alive() && larva->getType() == BWAPI::UnitTypes::Zerg_Larva) return startLarvaMorph(world, *larva, type);
    return false;
  }
  // Zerg units and buildings change in place (a larva into an egg, a hatchery into a lair); a drone's
  // buildings go through the build order instead.
  if (type.getRace() == BWAPI::Races::Zerg && whatBuilds == producer.getType() &&
      (!type.isBuilding() || whatBuilds.isBuilding()))
    return startLarvaMorph(world, producer, type);
  if (type.isBuilding() || whatBuilds != producer.getType()) return false;
  if (producer.activity() == Activity::BuildingAddon || producer.isResearching() || producer.isUpgrading())
    return false;
  if (static_cast<int>(producer.trainingQueue().size()) >= kQueueLength) return false;
  // A silo holds one missile, made or being made.
  if (type == BWAPI::UnitTypes::Terran_Nuclear_Missile &&
      (!producer.trainingQueue().empty() || unitState(world, producer).nukeArmed))
    return false;
  if (!canMake(world, producer.owner(), &producer, type)) return false;
  pay(*producer.owner(), type.mineralPrice(), type.gasPrice());
  producer.trainingQueue().push_back(type);
  return true;
}

void stepTraining(World& world, HostUnit& producer) {
  if (producer.trainingQueue().empty()) return;
  UnitState& state = unitState(world, producer);
  const BWAPI::UnitType type = producer.trainingQueue().front();
  if (!state.trainingStarted) {
    if (!hasSupplyFor(*producer.owner(), type.supplyRequired())) return;  // waits for a depot
    holdSupply(world, producer, type.supplyRequired());
    producer.setProgressFramesLeft(type.buildTime());
    state.trainingStarted = true;
  }
  producer.setProgressFramesLeft(producer.progressFramesLeft() - 1);
  if (producer.progressFramesLeft() > 0) return;
  producer.trainingQueue().pop_front();
  state.trainingStarted = false;
  if (type == BWAPI::UnitTypes::Terran_Nuclear_Missile) return armSilo(world, producer);
  HostUnit* unit = spawnUnit(world, producer.owner(), type, producer);
  passSupply(world, producer, *unit, type.supplyRequired());
}

}  // namespace host::rules
