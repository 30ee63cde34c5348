// Add-ons: the parent building builds it. The host's answer is the one order result the bot reads:
// on a refusal the add-on's ground is examined, the reason printed, and units standing there sent to
// the bunker so that a later pass may succeed.
#include <array>
#include <optional>

#include <BWAPI.h>

#include "build/Construction.h"
#include "build/Lookups.h"
#include "build/ProductionGates.h"

namespace {

struct AddonParent {
  BWAPI::UnitType addon;
  BWAPI::UnitType parent;
};

constexpr std::array kAddonParents = std::to_array<AddonParent>({
    {BWAPI::UnitTypes::Terran_Machine_Shop, BWAPI::UnitTypes::Terran_Factory},
    {BWAPI::UnitTypes::Terran_Comsat_Station, BWAPI::UnitTypes::Terran_Command_Center},
    {BWAPI::UnitTypes::Terran_Control_Tower, BWAPI::UnitTypes::Terran_Starport},
    {BWAPI::UnitTypes::Terran_Covert_Ops, BWAPI::UnitTypes::Terran_Science_Facility},
});

// The two columns right of the parent are examined.
constexpr int kExaminedColumns = 2;

std::optional<BWAPI::UnitType> parentOf(BWAPI::UnitType addon) {
  for (const AddonParent& row : kAddonParents)
    if (row.addon == addon) return row.parent;
  return std::nullopt;
}

enum class Ground { Clear, Blocked };

// One tile of the add-on's ground. Units before the first building on the tile are sent to the
// bunker; a building there (or a tile off the map or unbuildable) ends the examination.
Ground examineTile(int x, int y, BWAPI::Unit* bunker) {
  if (x >= BWAPI::Broodwar->mapWidth()) {
    BWAPI::Broodwar->printf("fuera del mapa");
    return Ground::Blocked;
  }
  if (!BWAPI::Broodwar->isBuildable(x, y)) {
    BWAPI::Broodwar->printf("no es buildable");
    return Ground::Blocked;
  }
  for (BWAPI::Unit* unit : BWAPI::Broodwar->getUnitsOnTile(x, y)) {
    if (unit->getType().isBuilding()) return Ground::Blocked;
    if (unit->exists() && bunker != nullptr && bunker->exists())
      unit->rightClick(BWAPI::Position(bunker->getTilePosition()));
  }
  return Ground::Clear;
}

void diagnoseRefusal(BWAPI::Unit* parent, BWAPI::UnitType addon, BWAPI::Unit* bunker) {
  const BWAPI::TilePosition origin = parent->getTilePosition();
  // The add-on stands against the parent's right side, level with its bottom row: those are the
  // rows a unit can block, not the parent's top rows.
  const int top = origin.y + parent->getType().tileHeight() - addon.tileHeight();
  for (int j = 0; j < kExaminedColumns; ++j) {
    const int x = origin.x + parent->getType().tileWidth() + j;
    for (int i = 0; i < addon.tileHeight(); ++i)
      if (examineTile(x, top + i, bunker) == Ground::Blocked) return;
  }
}

}  // namespace

void buildAddon(int addonTypeId) {
  const BWAPI::UnitType addon(addonTypeId);
  if (ownMinerals() <= addon.mineralPrice() || ownGas() <= addon.gasPrice()) return;
  const std::optional<BWAPI::UnitType> parentType = parentOf(addon);
  if (!parentType.has_value()) return;
  BWAPI::Unit* parent = findOwnUnit(parentType->getID());
  if (parent == nullptr || !parent->exists() || !parent->isCompleted()) return;
  BWAPI::Unit* bunker = findOwnUnit(BWAPI::UnitTypes::Terran_Bunker.getID());
  if (parent->buildAddon(addon)) return;
  diagnoseRefusal(parent, addon, bunker);
}
