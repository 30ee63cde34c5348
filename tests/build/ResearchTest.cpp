// The research and upgrade orders: each of the sixteen rows at its stock boundary with its message,
// its prerequisites, the first-building rule, the busy building and the flags.
#include <optional>
#include <string>
#include <vector>

#include "ProductionWorld.h"
#include "build/Production.h"

using namespace BWAPI;
using host::OrderKind;
using Slot = ResearchSlot;
using Building = TerranUnitSlot;

namespace {

// One row of the table: the building that takes the order, its slot in the manager's owned counts,
// and exactly one of tech or upgrade. Every row sets one and leaves the other empty, and the first
// test uses that to tell a Research order from an Upgrade order.
struct ResearchCase {
  const char* name;
  Slot slot;
  UnitType building;
  Building buildingSlot;
  std::optional<TechType> tech;
  std::optional<UpgradeType> upgrade;
  // The lowest stock that orders it; one less of either does not.
  int minerals;
  int gas;
  // Further prerequisites: another owned building, the previous level's flag.
  std::optional<Building> alsoOwned;
  std::optional<Slot> previousLevel;
  const char* message;
};

// Named empty optionals keep each table row in column order and make an absent field visible at a
// glance.
constexpr std::optional<TechType> kNoTech;
constexpr std::optional<UpgradeType> kNoUpgrade;
constexpr std::optional<Building> kNoBuilding;
constexpr std::optional<Slot> kNoLevel;

// Sixteen rows. Minerals and gas are always equal here. For example, Stim Packs is ordered at 101
// and 101 but not at 100 and 101. Levels 2 and 3 also need a Science Facility and the previous
// level's flag.
const ResearchCase kCases[] = {
    {"StimPacks", Slot::StimPacks, UnitTypes::Terran_Academy, Building::Academy, TechTypes::Stim_Packs, kNoUpgrade,
     101, 101, kNoBuilding, kNoLevel, "Investigando mejora stim pack en academia..."},
    {"U238Shells", Slot::U238Shells, UnitTypes::Terran_Academy, Building::Academy, kNoTech,
     UpgradeTypes::U_238_Shells, 151, 151, kNoBuilding, kNoLevel, "Investigando mejora U238 en academia..."},
    {"Restoration", Slot::Restoration, UnitTypes::Terran_Academy, Building::Academy, TechTypes::Restoration,
     kNoUpgrade, 151, 151, kNoBuilding, kNoLevel, "Investigando Restoration en academia..."},
    {"TankSiegeMode", Slot::TankSiegeMode, UnitTypes::Terran_Machine_Shop, Building::MachineShop,
     TechTypes::Tank_Siege_Mode, kNoUpgrade, 151, 151, kNoBuilding, kNoLevel,
     "Investigando ampliaci\xF3n a Modo Asedio"},
    {"CharonBoosters", Slot::CharonBoosters, UnitTypes::Terran_Machine_Shop, Building::MachineShop, kNoTech,
     UpgradeTypes::Charon_Boosters, 151, 151, Building::Armory, kNoLevel,
     "Investigando ampliaci\xF3n Charon Boosters"},
    {"InfantryWeapons1", Slot::InfantryWeapons1, UnitTypes::Terran_Engineering_Bay, Building::EngineeringBay,
     kNoTech, UpgradeTypes::Terran_Infantry_Weapons, 101, 101, kNoBuilding, kNoLevel,
     "Investigando mejora de armamento de marines (Nivel 1)"},
    {"InfantryArmor1", Slot::InfantryArmor1, UnitTypes::Terran_Engineering_Bay, Building::EngineeringBay, kNoTech,
     UpgradeTypes::Terran_Infantry_Armor, 101, 101, kNoBuilding, kNoLevel,
     "Investigando mejora de armadura de marines (Nivel 1)"},
    {"InfantryWeapons2", Slot::InfantryWeapons2, UnitTypes::Terran_Engineering_Bay, Building::EngineeringBay,
     kNoTech, UpgradeTypes::Terran_Infantry_Weapons, 176, 176, Building::ScienceFacility, Slot::InfantryWeapons1,
     "Investigando mejora de armamento de marines (Nivel 2)"},
    {"InfantryWeapons3", Slot::InfantryWeapons3, UnitTypes::Terran_Engineering_Bay, Building::EngineeringBay,
     kNoTech, UpgradeTypes::Terran_Infantry_Weapons, 251, 251, Building::ScienceFacility, Slot::InfantryWeapons2,
     "Investigando mejora de armamento de marines (Nivel 3)"},
    {"InfantryArmor2", Slot::InfantryArmor2, UnitTypes::Terran_Engineering_Bay, Building::EngineeringBay, kNoTech,
     UpgradeTypes::Terran_Infantry_Armor, 176, 176, Building::ScienceFacility, Slot::InfantryArmor1,
     "Investigando mejora de armadura de marines (Nivel 2)"},
    {"InfantryArmor3", Slot::InfantryArmor3, UnitTypes::Terran_Engineering_Bay, Building::EngineeringBay, kNoTech,
     UpgradeTypes::Terran_Infantry_Armor, 251, 251, Building::ScienceFacility, Slot::InfantryArmor2,
     "Investigando mejora de armadura de marines (Nivel 3)"},
    {"VehiclePlating1", Slot::VehiclePlating1, UnitTypes::Terran_Armory, Building::Armory, kNoTech,
     UpgradeTypes::Terran_Vehicle_Plating, 101, 101, kNoBuilding, kNoLevel,
     "Investigando mejora de armadura de vehiculos (Nivel 1)"},
    {"VehicleWeapons1", Slot::VehicleWeapons1, UnitTypes::Terran_Armory, Building::Armory, kNoTech,
     UpgradeTypes::Terran_Vehicle_Weapons, 151, 151, kNoBuilding, kNoLevel,
     "Investigando mejora de armamento de vehiculos (Nivel 1)"},
    {"VehicleWeapons2", Slot::VehicleWeapons2, UnitTypes::Terran_Armory, Building::Armory, kNoTech,
     UpgradeTypes::Terran_Vehicle_Weapons, 176, 176, Building::ScienceFacility, Slot::VehicleWeapons1,
     "Investigando mejora de armamento de vehiculos (Nivel 2)"},
    {"OpticalFlare", Slot::OpticalFlare, UnitTypes::Terran_Academy, Building::Academy, TechTypes::Optical_Flare,
     kNoUpgrade, 101, 101, kNoBuilding, kNoLevel, "Investigando mejora de bengala optica..."},
    // The one order that takes "at least".
    {"Lockdown", Slot::Lockdown, UnitTypes::Terran_Covert_Ops, Building::CovertOps, TechTypes::Lockdown, kNoUpgrade,
     200, 200, kNoBuilding, kNoLevel, "Investigando lockdown..."},
};

}  // namespace

// Each row of kCases becomes a parameter, and the world helpers come from ProductionWorld.
class ResearchOrder : public ProductionWorld, public ::testing::WithParamInterface<ResearchCase> {
 protected:
  // Everything the row needs, with only its own wish set, and the given stock.
  host::HostUnit* prepare(int minerals, int gas) {
    const ResearchCase& c = GetParam();
    // The unit on the map and the manager's owned count are set separately. That is why a test can
    // leave the building standing while its count reads zero.
    host::HostUnit* building = add(c.building, kParentSite);
    setOwned(c.buildingSlot, 1);
    if (c.alsoOwned) setOwned(*c.alsoOwned, 1);
    // Without this, rows for level 2 and level 3 would be held back by the previous level's flag
    // rather than by the condition under test.
    if (c.previousLevel) manager->researchOrdered[*c.previousLevel] = true;
    // Only the value 1 counts as a wish; the third test shows that 2 holds the order back.
    manager->researchWanted[c.slot] = 1;
    setStock(minerals, gas);
    return building;
  }
  // Research orders come first, then Upgrade orders. A single list lets each test check both kinds
  // without knowing the row's kind.
  std::vector<host::OrderRecord> researchOrders() const {
    std::vector<host::OrderRecord> result = ordersOfKind(OrderKind::Research);
    for (const host::OrderRecord& order : ordersOfKind(OrderKind::Upgrade)) result.push_back(order);
    return result;
  }
};

// At the boundary the order goes to the building, with its message byte for byte, and sets the flag.
TEST_P(ResearchOrder, OrdersAtTheBoundaryWithItsMessage) {
  const ResearchCase& c = GetParam();
  host::HostUnit* building = prepare(c.minerals, c.gas);
  orderResearch(*manager);
  const std::vector<host::OrderRecord> orders = researchOrders();
  // Exactly one order is required, which also makes orders[0] below safe to read.
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].unitId, building->getID());
  if (c.tech) {
    EXPECT_EQ(orders[0].kind, OrderKind::Research);
    EXPECT_EQ(orders[0].tech, *c.tech);
  } else {
    EXPECT_EQ(orders[0].kind, OrderKind::Upgrade);
    EXPECT_EQ(orders[0].upgrade, *c.upgrade);
  }
  // The printed log holds only this message. An extra or altered byte fails the test.
  EXPECT_EQ(s.printed(), std::vector<std::string>{c.message});
  EXPECT_TRUE(manager->researchOrdered[c.slot]);

  // Never repeated while the flag stays set.
  s.clearLog();
  // The building is made idle and the stock is raised to 5000. Only the set flag is then left to
  // explain why no second order goes out.
  building->setResearching(TechTypes::None);
  building->setUpgrading(UpgradeTypes::None);
  setStock(5000, 5000);
  orderResearch(*manager);
  EXPECT_TRUE(researchOrders().empty());
}

TEST_P(ResearchOrder, NotOrderedBelowTheBoundary) {
  const ResearchCase& c = GetParam();
  // There are two probes, one short by a single mineral and one short by a single gas. For Stim
  // Packs these are 100 and 101, then 101 and 100.
  for (const auto& [minerals, gas] : {std::pair{c.minerals - 1, c.gas}, std::pair{c.minerals, c.gas - 1}}) {
    s.clearLog();
    // prepare() runs again for each probe. The wish and the stock are set afresh, and the flag
    // must still be unset from the probe before.
    prepare(minerals, gas);
    orderResearch(*manager);
    EXPECT_TRUE(researchOrders().empty()) << minerals << " minerals, " << gas << " gas";
    EXPECT_TRUE(s.printed().empty());
    EXPECT_FALSE(manager->researchOrdered[c.slot]);
  }
}

// Each missing condition alone holds the order back: the wish (any value but 1), the owned count of
// the building, an unfinished building, a further prerequisite.
TEST_P(ResearchOrder, EachMissingConditionHoldsItBack) {
  const ResearchCase& c = GetParam();
  // Each condition is removed alone, with everything else left in place.
  enum class Missing { Wish, BuildingCounted, BuildingFinished, OtherBuilding, PreviousLevel };
  for (Missing missing : {Missing::Wish, Missing::BuildingCounted, Missing::BuildingFinished,
                          Missing::OtherBuilding, Missing::PreviousLevel}) {
    // Conditions that a row does not have, such as another building for Stim Packs or a previous
    // level for level 1, are skipped.
    if ((missing == Missing::OtherBuilding && !c.alsoOwned) || (missing == Missing::PreviousLevel && !c.previousLevel))
      continue;
    s.clearLog();
    // With 5000 of each, the stock can never be the reason the order is held back.
    host::HostUnit* building = prepare(5000, 5000);
    switch (missing) {
      case Missing::Wish: manager->researchWanted[c.slot] = 2; break;
      case Missing::BuildingCounted: setOwned(c.buildingSlot, 0); break;
      case Missing::BuildingFinished: building->setCompleted(false); break;
      case Missing::OtherBuilding: setOwned(*c.alsoOwned, 0); break;
      case Missing::PreviousLevel: manager->researchOrdered[*c.previousLevel] = false; break;
    }
    orderResearch(*manager);
    EXPECT_TRUE(researchOrders().empty()) << "condition " << static_cast<int>(missing);
    EXPECT_FALSE(manager->researchOrdered[c.slot]) << "condition " << static_cast<int>(missing);
    // Removing this iteration's building means the next pass is judged on the fresh building that
    // prepare() adds.
    s.world().killUnit(building);
  }
}

// One instance per table row, named by the row.
INSTANTIATE_TEST_SUITE_P(Table, ResearchOrder, ::testing::ValuesIn(kCases), CaseName());

// A researching or upgrading first building holds back every order of its kind, even with a second,
// idle building of the same kind.
TEST_F(ProductionWorld, BusyFirstBuildingHoldsBackItsKind) {
  // The lambdas capture nothing, so they convert to the plain function pointer in busy.
  struct Row {
    const char* what;
    void (*busy)(host::HostUnit*);
  };
  const Row rows[] = {{"researching", [](host::HostUnit* b) { b->setResearching(TechTypes::Stim_Packs); }},
                      {"upgrading", [](host::HostUnit* b) { b->setUpgrading(UpgradeTypes::U_238_Shells); }}};
  for (const Row& row : rows) {
    // Two Academies are added, and only the first is made busy. The test checks that the second,
    // idle one is not used in its place.
    host::HostUnit* first = add(UnitTypes::Terran_Academy, kParentSite);
    host::HostUnit* second = add(UnitTypes::Terran_Academy, kSecondSite);
    row.busy(first);
    setOwned(Building::Academy, 2);
    // Three Academy orders are wished, none of them the Stim Packs that the first row's Academy is
    // already researching.
    for (Slot slot : {Slot::U238Shells, Slot::Restoration, Slot::OpticalFlare}) manager->researchWanted[slot] = 1;
    setStock(5000, 5000);
    s.clearLog();
    orderResearch(*manager);
    // s.orders() covers every kind of order, not only research and upgrades.
    EXPECT_TRUE(s.orders().empty()) << row.what;
    EXPECT_TRUE(s.printed().empty()) << row.what;
    // Both Academies are killed so the next row starts again with exactly two new ones.
    s.world().killUnit(first);
    s.world().killUnit(second);
  }
}

// Levels follow one another: level 2 waits for the level-1 flag, and is then ordered once the
// building is idle again.
TEST_F(ProductionWorld, UpgradeLevelsFollowOneAnother) {
  host::HostUnit* bay = add(UnitTypes::Terran_Engineering_Bay, kParentSite);
  setOwned(Building::EngineeringBay, 1);
  setOwned(Building::ScienceFacility, 1);
  for (Slot slot : {Slot::InfantryWeapons1, Slot::InfantryWeapons2, Slot::InfantryWeapons3})
    manager->researchWanted[slot] = 1;
  setStock(5000, 5000);

  orderResearch(*manager);
  EXPECT_TRUE(manager->researchOrdered[Slot::InfantryWeapons1]);
  EXPECT_FALSE(manager->researchOrdered[Slot::InfantryWeapons2]) << "the bay is upgrading level 1";

  // Clearing the upgrade stands in for level 1 finishing, which makes the bay idle for the next
  // level.
  bay->setUpgrading(UpgradeTypes::None);
  orderResearch(*manager);
  EXPECT_TRUE(manager->researchOrdered[Slot::InfantryWeapons2]);
  EXPECT_FALSE(manager->researchOrdered[Slot::InfantryWeapons3]);

  bay->setUpgrading(UpgradeTypes::None);
  orderResearch(*manager);
  EXPECT_TRUE(manager->researchOrdered[Slot::InfantryWeapons3]);
  const std::vector<host::OrderRecord> upgrades = ordersOfKind(OrderKind::Upgrade);
  // All three levels order the same upgrade type, and the slot alone tells them apart.
  ASSERT_EQ(upgrades.size(), 3u);
  for (const host::OrderRecord& order : upgrades) EXPECT_EQ(order.upgrade, UpgradeTypes::Terran_Infantry_Weapons);
}

// The stock is read afresh for every order: what an earlier order spent is no longer there.
TEST_F(ProductionWorld, ResearchSeesTheStockEarlierOrdersSpent) {
  add(UnitTypes::Terran_Academy, kParentSite);
  add(UnitTypes::Terran_Machine_Shop, kSecondSite);
  setOwned(Building::Academy, 1);
  setOwned(Building::MachineShop, 1);
  manager->researchWanted[Slot::StimPacks] = 1;
  manager->researchWanted[Slot::TankSiegeMode] = 1;
  setStock(250, 250);  // Stim Packs costs 100 and 100, leaving 150 and 150: not more than 150
  orderResearch(*manager);
  // Stim Packs is ordered first. That leaves 150 and 150, which is below the 151 that Tank Siege
  // Mode needs in the table.
  EXPECT_TRUE(manager->researchOrdered[Slot::StimPacks]);
  EXPECT_FALSE(manager->researchOrdered[Slot::TankSiegeMode]);
}

// The flag is set whatever the host answers: a refused order is not tried again.
TEST_F(ProductionWorld, RefusedResearchKeepsItsFlag) {
  add(UnitTypes::Terran_Academy, kParentSite);
  setOwned(Building::Academy, 1);
  manager->researchWanted[Slot::StimPacks] = 1;
  s.self()->setResearched(TechTypes::Stim_Packs, true);
  setStock(500, 500);
  orderResearch(*manager);
  ASSERT_EQ(ordersOfKind(OrderKind::Research).size(), 1u);
  EXPECT_FALSE(ordersOfKind(OrderKind::Research)[0].accepted);
  // The flag is set even though the order was refused.
  EXPECT_TRUE(manager->researchOrdered[Slot::StimPacks]);
}

// The research orders are the production pass's last stage.
TEST_F(ProductionWorld, ProduceEndsWithTheResearchOrders) {
  // Lockdown is given 200 and 200, its boundary in the table, with a Covert Ops counted as owned.
  add(UnitTypes::Terran_Covert_Ops, kParentSite);
  setOwned(Building::CovertOps, 1);
  manager->researchWanted[Slot::Lockdown] = 1;
  setStock(200, 200);
  // The whole production pass runs here, not just orderResearch(). A set flag shows that the pass
  // reaches the research stage.
  produce(*manager);
  EXPECT_TRUE(manager->researchOrdered[Slot::Lockdown]);
}
