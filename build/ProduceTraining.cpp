// Steps 3 to 9 and 24 of the production pass: units. The trainers find the producer; the pass only
// decides whether a unit is wanted and affordable. Training ignores the construction latch.
#include <array>
#include <optional>

#include <BWAPI.h>

#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "build/ProductionGates.h"
#include "build/ProductionSteps.h"
#include "build/Trainers.h"
#include "squads/HomeGuard.h"

namespace {

struct TrainingStep {
  // The producing building's owned count must not be 0; none for SCVs (trainWorker checks its CC).
  std::optional<TerranUnitSlot> producer;
  // owned < wanted for this slot; none for Ghosts, which the home guard's wish alone drives.
  std::optional<TerranUnitSlot> unit;
  StockNeed stock;
  void (*train)(BuildManager&);
};

// Steps 3 to 9, in the pass's order.
constexpr std::array kTrainingSteps = std::to_array<TrainingStep>({
    {std::nullopt, TerranUnitSlot::SCV, StockNeed::moreThan(100), [](BuildManager& m) { trainWorker(m); }},
    {TerranUnitSlot::Barracks, TerranUnitSlot::Marine, StockNeed::moreThan(100),
     [](BuildManager&) { trainMarine(); }},
    {TerranUnitSlot::Barracks, TerranUnitSlot::Medic, StockNeed::atLeast(50, 25), [](BuildManager&) { trainMedic(); }},
    {TerranUnitSlot::Barracks, std::nullopt, StockNeed::atLeast(25, 75), [](BuildManager&) { trainGhost(); }},
    {TerranUnitSlot::Armory, TerranUnitSlot::Goliath, StockNeed::atLeast(100, 50),
     [](BuildManager&) { trainGoliath(); }},
    {TerranUnitSlot::MachineShop, TerranUnitSlot::SiegeTankTankMode, StockNeed::atLeast(150, 100),
     [](BuildManager&) { trainSiegeTank(); }},
    {TerranUnitSlot::MachineShop, TerranUnitSlot::Vulture, StockNeed::atLeast(75),
     [](BuildManager&) { trainVulture(); }},
});

constexpr StockNeed kScienceVesselStock = StockNeed::atLeast(100, 225);

bool homeGuardWantsGhosts(const BuildManager& manager) {
  return manager.homeGuard != nullptr && manager.homeGuard->wantsGhosts();
}

void runTrainingStep(BuildManager& manager, const TrainingStep& step) {
  if (step.producer.has_value() && !ownedNonZero(manager, *step.producer)) return;
  if (step.unit.has_value() ? !wantsMore(manager, *step.unit) : !homeGuardWantsGhosts(manager)) return;
  if (!hasStock(step.stock)) return;
  step.train(manager);
}

}  // namespace

void trainUnits(BuildManager& manager) {
  for (const TrainingStep& step : kTrainingSteps) runTrainingStep(manager, step);
}

void trainScienceVessel(BuildManager& manager) {
  if (!ownedNonZero(manager, TerranUnitSlot::Starport) || !wantsMore(manager, TerranUnitSlot::ScienceVessel) ||
      !hasStock(kScienceVesselStock))
    return;
  BWAPI::Unit* starport = findOwnUnit(BWAPI::UnitTypes::Terran_Starport.getID());
  if (starport == nullptr || !starport->exists() || !starport->getTrainingQueue().empty() ||
      !BWAPI::Broodwar->canMake(starport, BWAPI::UnitTypes::Terran_Science_Vessel))
    return;
  starport->train(BWAPI::UnitTypes::Terran_Science_Vessel);
}
