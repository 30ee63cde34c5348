// Zerg production: hatcheries grow larvae (up to three, one every 342 frames); a larva told to make a
// unit turns into an egg that hatches it (two Zerglings from one egg); a Hydralisk turns into a Lurker
// through its own egg; a Hatchery or Creep Colony turns into the next building in place. Every
// change of type is reported as a morph, as the real host does.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

BWAPI::UnitType eggFor(BWAPI::UnitType type) {
  return type.whatBuilds() == BWAPI::UnitTypes::Zerg_Larva ? BWAPI::UnitTypes::Zerg_Egg : BWAPI::UnitTypes::Zerg_Lurker_Egg;
}

int unitsPerEgg(BWAPI::UnitType type) { return type.isTwoUnitsInOneEgg() ? 2 : 1; }

// Larvae sit in a row along the hatchery's bottom edge.
BWAPI::Position larvaSpot(const HostUnit& hatchery, int index) {
  const BWAPI::UnitType larva = BWAPI::UnitTypes::Zerg_Larva;
  const int spacing = larva.dimensionLeft() + larva.dimensionRight() + 1;
  return {hatchery.left() + larva.dimensionLeft() + spacing * (1 + index), hatchery.bottom() + larva.dimensionUp()};
}

}  // namespace

bool startLarvaMorph(World& world, HostUnit& unit, BWAPI::UnitType type) {
  HostPlayer& owner = *unit.owner();
  if (!unit.isCompleted() || isBusy(unit) || type.whatBuilds() != unit.getType()) return false;
  if (!canMake(world, &owner, &unit, type)) return false;
  const bool building = type.isBuilding();
  const int supply = building ? 0 : type.supplyRequired() * unitsPerEgg(type) - unitState(world, unit).heldSupply;
  if (!hasSupplyFor(owner, supply)) return false;
  pay(owner, type.mineralPrice(), type.gasPrice());
  halt(world, unit);
  unit.setActivity(Activity::Idle);
  if (supply > 0) holdSupply(world, unit, supply);
  if (building) {
    world.morphUnit(&unit, type);
    unit.setCompleted(false);
    unit.setProgressFramesLeft(type.buildTime());
    return true;
  }
  const BWAPI::UnitType egg = eggFor(type);
  world.morphUnit(&unit, egg);
  unit.setHitPoints(egg.maxHitPoints());
  unit.setOrderTile(BWAPI::TilePositions::None, type);
  unit.setProgressFramesLeft(type.buildTime());
  return true;
}

void stepEgg(World& world, HostUnit& egg) {
  egg.setProgressFramesLeft(egg.progressFramesLeft() - 1);
  if (egg.progressFramesLeft() > 0) return;
  const BWAPI::UnitType type = egg.orderType();
  world.morphUnit(&egg, type);
  egg.setOrderTile(BWAPI::TilePositions::None, BWAPI::UnitTypes::None);
  egg.setCompleted(true);
  provideSupply(world, egg);  // an Overlord adds its supply once it hatches
  egg.setHitPoints(type.maxHitPoints());
  giveStartingEnergy(world, egg);
  for (int extra = 1; extra < unitsPerEgg(type); ++extra) {
    HostUnit* twin = world.createUnit(egg.owner(), type, egg.getPosition());
    passSupply(world, egg, *twin, type.supplyRequired());
    announceCreate(world, *twin);
  }
}

void stepLarvae(World& world, HostUnit& hatchery) {
  UnitState& state = unitState(world, hatchery);
  std::erase_if(state.larvae, [](HostUnit* larva) {
    return !larva->alive() || larva->getType() != BWAPI::UnitTypes::Zerg_Larva;
  });
  if (static_cast<int>(state.larvae.size()) >= kMaxLarvae) {
    state.larvaTimer = 0;
    return;
  }
  if (++state.larvaTimer < kLarvaFrames) return;
  state.larvaTimer = 0;
  announceCreate(world, *addLarva(world, hatchery));
}

HostUnit* addLarva(World& world, HostUnit& hatchery) {
  UnitState& state = unitState(world, hatchery);
  HostUnit* larva = world.createUnit(hatchery.owner(), BWAPI::UnitTypes::Zerg_Larva,
                                     larvaSpot(hatchery, static_cast<int>(state.larvae.size())));
  unitState(world, *larva).larvaParent = &hatchery;
  state.larvae.push_back(larva);
  return larva;
}

}  // namespace host::rules
