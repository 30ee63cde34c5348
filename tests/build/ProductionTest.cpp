// The production pass: where the bases and refineries go, the add-on steps, and the construction
// latch across the steps of one pass, each step on its gate and boundary.
#include <memory>
#include <string>
#include <vector>

#include "ProductionWorld.h"
#include "build/Production.h"
#include "module/MatchState.h"

using namespace BWAPI;
using host::OrderKind;
using Slot = TerranUnitSlot;

// ---- Step 1: Command Centers ----

struct CommandCenterCase {
  const char* name;
  int minerals;
  // Stored into the manager's constructionPending before the pass; a non-zero value keeps the
  // Command Center step idle.
  int latch;
  int owned;
  int wanted;
  bool builds;
};

class CommandCenterStep : public ProductionWorld, public ::testing::WithParamInterface<CommandCenterCase> {};

// With none owned, the main base's Command Center goes on the home region's first base location.
TEST_P(CommandCenterStep, RebuildsTheMainWhenAllowed) {
  const CommandCenterCase& c = GetParam();
  addWorker();
  // The step needs more than 400 minerals: 400 orders nothing and 401 builds.
  setStock(c.minerals, 0);
  manager->constructionPending = c.latch;
  setOwned(Slot::CommandCenter, c.owned);
  setWanted(Slot::CommandCenter, c.wanted);
  produce(*manager);
  if (!c.builds) {
    EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
    return;
  }
  const host::OrderRecord order = onlyBuildOrder();
  EXPECT_EQ(order.tile, kHomeBaseTile);
  EXPECT_EQ(order.unitType, UnitTypes::Terran_Command_Center);
  // A Command Center order raises the latch from 0 to 1, and the later steps of the same pass read
  // it.
  EXPECT_EQ(manager->constructionPending, 1);
}

// The 400/401 pair pins the threshold, and the latch and wanted rows hold 401 minerals so that
// only their own gate stops the build.
INSTANTIATE_TEST_SUITE_P(Gate, CommandCenterStep,
                         ::testing::Values(CommandCenterCase{"FourHundredMinerals", 400, 0, 0, 1, false},
                                           CommandCenterCase{"FourHundredOneMinerals", 401, 0, 0, 1, true},
                                           CommandCenterCase{"LatchRaised", 401, 1, 0, 1, false},
                                           CommandCenterCase{"NoneWanted", 401, 0, 0, 0, false}),
                         CaseName());

// Without the map analysis there is no home base location to build on, so no order of any kind is
// given, even with 1000 minerals and one Command Center wanted.
TEST_F(ProductionWorld, CommandCenterWaitsForTheAnalysis) {
  addWorker();
  mapAnalyzed.store(false);
  setStock(1000, 0);
  setWanted(Slot::CommandCenter, 1);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
}

// The one Command Center stands on the home base: the next goes to the expansion's first base.
TEST_F(ProductionWorld, SecondCommandCenterExpands) {
  addWorker();
  // The unit and the owned count are set separately; here both describe one Command Center,
  // standing on the home base.
  add(UnitTypes::Terran_Command_Center, kHomeBaseTile);
  setOwned(Slot::CommandCenter, 1);
  setWanted(Slot::CommandCenter, 2);
  setStock(1000, 0);
  produce(*manager);
  EXPECT_EQ(onlyBuildOrder().tile, kNaturalBaseTile);
}

// The one Command Center stands elsewhere (the main was lost): the main base is rebuilt first.
TEST_F(ProductionWorld, LostMainIsRebuiltBeforeExpanding) {
  // The counts are the same as above, but the standing Command Center is on the natural's base
  // tile, so the home base tile is free.
  addWorker();
  add(UnitTypes::Terran_Command_Center, kNaturalBaseTile);
  setOwned(Slot::CommandCenter, 1);
  setWanted(Slot::CommandCenter, 2);
  setStock(1000, 0);
  produce(*manager);
  EXPECT_EQ(onlyBuildOrder().tile, kHomeBaseTile);
}

// ---- Step 2: Comsat Station ----

struct ComsatCase {
  const char* name;
  int ownedCommandCenters;
  int minerals;
  int gas;
  int wantedComsats;
  int ownedAcademies;
  bool orders;
};

class ComsatStep : public ProductionWorld, public ::testing::WithParamInterface<ComsatCase> {};

// Five tests, and the latch is not one of them.
TEST_P(ComsatStep, AddsTheComsatWhenAllowed) {
  const ComsatCase& c = GetParam();
  host::HostUnit* commandCenter = add(UnitTypes::Terran_Command_Center, kParentSite);
  add(UnitTypes::Terran_Academy, kThirdSite);
  // The counts are set by hand, apart from the units added above. The zero rows keep the Command
  // Center and Academy standing, which shows the step reads the counts.
  setOwned(Slot::CommandCenter, c.ownedCommandCenters);
  setOwned(Slot::Academy, c.ownedAcademies);
  setWanted(Slot::ComsatStation, c.wantedComsats);
  // The gate is more than 50 of each resource, as the FiftyMinerals and FiftyGas rows check.
  setStock(c.minerals, c.gas);
  // The latch is raised for every row, yet the Ordered row still gets its Comsat, so the latch is
  // not a gate for this step.
  manager->constructionPending = 1;
  produce(*manager);
  const std::vector<host::OrderRecord> orders = ordersOfKind(OrderKind::BuildAddon);
  if (!c.orders) {
    EXPECT_TRUE(orders.empty());
    return;
  }
  ASSERT_EQ(orders.size(), 1u);
  // The add-on order goes to the Command Center itself.
  EXPECT_EQ(orders[0].unitId, commandCenter->getID());
  EXPECT_EQ(orders[0].unitType, UnitTypes::Terran_Comsat_Station);
}

INSTANTIATE_TEST_SUITE_P(Gate, ComsatStep,
                         ::testing::Values(ComsatCase{"Ordered", 1, 51, 51, 1, 1, true},
                                           ComsatCase{"NoCommandCenterCounted", 0, 51, 51, 1, 1, false},
                                           ComsatCase{"FiftyMinerals", 1, 50, 51, 1, 1, false},
                                           ComsatCase{"FiftyGas", 1, 51, 50, 1, 1, false},
                                           ComsatCase{"NoneWanted", 1, 51, 51, 0, 1, false},
                                           ComsatCase{"NoAcademyCounted", 1, 51, 51, 1, 0, false}),
                         CaseName());

// ---- Steps 14, 21, 23: add-ons; only the Machine Shop waits for the latch ----

struct AddonCase {
  const char* name;
  UnitType addon;
  Slot slot;
  UnitType parent;
  int latch;
  int minerals;
  int gas;
  bool orders;
};

class AddonStep : public ProductionWorld, public ::testing::WithParamInterface<AddonCase> {};

TEST_P(AddonStep, AddsWhenAllowed) {
  const AddonCase& c = GetParam();
  host::HostUnit* parent = add(c.parent, kParentSite);
  setWanted(c.slot, 1);
  setStock(c.minerals, c.gas);
  manager->constructionPending = c.latch;
  produce(*manager);
  const std::vector<host::OrderRecord> orders = ordersOfKind(OrderKind::BuildAddon);
  if (!c.orders) {
    EXPECT_TRUE(orders.empty());
    return;
  }
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].unitId, parent->getID());
  EXPECT_EQ(orders[0].unitType, c.addon);
}

// Each add-on needs more than 50 minerals and 50 gas. With the latch at 1 the Machine Shop stays
// idle even at 500 of each, while the Control Tower and Covert Ops still order.
INSTANTIATE_TEST_SUITE_P(
    Gate, AddonStep,
    ::testing::Values(AddonCase{"MachineShop", UnitTypes::Terran_Machine_Shop, Slot::MachineShop,
                                UnitTypes::Terran_Factory, 0, 51, 51, true},
                      AddonCase{"MachineShopWaitsForTheLatch", UnitTypes::Terran_Machine_Shop, Slot::MachineShop,
                                UnitTypes::Terran_Factory, 1, 500, 500, false},
                      AddonCase{"MachineShopAtFiftyGas", UnitTypes::Terran_Machine_Shop, Slot::MachineShop,
                                UnitTypes::Terran_Factory, 0, 51, 50, false},
                      AddonCase{"ControlTowerIgnoresTheLatch", UnitTypes::Terran_Control_Tower, Slot::ControlTower,
                                UnitTypes::Terran_Starport, 1, 51, 51, true},
                      AddonCase{"ControlTowerAtFiftyMinerals", UnitTypes::Terran_Control_Tower,
                                Slot::ControlTower, UnitTypes::Terran_Starport, 0, 50, 51, false},
                      AddonCase{"CovertOpsIgnoresTheLatch", UnitTypes::Terran_Covert_Ops, Slot::CovertOps,
                                UnitTypes::Terran_Science_Facility, 1, 51, 51, true},
                      AddonCase{"CovertOpsAtFiftyGas", UnitTypes::Terran_Covert_Ops, Slot::CovertOps,
                                UnitTypes::Terran_Science_Facility, 0, 51, 50, false}),
    CaseName());

// ---- The latch across one pass ----

// The Command Center's build order raises the latch: the later building steps and the Machine Shop
// stay idle in the same pass, while training and the other add-ons go on.
TEST_F(ProductionWorld, OneBuildOrderPerPassWhileTrainingAndAddonsGoOn) {
  addWorker();
  host::HostUnit* outpost = add(UnitTypes::Terran_Command_Center, kNaturalBaseTile);
  // The manager's home Command Center points at the one on the natural, yet no Command Center
  // stands on the home base tile, which is where the build below is expected.
  manager->homeCommandCenter = outpost;
  host::HostUnit* barracks = add(UnitTypes::Terran_Barracks, kParentSite);
  add(UnitTypes::Terran_Academy, kThirdSite);
  add(UnitTypes::Terran_Factory, {20, 2});
  add(UnitTypes::Terran_Starport, {20, 8});
  add(UnitTypes::Terran_Science_Facility, {20, 14});
  for (Slot slot : {Slot::CommandCenter, Slot::Barracks, Slot::Academy, Slot::Factory, Slot::Starport,
                    Slot::ScienceFacility})
    setOwned(slot, 1);
  // Two are wanted against one owned, so the Command Center step orders and raises the latch
  // before the other building steps run.
  setWanted(Slot::CommandCenter, 2);
  for (Slot slot : {Slot::SCV, Slot::Marine, Slot::ComsatStation, Slot::MachineShop, Slot::ControlTower,
                    Slot::CovertOps, Slot::SupplyDepot, Slot::Refinery, Slot::EngineeringBay})
    setWanted(slot, 1);
  // Two Barracks wanted against one owned gives a second build, which the raised latch must hold
  // back, along with the Supply Depot, Refinery and Engineering Bay wanted above.
  setWanted(Slot::Barracks, 2);
  setStock(5000, 5000);
  // With 0 of 400 supply used, supply does not stop the SCV or the Marine.
  s.setSupply(0, 400);

  produce(*manager);

  const host::OrderRecord build = onlyBuildOrder();
  EXPECT_EQ(build.unitType, UnitTypes::Terran_Command_Center);
  EXPECT_EQ(build.tile, kHomeBaseTile);
  EXPECT_EQ(manager->constructionPending, 1);
  EXPECT_EQ(trainOrders(UnitTypes::Terran_SCV).size(), 1u);
  ASSERT_EQ(trainOrders(UnitTypes::Terran_Marine).size(), 1u);
  // The Marine is trained by the one Barracks added above.
  EXPECT_EQ(trainOrders(UnitTypes::Terran_Marine)[0].unitId, barracks->getID());
  std::vector<UnitType> addons;
  for (const host::OrderRecord& order : ordersOfKind(OrderKind::BuildAddon)) addons.push_back(order.unitType);
  // The add-on orders come in the order given: Comsat, Control Tower, Covert Ops. The Machine Shop
  // is absent because it waits for the latch like the building steps.
  EXPECT_EQ(addons, (std::vector<UnitType>{UnitTypes::Terran_Comsat_Station, UnitTypes::Terran_Control_Tower,
                                           UnitTypes::Terran_Covert_Ops}));
}

// ---- Step 10: Refineries ----

struct RefineryCase {
  const char* name;
  int minerals;
  int latch;
  int wanted;
  bool builds;
};

class RefineryStep : public ProductionWorld, public ::testing::WithParamInterface<RefineryCase> {};

// The first Refinery goes on the geyser nearest to the worker (here the home one).
TEST_P(RefineryStep, FirstRefineryWhenAllowed) {
  const RefineryCase& c = GetParam();
  addWorker();
  setWanted(Slot::Refinery, c.wanted);
  // Gas stays at 0, since the step's gate is more than 200 minerals only, as the 200/201 rows
  // show.
  setStock(c.minerals, 0);
  manager->constructionPending = c.latch;
  produce(*manager);
  if (!c.builds) {
    EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
    return;
  }
  const host::OrderRecord order = onlyBuildOrder();
  EXPECT_EQ(order.unitType, UnitTypes::Terran_Refinery);
  EXPECT_EQ(order.tile, kHomeGeyserTile);
  EXPECT_EQ(manager->constructionPending, c.latch) << "a Refinery order leaves the latch alone";
}

INSTANTIATE_TEST_SUITE_P(Gate, RefineryStep,
                         ::testing::Values(RefineryCase{"TwoHundredMinerals", 200, 0, 1, false},
                                           RefineryCase{"TwoHundredOneMinerals", 201, 0, 1, true},
                                           RefineryCase{"LatchRaised", 201, 1, 1, false},
                                           RefineryCase{"NoneWanted", 201, 0, 0, false}),
                         CaseName());

// A Refinery on the start base's first geyser sends the next one to the expansion's geyser; one
// standing elsewhere sends it home.
TEST_F(ProductionWorld, SecondRefineryGoesWhereTheFirstIsNot) {
  struct Row {
    TilePosition firstRefinery;
    TilePosition expected;
  };
  // The same worker serves both rows. It is set back to idle before each pass so that the second
  // row starts from the same state as the first.
  host::HostUnit* worker = addWorker();
  // Owned stays at 1 across both rows while wanted is 2, so each pass asks for a second Refinery.
  setOwned(Slot::Refinery, 1);
  setWanted(Slot::Refinery, 2);
  for (const Row& row : {Row{kHomeGeyserTile, kNaturalGeyserTile}, Row{kNaturalGeyserTile, kHomeGeyserTile}}) {
    worker->setActivity(host::Activity::Idle);
    host::HostUnit* refinery = add(UnitTypes::Terran_Refinery, row.firstRefinery);
    // Clearing the log before the pass keeps the first row's order out of the second row's check.
    s.clearLog();
    setStock(1000, 0);
    produce(*manager);
    EXPECT_EQ(onlyBuildOrder().tile, row.expected) << "first Refinery at " << row.firstRefinery.x;
    // Removing this row's Refinery means the next row's pass sees only its own first Refinery
    // standing.
    s.world().killUnit(refinery);
  }
}

// Before the analysis there is no home region to find an expansion from: the second Refinery waits.
TEST_F(ProductionWorld, SecondRefineryWaitsForTheAnalysis) {
  addWorker();
  // A Refinery already stands on the home geyser, so the second would need the natural's geyser,
  // which is found from the home region.
  add(UnitTypes::Terran_Refinery, kHomeGeyserTile);
  setOwned(Slot::Refinery, 1);
  setWanted(Slot::Refinery, 2);
  setStock(1000, 0);
  mapAnalyzed.store(false);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
  // Nothing is printed either: the step waits without a message until the analysis is ready.
  EXPECT_TRUE(s.printed().empty());
}
