// Steps 1 and 10 of the production pass: Command Centers and Refineries, which go on base locations
// rather than where the placement searches say.
#include <BWAPI.h>
#include <BWTA.h>

#include "build/BuildManager.h"
#include "build/Construction.h"
#include "build/Lookups.h"
#include "build/ProductionGates.h"
#include "build/ProductionSteps.h"
#include "module/MatchState.h"

namespace {

constexpr int kCommandCenterMinerals = 400;
constexpr int kRefineryMinerals = 200;

// The first base location of a region, or null for no region or a region without one. The pass
// then leaves the step: a home region without a base location offers nowhere to rebuild the main.
BWTA::BaseLocation* firstBaseOf(const BWTA::Region* region) {
  if (region == nullptr || region->getBaseLocations().empty()) return nullptr;
  return *region->getBaseLocations().begin();
}

BWAPI::Unit* firstGeyserOf(const BWTA::BaseLocation* base) {
  if (base == nullptr || base->getGeysers().empty()) return nullptr;
  return *base->getGeysers().begin();
}

// Where the main base's Command Center stands, or null before the analysis or without a home base.
BWTA::BaseLocation* homeBase() { return mapAnalyzed.load(std::memory_order_acquire) ? firstBaseOf(homeRegion) : nullptr; }

void buildCommandCenterAt(BuildManager& manager, const BWTA::BaseLocation* base) {
  if (base != nullptr) manager.buildAt(base->getTilePosition(), BWAPI::UnitTypes::Terran_Command_Center.getID());
}

// A second refinery at the expansion's first geyser.
void buildExpansionRefinery(BuildManager& manager) {
  // Before the analysis there is no home region to search from; the step waits for a later pass.
  if (!mapAnalyzed.load(std::memory_order_acquire)) return;
  BWTA::Region* region = manager.findExpansionRegion();
  if (region == nullptr) return;
  BWAPI::Unit* geyser = firstGeyserOf(firstBaseOf(region));
  if (geyser == nullptr) return;
  const BWAPI::TilePosition tile = geyser->getTilePosition();
  manager.buildRefinery(&tile);
}

}  // namespace

void produceCommandCenter(BuildManager& manager) {
  if (!wantsMore(manager, TerranUnitSlot::CommandCenter) || !hasStock(StockNeed::moreThan(kCommandCenterMinerals)) ||
      !latchClear(manager))
    return;
  BWTA::BaseLocation* home = homeBase();
  if (manager.owned[TerranUnitSlot::CommandCenter] == 0) {
    buildCommandCenterAt(manager, home);
    return;
  }
  if (!mapAnalyzed.load(std::memory_order_acquire)) return;
  BWAPI::Unit* commandCenter = findOwnUnit(BWAPI::UnitTypes::Terran_Command_Center.getID());
  if (commandCenter == nullptr || home == nullptr) return;
  if (commandCenter->getTilePosition() != home->getTilePosition()) {
    // The main was lost and this Command Center stands elsewhere: rebuild the main first.
    buildCommandCenterAt(manager, home);
    return;
  }
  BWTA::Region* expansion = manager.findExpansionRegion();
  if (expansion != nullptr) buildCommandCenterAt(manager, firstBaseOf(expansion));
}

void produceRefinery(BuildManager& manager) {
  if (!hasStock(StockNeed::moreThan(kRefineryMinerals)) || !wantsMore(manager, TerranUnitSlot::Refinery) ||
      !latchClear(manager))
    return;
  if (manager.owned[TerranUnitSlot::Refinery] == 0) {
    manager.buildRefinery(nullptr);
    return;
  }
  BWAPI::Unit* refinery = mapAnalyzed.load(std::memory_order_acquire)
                              ? findOwnUnit(BWAPI::UnitTypes::Terran_Refinery.getID())
                              : nullptr;
  if (refinery != nullptr) {
    // A start base without a geyser has nothing more to offer at home: the expansion's geyser is next.
    BWAPI::Unit* homeGeyser = firstGeyserOf(BWTA::getStartLocation(BWAPI::Broodwar->self()));
    if (homeGeyser != nullptr && refinery->getTilePosition() != homeGeyser->getTilePosition()) {
      const BWAPI::TilePosition tile = homeGeyser->getTilePosition();
      manager.buildRefinery(&tile);
      return;
    }
  }
  buildExpansionRefinery(manager);
}
