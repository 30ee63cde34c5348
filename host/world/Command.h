#pragma once
// An order given to a unit, by a module through the game interface or by a built-in opponent.
#include <BWAPI/Position.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

#include "host/world/OrderRecord.h"

namespace host {

class HostUnit;

struct Command {
  OrderKind kind = OrderKind::Stop;
  HostUnit* target = nullptr;
  BWAPI::Position position = BWAPI::Positions::None;
  BWAPI::TilePosition tile = BWAPI::TilePositions::None;
  BWAPI::UnitType unitType = BWAPI::UnitTypes::None;
  BWAPI::TechType tech = BWAPI::TechTypes::None;
  BWAPI::UpgradeType upgrade = BWAPI::UpgradeTypes::None;
};

}  // namespace host
