// The production steps whose buildings the placement searches place: Supply Depots (edge band first)
// and the buildings on the rings around the home Command Center.
#include <memory>
#include <optional>

#include "ProductionWorld.h"
#include "build/Placement.h"
#include "build/Production.h"
#include "defence/ChokeDefense.h"
#include "module/MatchState.h"

using namespace BWAPI;
using host::OrderKind;
using Slot = TerranUnitSlot;

namespace {
// Gas for the steps that do not test it, enough for any building's gas price.
constexpr int kAmpleGas = 1000;
}  // namespace

struct PlacedCase {
  const char* name;
  UnitType type;
  Slot slot;
  // The step's thresholds: more than these.
  int minerals;
  std::optional<int> gas;
};

class PlacedBuildingStep : public ProductionWorld, public ::testing::WithParamInterface<PlacedCase> {
 protected:
  void SetUp() override {
    addWorker();
    add(UnitTypes::Terran_Command_Center, kHomeBaseTile);
    setWanted(GetParam().slot, 1);
  }
  void setStockAbove(int extraMinerals, int extraGas) {
    const PlacedCase& c = GetParam();
    setStock(c.minerals + extraMinerals, c.gas ? *c.gas + extraGas : kAmpleGas);
  }
};

// At the thresholds nothing is built; one more of each and the building goes where the ring search
// says, raising the latch.
TEST_P(PlacedBuildingStep, BuildsOnTheRingAboveItsThresholds) {
  const PlacedCase& c = GetParam();
  const std::unique_ptr<TilePosition> expected = manager->findBuildTile(c.type);
  ASSERT_NE(expected, nullptr) << "the open home region has room";

  setStockAbove(0, 1);
  produce(*manager);
  if (c.gas) {
    setStockAbove(1, 0);
    produce(*manager);
  }
  EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());

  setStockAbove(1, 1);
  produce(*manager);
  const host::OrderRecord order = onlyBuildOrder();
  EXPECT_EQ(order.unitType, c.type);
  EXPECT_EQ(order.tile, *expected);
  EXPECT_EQ(manager->constructionPending, 1);
}

TEST_P(PlacedBuildingStep, WaitsForTheLatchAndForAWish) {
  setStockAbove(1000, 1000);
  manager->constructionPending = 1;
  produce(*manager);
  manager->constructionPending = 0;
  setOwned(GetParam().slot, 1);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlacedBuildingStep,
    ::testing::Values(PlacedCase{"Barracks", UnitTypes::Terran_Barracks, Slot::Barracks, 200, std::nullopt},
                      PlacedCase{"Factory", UnitTypes::Terran_Factory, Slot::Factory, 200, std::nullopt},
                      PlacedCase{"Academy", UnitTypes::Terran_Academy, Slot::Academy, 200, std::nullopt},
                      PlacedCase{"EngineeringBay", UnitTypes::Terran_Engineering_Bay, Slot::EngineeringBay, 125,
                                 std::nullopt},
                      PlacedCase{"Armory", UnitTypes::Terran_Armory, Slot::Armory, 100, 50},
                      PlacedCase{"Starport", UnitTypes::Terran_Starport, Slot::Starport, 150, 100},
                      PlacedCase{"ScienceFacility", UnitTypes::Terran_Science_Facility, Slot::ScienceFacility, 100,
                                 150}),
    CaseName());

// A Supply Depot goes to the edge band when the edge search finds a tile, else on the ring.
TEST_F(ProductionWorld, SupplyDepotPrefersTheEdgeBand) {
  addWorker();
  add(UnitTypes::Terran_Command_Center, kHomeBaseTile);
  setWanted(Slot::SupplyDepot, 1);
  const std::unique_ptr<TilePosition> edge = findEdgeDepotTile();
  const std::unique_ptr<TilePosition> ring = manager->findBuildTile(UnitTypes::Terran_Supply_Depot);
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(*edge, *ring) << "the two searches must disagree for this test to tell them apart";

  setStock(200, 0);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());

  setStock(201, 0);
  produce(*manager);
  const host::OrderRecord order = onlyBuildOrder();
  EXPECT_EQ(order.unitType, UnitTypes::Terran_Supply_Depot);
  EXPECT_EQ(order.tile, *edge);
}

// An edge tile on a site of the main line would leave the line short for good: the ring tile is used.
TEST_F(ProductionWorld, SupplyDepotLeavesAnEdgeTileOnTheMainLine) {
  addWorker();
  add(UnitTypes::Terran_Command_Center, kHomeBaseTile);
  setWanted(Slot::SupplyDepot, 1);
  const std::unique_ptr<TilePosition> edge = findEdgeDepotTile();
  ASSERT_NE(edge, nullptr);
  manager->mainDefense = std::make_unique<ChokeDefense>(nullptr, homeRegion);
  manager->mainDefense->bunkerTile = std::make_unique<TilePosition>(*edge);
  manager->mainDefense->orientation = ChokeDefense::kRow;
  const std::unique_ptr<TilePosition> ring = manager->findBuildTile(UnitTypes::Terran_Supply_Depot);
  ASSERT_NE(ring, nullptr);

  setStock(201, 0);
  produce(*manager);
  const host::OrderRecord order = onlyBuildOrder();
  EXPECT_EQ(order.unitType, UnitTypes::Terran_Supply_Depot);
  EXPECT_EQ(order.tile, *ring);
}

// Before the analysis neither search finds a tile, and nothing is ordered.
TEST_F(ProductionWorld, SupplyDepotWaitsForATile) {
  addWorker();
  add(UnitTypes::Terran_Command_Center, kHomeBaseTile);
  setWanted(Slot::SupplyDepot, 1);
  setStock(1000, 0);
  mapAnalyzed.store(false);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
}
