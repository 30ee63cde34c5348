// Steps 11 to 13, 17 to 20 and 22 of the production pass: buildings that the placement searches
// place. Each waits for a clear latch, and the one build order it may issue raises it.
#include <memory>

#include <BWAPI.h>

#include "build/BuildManager.h"
#include "build/Placement.h"
#include "build/ProductionGates.h"
#include "build/ProductionSteps.h"

namespace {

struct PlacedBuilding {
  TerranUnitSlot slot;
  BWAPI::UnitType type;
  StockNeed stock;
};

constexpr PlacedBuilding kSupplyDepot{TerranUnitSlot::SupplyDepot, BWAPI::UnitTypes::Terran_Supply_Depot,
                                      StockNeed::moreThan(200)};
constexpr PlacedBuilding kBarracks{TerranUnitSlot::Barracks, BWAPI::UnitTypes::Terran_Barracks,
                                   StockNeed::moreThan(200)};
constexpr PlacedBuilding kFactory{TerranUnitSlot::Factory, BWAPI::UnitTypes::Terran_Factory,
                                  StockNeed::moreThan(200)};
constexpr PlacedBuilding kAcademy{TerranUnitSlot::Academy, BWAPI::UnitTypes::Terran_Academy,
                                  StockNeed::moreThan(200)};
constexpr PlacedBuilding kEngineeringBay{TerranUnitSlot::EngineeringBay, BWAPI::UnitTypes::Terran_Engineering_Bay,
                                         StockNeed::moreThan(125)};
constexpr PlacedBuilding kArmory{TerranUnitSlot::Armory, BWAPI::UnitTypes::Terran_Armory,
                                 StockNeed::moreThan(100, 50)};
constexpr PlacedBuilding kStarport{TerranUnitSlot::Starport, BWAPI::UnitTypes::Terran_Starport,
                                   StockNeed::moreThan(150, 100)};
constexpr PlacedBuilding kScienceFacility{TerranUnitSlot::ScienceFacility,
                                          BWAPI::UnitTypes::Terran_Science_Facility, StockNeed::moreThan(100, 150)};

bool mayBuild(const BuildManager& manager, const PlacedBuilding& building) {
  return hasStock(building.stock) && wantsMore(manager, building.slot) && latchClear(manager);
}

void buildOnRing(BuildManager& manager, const PlacedBuilding& building) {
  if (!mayBuild(manager, building)) return;
  const std::unique_ptr<BWAPI::TilePosition> tile = manager.findBuildTile(building.type);
  if (tile != nullptr) manager.buildAt(*tile, building.type.getID());
}

}  // namespace

void produceSupplyDepot(BuildManager& manager) {
  if (!mayBuild(manager, kSupplyDepot)) return;
  // Both searches run; a depot along the map edge keeps the ring around the base free for the rest.
  const std::unique_ptr<BWAPI::TilePosition> ringTile = manager.findBuildTile(kSupplyDepot.type);
  const std::unique_ptr<BWAPI::TilePosition> edgeTile = findEdgeDepotTile();
  // The edge search knows nothing of the defences' lines; a depot on one would stand there for good.
  const bool edgeUsable = edgeTile != nullptr && manager.leavesDefenceSitesFree(kSupplyDepot.type, *edgeTile);
  const BWAPI::TilePosition* tile = edgeUsable ? edgeTile.get() : ringTile.get();
  if (tile != nullptr) manager.buildAt(*tile, kSupplyDepot.type.getID());
}

void produceBarracks(BuildManager& manager) { buildOnRing(manager, kBarracks); }
void produceFactory(BuildManager& manager) { buildOnRing(manager, kFactory); }
void produceAcademy(BuildManager& manager) { buildOnRing(manager, kAcademy); }
void produceEngineeringBay(BuildManager& manager) { buildOnRing(manager, kEngineeringBay); }
void produceArmory(BuildManager& manager) { buildOnRing(manager, kArmory); }
void produceStarport(BuildManager& manager) { buildOnRing(manager, kStarport); }
void produceScienceFacility(BuildManager& manager) { buildOnRing(manager, kScienceFacility); }
