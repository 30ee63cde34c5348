#pragma once
// The neutral units a map file places that the map code itself must understand: resources, whose
// footprints have to lie on the map and whose amounts ladder maps fix.
#include <BWAPI/Position.h>

namespace host::mapunits {

constexpr int kMineralField = 176;
constexpr int kVespeneGeyser = 188;

// The game's unit type ids run 0..227; 228 and up are its "None"/"Unknown" markers, never placed.
constexpr int kMaxUnitTypeId = 227;

constexpr BWAPI::TilePosition kMineralSize{2, 1};
constexpr BWAPI::TilePosition kGeyserSize{4, 2};
constexpr BWAPI::TilePosition kDepotSize{4, 3};  // the resource depot a start location marks

// The amounts ladder maps give: what the ASCII maps and the generator place.
constexpr int kMineralAmount = 1500;
constexpr int kGeyserAmount = 5000;

constexpr bool isMineralField(int typeId) { return typeId >= 176 && typeId <= 178; }
constexpr bool isGeyser(int typeId) { return typeId == kVespeneGeyser; }
constexpr bool isResource(int typeId) { return isMineralField(typeId) || isGeyser(typeId); }

// Tiles a neutral unit covers, as far as the map code knows: resources their true size, anything
// else (critters, neutral buildings) one tile, which is all the reader can check without the
// type tables.
constexpr BWAPI::TilePosition footprint(int typeId) {
  if (isMineralField(typeId)) return kMineralSize;
  if (isGeyser(typeId)) return kGeyserSize;
  return {1, 1};
}

}  // namespace host::mapunits
