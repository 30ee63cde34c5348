// Construction by workers. A Terran worker walks to the site, pays when it gets there and builds for
// the type's build time; the building rises only while a worker builds it, so one whose worker
// stopped or died stays unfinished until a worker right-clicks it. A Protoss worker starts the warp-in
// and walks off; a Zerg drone becomes the building. Gas buildings take over their geyser, which the
// host reports as a morph of the geyser (the create event is for new units only).
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

void becomeIdle(World& world, HostUnit& unit) {
  halt(world, unit);
  unit.setActivity(Activity::Idle);
}

HostUnit* geyserAt(World& world, BWAPI::TilePosition tile) {
  for (BWAPI::Unit* geyser : world.geysers())
    if (geyser->getTilePosition() == tile) return static_cast<HostUnit*>(geyser);
  return nullptr;
}

// The geyser becomes the player's gas building: same unit, new owner and type, no change-of-owner event.
HostUnit* takeOverGeyser(World& world, HostUnit& geyser, HostPlayer& owner, BWAPI::UnitType type) {
  if (geyser.owner() != nullptr) {
    geyser.owner()->removeUnit(&geyser);
    geyser.owner()->visibleUnits().erase(&geyser);
  }
  geyser.setOwner(&owner);
  owner.addUnit(&geyser);
  world.morphUnit(&geyser, type);
  return &geyser;
}

void startRising(HostUnit& building, BWAPI::UnitType type) {
  building.setCompleted(false);
  building.setHitPoints(std::max(1, type.maxHitPoints() / kConstructionStartDivisor));
  building.setProgressFramesLeft(type.buildTime());
}

// The worker reached the site: the placement is tested again, the price paid and the building begun.
void placeBuilding(World& world, HostUnit& worker) {
  const BWAPI::UnitType type = worker.orderType();
  const BWAPI::TilePosition tile = worker.orderTile();
  HostPlayer& owner = *worker.owner();
  if (!canMake(world, &owner, &worker, type) || !canPlace(world, &owner, &worker, tile, type, Knowledge::Everything))
    return becomeIdle(world, worker);
  pay(owner, type.mineralPrice(), type.gasPrice());
  const BWAPI::Race race = type.getRace();
  HostUnit* building = nullptr;
  if (type.isRefinery()) {
    building = takeOverGeyser(world, *geyserAt(world, tile), owner, type);
  } else if (race == BWAPI::Races::Zerg) {
    // The drone itself becomes the building.
    releaseSupply(world, worker);
    world.morphUnit(&worker, type);
    placeAt(world, worker, {tile.x * 32 + type.tileWidth() * 16, tile.y * 32 + type.tileHeight() * 16});
    worker.setActivity(Activity::Idle);
    startRising(worker, type);
    return;
  } else {
    building = world.createUnitAtTile(&owner, type, tile);
    announceCreate(world, *building);
  }
  startRising(*building, type);
  if (race == BWAPI::Races::Zerg) {
    world.killUnit(&worker);  // the drone is used up in its extractor
  } else if (race == BWAPI::Races::Terran) {
    halt(world, worker);
    worker.setActivity(Activity::Constructing, building, building->getPosition());
    building->setBuilder(&worker);
  } else {
    becomeIdle(world, worker);
  }
}

void complete(World& world, HostUnit& building) {
  building.setCompleted(true);
  building.setProgressFramesLeft(0);
  giveStartingEnergy(world, building);
  provideSupply(world, building);
  if (HostUnit* worker = building.builder(); worker != nullptr && worker->alive() &&
                                             worker->activity() == Activity::Constructing &&
                                             worker->orderTarget() == &building) {
    // A worker that finished a refinery goes on to harvest from it.
    if (!building.getType().isRefinery() || !startGas(world, *worker, building)) becomeIdle(world, *worker);
  }
  if (HostUnit* parent = building.addonParent(); parent != nullptr && parent->activity() == Activity::BuildingAddon)
    parent->setActivity(Activity::Idle);
}

bool risesByItself(const HostUnit& building) {
  return building.getType().getRace() != BWAPI::Races::Terran || building.getType().isAddon();
}

}  // namespace

void announceCreate(World& world, HostUnit& unit) {
  if (world.viewerSees(&unit)) world.queueEvent({.kind = EventKind::UnitCreate, .unit = &unit});
}

bool startBuild(World& world, HostUnit& worker, BWAPI::TilePosition tile, BWAPI::UnitType type) {
  if (!worker.getType().isWorker() || !worker.isCompleted() || !type.isBuilding() || type.isAddon() ||
      type.whatBuilds() != worker.getType())
    return false;
  if (!canMake(world, worker.owner(), &worker, type) || !canPlace(world, worker.owner(), &worker, tile, type))
    return false;
  halt(world, worker);
  worker.setActivity(Activity::MoveToBuild, nullptr,
                     {tile.x * 32 + type.tileWidth() * 16, tile.y * 32 + type.tileHeight() * 16});
  worker.setOrderTile(tile, type);
  return true;
}

bool startResume(World& world, HostUnit& worker, HostUnit& building) {
  if (!worker.isCompleted() || building.isCompleted() || building.isBeingConstructed()) return false;
  halt(world, worker);
  worker.setActivity(Activity::MoveToBuild, &building, building.getPosition());
  worker.setOrderTile(building.getTilePosition(), building.getType());
  return true;
}

void stepMoveToBuild(World& world, HostUnit& worker) {
  if (HostUnit* building = worker.orderTarget()) {
    if (!building->alive() || building->isCompleted() || building->isBeingConstructed())
      return becomeIdle(world, worker);
    if (approachUnit(world, worker, *building, kGatherReach) != MoveStatus::Arrived) return;
    worker.setActivity(Activity::Constructing, building, building->getPosition());
    building->setBuilder(&worker);
    return;
  }
  const BWAPI::TilePosition tile = worker.orderTile();
  const BWAPI::UnitType type = worker.orderType();
  const MoveStatus status = approachArea(world, worker, tile.x * 32, tile.y * 32, (tile.x + type.tileWidth()) * 32,
                                         (tile.y + type.tileHeight()) * 32, kGatherReach);
  if (status == MoveStatus::Arrived) placeBuilding(world, worker);
  else if (status == MoveStatus::Unreachable) becomeIdle(world, worker);
}

void stepConstructing(World& world, HostUnit& worker) {
  const HostUnit* building = worker.orderTarget();
  if (building == nullptr || !building->alive() || building->isCompleted()) becomeIdle(world, worker);
}

void stepBuildingProgress(World& world, HostUnit& building) {
  if (!risesByItself(building) && !building.isBeingConstructed()) return;
  const BWAPI::UnitType type = building.getType();
  if (building.progressFramesLeft() <= 0) building.setProgressFramesLeft(type.buildTime());
  UnitState& state = unitState(world, building);
  if (type.buildTime() > 0) {
    state.hitPointFraction += static_cast<int>(kConstructionRateFactor * type.maxHitPoints() * kFixedOne / type.buildTime());
    building.setHitPoints(std::min(type.maxHitPoints(), building.getHitPoints() + state.hitPointFraction / kFixedOne));
    state.hitPointFraction %= kFixedOne;
  }
  building.setProgressFramesLeft(building.progressFramesLeft() - 1);
  if (building.progressFramesLeft() <= 0) complete(world, building);
}

}  // namespace host::rules
