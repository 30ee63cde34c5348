#pragma once
// One order that a module issued through the game interface, as the host logs it. Tests read the
// log to see what the bot did.
#include <string>

#include <BWAPI/Position.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

namespace host {

enum class OrderKind {
  Move,
  AttackMove,
  AttackUnit,
  RightClickPosition,
  RightClickUnit,
  Build,
  BuildAddon,
  Train,
  Research,
  Upgrade,
  Repair,
  Siege,
  Unsiege,
  Unburrow,
  Load,
  HoldPosition,
  Stop,
  UseTech,
  UseTechOnUnit,
  UseTechAtPosition,
};

const char* orderKindName(OrderKind kind);

struct OrderRecord {
  int frame = 0;
  int unitId = -1;  // who was ordered
  OrderKind kind = OrderKind::Stop;
  int targetId = -1;              // target unit, or -1
  BWAPI::Position position = BWAPI::Positions::None;       // target position (move, right-click, tech)
  BWAPI::TilePosition tile = BWAPI::TilePositions::None;  // build tile
  BWAPI::UnitType unitType;       // build, add-on, train
  BWAPI::TechType tech;           // research, use tech
  BWAPI::UpgradeType upgrade;     // upgrade
  bool accepted = false;          // what the host answered

  std::string describe() const;   // one line for logs and test failures
};

}  // namespace host
