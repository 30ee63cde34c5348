// Steps 2, 14, 21 and 23 of the production pass: add-ons. buildAddon never raises the construction
// latch; only the Machine Shop waits for it to be clear.
#include <BWAPI.h>

#include "build/BuildManager.h"
#include "build/Construction.h"
#include "build/ProductionGates.h"
#include "build/ProductionSteps.h"

namespace {

// hasStock checks this against both minerals and gas in hand, and it passes only when each is
// above 50.
constexpr StockNeed kAddonStock = StockNeed::moreThan(50, 50);

struct AddonStep {
  TerranUnitSlot slot;
  BWAPI::UnitType type;
  // When true, the step also needs constructionPending to be 0. Only the Machine Shop sets it.
  bool waitsForLatch;
};

constexpr AddonStep kMachineShop{TerranUnitSlot::MachineShop, BWAPI::UnitTypes::Terran_Machine_Shop, true};
constexpr AddonStep kControlTower{TerranUnitSlot::ControlTower, BWAPI::UnitTypes::Terran_Control_Tower, false};
constexpr AddonStep kCovertOps{TerranUnitSlot::CovertOps, BWAPI::UnitTypes::Terran_Covert_Ops, false};

// The stock and wish gates come before the latch gate. buildAddon picks the parent building, so
// this step only decides whether an add-on is wanted.
void produceAddon(BuildManager& manager, const AddonStep& step) {
  if (!hasStock(kAddonStock) || !wantsMore(manager, step.slot)) return;
  if (step.waitsForLatch && !latchClear(manager)) return;
  buildAddon(step.type.getID());
}

}  // namespace

// The Comsat Station has its own gates: an owned Command Center and Academy as well as stock and
// wish, and it never waits for the latch.
void produceComsatStation(BuildManager& manager) {
  if (!ownsSome(manager, TerranUnitSlot::CommandCenter) || !hasStock(kAddonStock) ||
      !wantsMore(manager, TerranUnitSlot::ComsatStation) || !ownsSome(manager, TerranUnitSlot::Academy))
    return;
  buildAddon(BWAPI::UnitTypes::Terran_Comsat_Station.getID());
}

// The three remaining add-ons differ only in slot, type and latch flag.
void produceMachineShop(BuildManager& manager) { produceAddon(manager, kMachineShop); }
void produceControlTower(BuildManager& manager) { produceAddon(manager, kControlTower); }
void produceCovertOps(BuildManager& manager) { produceAddon(manager, kCovertOps); }
