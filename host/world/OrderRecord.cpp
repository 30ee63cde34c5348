/*
 * Turns one logged order into readable text: orderKindName gives each order kind a short label,
 * and describe writes the frame, the unit and that label. It then adds only the optional fields
 * that differ from their unset values, and ends with whether the host accepted the order.
 */
#include "host/world/OrderRecord.h"

#include <sstream>

namespace host {

const char* orderKindName(OrderKind kind) {
  switch (kind) {
    case OrderKind::Move: return "move";
    case OrderKind::AttackMove: return "attack-move";
    case OrderKind::AttackUnit: return "attack";
    case OrderKind::RightClickPosition: return "right-click position";
    case OrderKind::RightClickUnit: return "right-click unit";
    case OrderKind::Build: return "build";
    case OrderKind::BuildAddon: return "build add-on";
    case OrderKind::Train: return "train";
    case OrderKind::Research: return "research";
    case OrderKind::Upgrade: return "upgrade";
    case OrderKind::Repair: return "repair";
    case OrderKind::Siege: return "siege";
    case OrderKind::Unsiege: return "unsiege";
    case OrderKind::Unburrow: return "unburrow";
    case OrderKind::Load: return "load";
    case OrderKind::HoldPosition: return "hold position";
    case OrderKind::Stop: return "stop";
    case OrderKind::UseTech: return "use tech";
    case OrderKind::UseTechOnUnit: return "use tech on unit";
    case OrderKind::UseTechAtPosition: return "use tech at position";
  }
  // Reached only for a value outside the listed kinds, such as an integer cast to OrderKind; every
  // listed kind returns above.
  return "?";
}

std::string OrderRecord::describe() const {
  std::ostringstream out;
  out << "frame " << frame << ": unit " << unitId << ' ' << orderKindName(kind);
  // Any negative id counts as no target. A refused move by unit 4 on frame 10 to (64,96) reads
  // "frame 10: unit 4 move at (64,96) (refused)".
  if (targetId >= 0) out << " target " << targetId;
  if (position != BWAPI::Positions::None) out << " at (" << position.x << "," << position.y << ")";
  if (tile != BWAPI::TilePositions::None) out << " tile (" << tile.x << "," << tile.y << ")";
  if (unitType != BWAPI::UnitTypes::None) out << ' ' << unitType.getName();
  if (tech != BWAPI::TechTypes::None) out << ' ' << tech.getName();
  if (upgrade != BWAPI::UpgradeTypes::None) out << ' ' << upgrade.getName();
  out << (accepted ? " (accepted)" : " (refused)");
  return out.str();
}

}  // namespace host
