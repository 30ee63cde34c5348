// Terran add-ons: the parent building pays and the add-on rises at once against its right side,
// bottom-aligned (4 tiles right and 1 down of a 4 x 3 parent's tile for a 2 x 2 add-on), attached to
// the parent. The order is refused, and nothing paid, for ground off the map, unbuildable or
// occupied, a busy or unfinished parent, a parent that already has an add-on, or too little stock.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {

bool startAddon(World& world, HostUnit& parent, BWAPI::UnitType type) {
  if (!type.isAddon() || type.whatBuilds() != parent.getType() || !parent.isCompleted() || isBusy(parent)) return false;
  if (parent.addon() != nullptr && parent.addon()->alive()) return false;
  HostPlayer& owner = *parent.owner();
  if (!canMake(world, &owner, &parent, type)) return false;
  const BWAPI::TilePosition at = parent.getTilePosition();
  const BWAPI::TilePosition tile(at.x + parent.getType().tileWidth(),
                                 at.y + parent.getType().tileHeight() - type.tileHeight());
  // The add-on goes down at once, so whatever stands there stops it.
  if (!canPlace(world, &owner, &parent, tile, type, Knowledge::Everything)) return false;
  pay(owner, type.mineralPrice(), type.gasPrice());
  HostUnit* addon = world.createUnitAtTile(&owner, type, tile);
  addon->setCompleted(false);
  addon->setHitPoints(std::max(1, type.maxHitPoints() / kConstructionStartDivisor));
  addon->setProgressFramesLeft(type.buildTime());
  addon->setAddonParent(&parent);
  parent.setAddon(addon);
  halt(world, parent);
  parent.setActivity(Activity::BuildingAddon, addon);
  announceCreate(world, *addon);
  return true;
}

}  // namespace host::rules
