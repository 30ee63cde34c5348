// Orders: which the game accepts, and the activity each one starts. The rules of the frame step
// then carry the activity out.
#include "host/rules/Abilities.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool busy(const HostUnit& unit) {
  return !unit.isCompleted() || !unit.trainingQueue().empty() || unit.isResearching() || unit.isUpgrading() ||
         unit.activity() == Activity::BuildingAddon;
}

bool canPay(const HostPlayer& player, int minerals, int gas) {
  return player.minerals() >= minerals && player.gas() >= gas;
}

void pay(HostPlayer& player, int minerals, int gas) {
  player.setMinerals(player.minerals() - minerals);
  player.setGas(player.gas() - gas);
}

bool rightClickUnit(World& world, HostUnit& unit, HostUnit* target) {
  if (target == nullptr || !target->alive()) return false;
  const BWAPI::UnitType type = unit.getType();
  if (type.isWorker()) {
    if (target->getType().isMineralField()) return unit.setActivity(Activity::MoveToMinerals, target), true;
    if (target->getType().isRefinery() && target->owner() == unit.owner())
      return unit.setActivity(Activity::MoveToGas, target), true;
    if (target->getType().isBuilding() && !target->isCompleted() && target->owner() == unit.owner() &&
        type == BWAPI::UnitTypes::Terran_SCV) {
      // Resuming an abandoned building.
      unit.setActivity(Activity::Constructing, target, target->getPosition());
      target->setBuilder(&unit);
      return true;
    }
  }
  if (target->owner() != nullptr && unit.owner()->isEnemy(target->owner()) && type.canAttack()) {
    unit.setActivity(Activity::AttackUnit, target, target->getPosition());
    return true;
  }
  if (type == BWAPI::UnitTypes::Terran_Medic) return unit.setActivity(Activity::Heal, target), true;
  if (!type.canMove()) return false;
  (void)world;
  unit.setActivity(Activity::Follow, target, target->getPosition());
  return true;
}

bool build(World& world, HostUnit& unit, const Command& command) {
  const BWAPI::UnitType type = command.unitType;
  if (!unit.getType().isWorker() || !type.isBuilding() || type.whatBuilds() != unit.getType()) return false;
  if (!canMake(world, unit.owner(), &unit, type)) return false;
  if (!canPlace(world, unit.owner(), &unit, command.tile, type)) return false;
  unit.setActivity(Activity::MoveToBuild, nullptr, BWAPI::Position(command.tile));
  unit.setOrderTile(command.tile, type);
  return true;
}

bool buildAddon(World& world, HostUnit& unit, const Command& command) {
  const BWAPI::UnitType type = command.unitType;
  if (!type.isAddon() || type.whatBuilds() != unit.getType() || unit.addon() != nullptr || busy(unit)) return false;
  if (!canPay(*unit.owner(), type.mineralPrice(), type.gasPrice())) return false;
  // The add-on stands against the parent's right side, bottom-aligned.
  const BWAPI::TilePosition parent = unit.getTilePosition();
  const BWAPI::TilePosition tile(parent.x + unit.getType().tileWidth(),
                                 parent.y + unit.getType().tileHeight() - type.tileHeight());
  if (!canPlace(world, unit.owner(), &unit, tile, type)) return false;
  pay(*unit.owner(), type.mineralPrice(), type.gasPrice());
  unit.setActivity(Activity::BuildingAddon);
  unit.setOrderTile(tile, type);
  return true;
}

bool train(World& world, HostUnit& unit, const Command& command) {
  const BWAPI::UnitType type = command.unitType;
  if (unit.trainingQueue().size() >= 5 || !canMake(world, unit.owner(), &unit, type)) return false;
  pay(*unit.owner(), type.mineralPrice(), type.gasPrice());
  unit.trainingQueue().push_back(type);
  return true;
}

bool research(HostUnit& unit, const Command& command) {
  const BWAPI::TechType tech = command.tech;
  HostPlayer& player = *unit.owner();
  if (tech.whatResearches() != unit.getType() || busy(unit) || player.hasResearched(tech)) return false;
  if (!canPay(player, tech.mineralPrice(), tech.gasPrice())) return false;
  pay(player, tech.mineralPrice(), tech.gasPrice());
  unit.setResearching(tech);
  unit.setProgressFramesLeft(tech.researchTime());
  return true;
}

bool upgrade(HostUnit& unit, const Command& command) {
  const BWAPI::UpgradeType upgradeType = command.upgrade;
  HostPlayer& player = *unit.owner();
  const int level = player.upgradeLevel(upgradeType) + 1;
  if (upgradeType.whatUpgrades() != unit.getType() || busy(unit) || level > upgradeType.maxRepeats()) return false;
  if (!canPay(player, upgradeType.mineralPrice(level), upgradeType.gasPrice(level))) return false;
  pay(player, upgradeType.mineralPrice(level), upgradeType.gasPrice(level));
  unit.setUpgrading(upgradeType);
  unit.setProgressFramesLeft(upgradeType.upgradeTime(level));
  return true;
}

}  // namespace

bool applyCommand(World& world, HostUnit& unit, const Command& command) {
  const BWAPI::UnitType type = unit.getType();
  if (unit.isLoaded() && command.kind != OrderKind::Stop) return false;
  switch (command.kind) {
    case OrderKind::Move:
    case OrderKind::RightClickPosition:
      if (!type.canMove()) return false;
      unit.setActivity(Activity::Move, nullptr, command.position);
      return true;
    case OrderKind::AttackMove:
      if (!type.canMove()) return false;
      unit.setActivity(Activity::AttackMove, nullptr, command.position);
      return true;
    case OrderKind::AttackUnit:
      if (!type.canAttack() || command.target == nullptr || !command.target->alive()) return false;
      unit.setActivity(Activity::AttackUnit, command.target, command.target->getPosition());
      return true;
    case OrderKind::RightClickUnit:
      return rightClickUnit(world, unit, command.target);
    case OrderKind::Build:
      return build(world, unit, command);
    case OrderKind::BuildAddon:
      return buildAddon(world, unit, command);
    case OrderKind::Train:
      return train(world, unit, command);
    case OrderKind::Research:
      return research(unit, command);
    case OrderKind::Upgrade:
      return upgrade(unit, command);
    case OrderKind::Repair:
      if (type != BWAPI::UnitTypes::Terran_SCV || command.target == nullptr || !command.target->alive()) return false;
      if (!command.target->getType().isMechanical() && !command.target->getType().isBuilding()) return false;
      unit.setActivity(Activity::Repair, command.target, command.target->getPosition());
      return true;
    case OrderKind::Siege:
      if (type != BWAPI::UnitTypes::Terran_Siege_Tank_Tank_Mode ||
          !unit.owner()->hasResearched(BWAPI::TechTypes::Tank_Siege_Mode))
        return false;
      unit.setActivity(Activity::Sieging);
      return true;
    case OrderKind::Unsiege:
      if (type != BWAPI::UnitTypes::Terran_Siege_Tank_Siege_Mode) return false;
      unit.setActivity(Activity::Unsieging);
      return true;
    case OrderKind::Load:
      if (command.target == nullptr || command.target->getType().spaceProvided() < type.spaceRequired() ||
          type.spaceRequired() == 0)
        return false;
      unit.setActivity(Activity::Load, command.target, command.target->getPosition());
      return true;
    case OrderKind::HoldPosition:
      if (!type.canMove() && !type.canAttack()) return false;
      unit.setActivity(Activity::HoldPosition);
      return true;
    case OrderKind::Stop:
      unit.setActivity(Activity::Idle);
      unit.setAttackTarget(nullptr);
      return true;
    case OrderKind::UseTech:
    case OrderKind::UseTechOnUnit:
    case OrderKind::UseTechAtPosition:
      return useTech(world, unit, command);
  }
  return false;
}

}  // namespace host::rules
