// The research and upgrade orders, last stage of the production pass. Each row is tried on every
// pass; only the first own building of a kind is asked, and an issued order is never repeated while
// its flag stays set.
#include <array>
#include <optional>

#include <BWAPI.h>

#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "build/Production.h"
#include "build/ProductionGates.h"

namespace {

using Slot = ResearchSlot;
using Building = TerranUnitSlot;

// One row of the order table; its slot keys both the manager's researchOrdered flag and its
// researchWanted count, so each row must carry a slot of its own.
struct ResearchOrder {
  Slot slot;
  // Exactly one of the two is set: a tech is researched, an upgrade upgraded (once per level).
  std::optional<BWAPI::TechType> tech;
  std::optional<BWAPI::UpgradeType> upgrade;
  // The researching building appears twice: as the manager's slot, whose owned count must be above
  // zero, and as the host type used to find the unit that takes the order.
  Building building;
  BWAPI::UnitType buildingType;
  // Most rows test strictly, so moreThan(100, 100) needs at least 101 minerals and 101 gas; the
  // Lockdown row uses atLeast and passes at exactly 200 and 200.
  StockNeed stock;
  // Further prerequisites: a building owned besides the researching one, and the previous level's
  // order already given.
  std::optional<Building> alsoOwned;
  std::optional<Slot> previousLevel;
  const char* message;
};

constexpr auto Academy = BWAPI::UnitTypes::Terran_Academy;
constexpr auto MachineShop = BWAPI::UnitTypes::Terran_Machine_Shop;
constexpr auto EngineeringBay = BWAPI::UnitTypes::Terran_Engineering_Bay;
constexpr auto Armory = BWAPI::UnitTypes::Terran_Armory;
constexpr auto CovertOps = BWAPI::UnitTypes::Terran_Covert_Ops;
// Named empty values that make the table rows read by meaning; an empty previousLevel
// (kFirstLevel) means no earlier order is required.
constexpr std::optional<BWAPI::TechType> kNoTech;
constexpr std::optional<BWAPI::UpgradeType> kNoUpgrade;
constexpr std::optional<Building> kNothingElse;
constexpr std::optional<Slot> kFirstLevel;
// Second and third levels of the Engineering Bay and Armory upgrades also require a Science
// Facility, passed through alsoOwned.
constexpr Building kHigherLevels = Building::ScienceFacility;

// Rows are tried top to bottom on every pass. Levels chain through previousLevel: Infantry Weapons
// 3 waits for the level 2 order, which waits for level 1. The chain tests only that the earlier
// order was given, not that it has finished.
constexpr auto kResearchOrders = std::to_array<ResearchOrder>({
    {Slot::StimPacks, BWAPI::TechTypes::Stim_Packs, kNoUpgrade, Building::Academy, Academy,
     StockNeed::moreThan(100, 100), kNothingElse, kFirstLevel, "Investigando mejora stim pack en academia..."},
    {Slot::U238Shells, kNoTech, BWAPI::UpgradeTypes::U_238_Shells, Building::Academy, Academy,
     StockNeed::moreThan(150, 150), kNothingElse, kFirstLevel, "Investigando mejora U238 en academia..."},
    {Slot::Restoration, BWAPI::TechTypes::Restoration, kNoUpgrade, Building::Academy, Academy,
     StockNeed::moreThan(150, 150), kNothingElse, kFirstLevel, "Investigando Restoration en academia..."},
    {Slot::TankSiegeMode, BWAPI::TechTypes::Tank_Siege_Mode, kNoUpgrade, Building::MachineShop, MachineShop,
     StockNeed::moreThan(150, 150), kNothingElse, kFirstLevel, "Investigando ampliaci\xF3n a Modo Asedio"},
    {Slot::CharonBoosters, kNoTech, BWAPI::UpgradeTypes::Charon_Boosters, Building::MachineShop, MachineShop,
     StockNeed::moreThan(150, 150), Building::Armory, kFirstLevel, "Investigando ampliaci\xF3n Charon Boosters"},
    {Slot::InfantryWeapons1, kNoTech, BWAPI::UpgradeTypes::Terran_Infantry_Weapons, Building::EngineeringBay,
     EngineeringBay, StockNeed::moreThan(100, 100), kNothingElse, kFirstLevel,
     "Investigando mejora de armamento de marines (Nivel 1)"},
    {Slot::InfantryArmor1, kNoTech, BWAPI::UpgradeTypes::Terran_Infantry_Armor, Building::EngineeringBay,
     EngineeringBay, StockNeed::moreThan(100, 100), kNothingElse, kFirstLevel,
     "Investigando mejora de armadura de marines (Nivel 1)"},
    {Slot::InfantryWeapons2, kNoTech, BWAPI::UpgradeTypes::Terran_Infantry_Weapons, Building::EngineeringBay,
     EngineeringBay, StockNeed::moreThan(175, 175), kHigherLevels, Slot::InfantryWeapons1,
     "Investigando mejora de armamento de marines (Nivel 2)"},
    {Slot::InfantryWeapons3, kNoTech, BWAPI::UpgradeTypes::Terran_Infantry_Weapons, Building::EngineeringBay,
     EngineeringBay, StockNeed::moreThan(250, 250), kHigherLevels, Slot::InfantryWeapons2,
     "Investigando mejora de armamento de marines (Nivel 3)"},
    {Slot::InfantryArmor2, kNoTech, BWAPI::UpgradeTypes::Terran_Infantry_Armor, Building::EngineeringBay,
     EngineeringBay, StockNeed::moreThan(175, 175), kHigherLevels, Slot::InfantryArmor1,
     "Investigando mejora de armadura de marines (Nivel 2)"},
    {Slot::InfantryArmor3, kNoTech, BWAPI::UpgradeTypes::Terran_Infantry_Armor, Building::EngineeringBay,
     EngineeringBay, StockNeed::moreThan(250, 250), kHigherLevels, Slot::InfantryArmor2,
     "Investigando mejora de armadura de marines (Nivel 3)"},
    {Slot::VehiclePlating1, kNoTech, BWAPI::UpgradeTypes::Terran_Vehicle_Plating, Building::Armory, Armory,
     StockNeed::moreThan(100, 100), kNothingElse, kFirstLevel,
     "Investigando mejora de armadura de vehiculos (Nivel 1)"},
    {Slot::VehicleWeapons1, kNoTech, BWAPI::UpgradeTypes::Terran_Vehicle_Weapons, Building::Armory, Armory,
     StockNeed::moreThan(150, 150), kNothingElse, kFirstLevel,
     "Investigando mejora de armamento de vehiculos (Nivel 1)"},
    {Slot::VehicleWeapons2, kNoTech, BWAPI::UpgradeTypes::Terran_Vehicle_Weapons, Building::Armory, Armory,
     StockNeed::moreThan(175, 175), kHigherLevels, Slot::VehicleWeapons1,
     "Investigando mejora de armamento de vehiculos (Nivel 2)"},
    {Slot::OpticalFlare, BWAPI::TechTypes::Optical_Flare, kNoUpgrade, Building::Academy, Academy,
     StockNeed::moreThan(100, 100), kNothingElse, kFirstLevel, "Investigando mejora de bengala optica..."},
    {Slot::Lockdown, BWAPI::TechTypes::Lockdown, kNoUpgrade, Building::CovertOps, CovertOps,
     StockNeed::atLeast(200, 200), kNothingElse, kFirstLevel, "Investigando lockdown..."},
});

// An absent prerequisite passes; a present one must hold. The manager's owned count is used here,
// not the host's.
bool prerequisitesHold(const BuildManager& manager, const ResearchOrder& order) {
  if (order.alsoOwned.has_value() && !ownsSome(manager, *order.alsoOwned)) return false;
  return !order.previousLevel.has_value() || manager.researchOrdered[*order.previousLevel];
}

// The first own building of the kind, when it is finished and busy with nothing else.
BWAPI::Unit* idleResearcher(const ResearchOrder& order) {
  // Only the first unit the lookup returns is examined, so an idle second building of the same
  // kind is never asked while the first is busy or unfinished.
  BWAPI::Unit* building = findOwnUnit(order.buildingType.getID());
  if (building == nullptr || !building->isCompleted() || building->isResearching() || building->isUpgrading())
    return nullptr;
  return building;
}

// Tests run from the cheapest manager flags to the host lookup. The wanted count must equal
// exactly 1: with 0 the strategy has not asked, and any other value also skips the row. Once
// researchOrdered is set the row stays quiet until something clears it, as the unit events do when
// the last Academy or Machine Shop is lost.
void tryOrder(BuildManager& manager, const ResearchOrder& order) {
  if (manager.researchOrdered[order.slot] || !prerequisitesHold(manager, order) ||
      !ownsSome(manager, order.building) || !hasStock(order.stock) || manager.researchWanted[order.slot] != 1)
    return;
  BWAPI::Unit* building = idleResearcher(order);
  if (building == nullptr) return;
  BWAPI::Broodwar->printf("%s", order.message);
  // Relies on the row rule that exactly one of tech and upgrade is set; a row with neither would
  // dereference an empty upgrade.
  if (order.tech.has_value())
    building->research(*order.tech);
  else
    building->upgrade(*order.upgrade);
  // Set whatever the host answers: a refused order is not tried again.
  manager.researchOrdered[order.slot] = true;
}

}  // namespace

// One call can issue several orders, at most one per row, each against the stock the host reports
// at that moment.
void orderResearch(BuildManager& manager) {
  for (const ResearchOrder& order : kResearchOrders) tryOrder(manager, order);
}
