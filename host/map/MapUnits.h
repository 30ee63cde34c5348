#pragma once
// The neutral units a map file places that the map code itself must understand: resources, whose
// footprints have to lie on the map and whose amounts ladder maps fix. Sizes come from the unit
// type table.
#include <BWAPI/Position.h>
#include <BWAPI/UnitType.h>

namespace host::mapunits {

constexpr int kMineralField = BWAPI::UnitTypes::Resource_Mineral_Field.getID();
constexpr int kVespeneGeyser = BWAPI::UnitTypes::Resource_Vespene_Geyser.getID();

// The game's unit type ids run 0..227; 228 and up are its "None"/"Unknown" markers, never placed.
constexpr int kMaxUnitTypeId = BWAPI::UnitTypes::None.getID() - 1;

// The amounts ladder maps give: what the ASCII maps and the generator place.
constexpr int kMineralAmount = 1500;
constexpr int kGeyserAmount = 5000;

inline BWAPI::TilePosition sizeOf(BWAPI::UnitType type) { return {type.tileWidth(), type.tileHeight()}; }
inline BWAPI::TilePosition mineralSize() { return sizeOf(BWAPI::UnitTypes::Resource_Mineral_Field); }
inline BWAPI::TilePosition geyserSize() { return sizeOf(BWAPI::UnitTypes::Resource_Vespene_Geyser); }
// The resource depot a start location marks (every race's depot is 4 x 3).
inline BWAPI::TilePosition depotSize() { return sizeOf(BWAPI::UnitTypes::Terran_Command_Center); }

inline bool isMineralField(int typeId) { return BWAPI::UnitType(typeId).isMineralField(); }
inline bool isGeyser(int typeId) { return typeId == kVespeneGeyser; }
inline bool isResource(int typeId) { return isMineralField(typeId) || isGeyser(typeId); }

// Tiles a neutral unit covers: resources their true size, anything else (critters, neutral
// buildings) at least its top-left tile, which is all the reader requires to lie on the map.
inline BWAPI::TilePosition footprint(int typeId) {
  return isResource(typeId) ? sizeOf(BWAPI::UnitType(typeId)) : BWAPI::TilePosition{1, 1};
}

}  // namespace host::mapunits
