// The construction orders: buildAt (stock, worker, placement, clearing the footprint), buildAddon
// (stock, parent, the diagnosis of a refusal) and buildRefinery (stock, worker, geyser choice).
#include <memory>
#include <string>
#include <vector>

#include "ProductionWorld.h"
#include "build/Construction.h"
#include "defence/ChokeDefense.h"
#include "squads/AttackSquad.h"

using namespace BWAPI;
using host::OrderKind;

namespace {

constexpr TilePosition kSite{10, 10};

Position pixelsOf(TilePosition tile) { return Position(tile); }

}  // namespace

// ---- buildAt ----

struct BuildStockCase {
  const char* name;
  UnitType type;
  int minerals;
  int gas;
  bool builds;
};

class BuildAtStock : public ProductionWorld, public ::testing::WithParamInterface<BuildStockCase> {};

// Minerals must exceed the price; gas equal to the gas price is enough.
TEST_P(BuildAtStock, OrdersOnlyWithEnoughStock) {
  const BuildStockCase& c = GetParam();
  host::HostUnit* worker = addWorker();
  setStock(c.minerals, c.gas);
  manager->buildAt(kSite, c.type.getID());
  if (c.builds) {
    const host::OrderRecord order = onlyBuildOrder();
    EXPECT_EQ(order.unitId, worker->getID());
    EXPECT_EQ(order.tile, kSite);
    EXPECT_EQ(order.unitType, c.type);
    EXPECT_EQ(manager->constructionPending, 1);
  } else {
    EXPECT_TRUE(s.orders().empty());
    EXPECT_EQ(manager->constructionPending, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, BuildAtStock,
    ::testing::Values(BuildStockCase{"DepotMineralsEqualToPrice", UnitTypes::Terran_Supply_Depot, 100, 0, false},
                      BuildStockCase{"DepotOneMineralMore", UnitTypes::Terran_Supply_Depot, 101, 0, true},
                      BuildStockCase{"FactoryGasEqualToPrice", UnitTypes::Terran_Factory, 201, 100, true},
                      BuildStockCase{"FactoryGasShort", UnitTypes::Terran_Factory, 201, 99, false},
                      BuildStockCase{"FactoryMineralsEqualToPrice", UnitTypes::Terran_Factory, 200, 100, false}),
    CaseName());

TEST_F(ProductionWorld, BuildAtNeedsAFinishedWorker) {
  setStock(1000, 1000);
  manager->buildAt(kSite, UnitTypes::Terran_Supply_Depot.getID());
  EXPECT_TRUE(s.orders().empty()) << "no worker at all";

  addWorker()->setCompleted(false);
  manager->buildAt(kSite, UnitTypes::Terran_Supply_Depot.getID());
  EXPECT_TRUE(s.orders().empty()) << "the only worker is still being trained";
  EXPECT_EQ(manager->constructionPending, 0);
}

TEST_F(ProductionWorld, BuildAtAddsToTheLatchForEveryOrder) {
  addWorker();
  addWorker();
  setStock(1000, 0);
  manager->constructionPending = 2;
  manager->buildAt(kSite, UnitTypes::Terran_Supply_Depot.getID());
  EXPECT_EQ(manager->constructionPending, 3);
}

// A refused footprint: no build order, the latch stays, units step aside to just past the footprint's
// bottom-right corner and buildings stay where they are.
TEST_F(ProductionWorld, BuildAtClearsABlockedFootprint) {
  addWorker();
  host::HostUnit* marine = add(UnitTypes::Terran_Marine, {kSite.x + 1, kSite.y});
  host::HostUnit* scv = add(UnitTypes::Terran_SCV, {kSite.x + 2, kSite.y + 1});
  host::HostUnit* depot = add(UnitTypes::Terran_Supply_Depot, {kSite.x + 3, kSite.y + 2});
  setStock(1000, 0);

  manager->buildAt(kSite, UnitTypes::Terran_Barracks.getID());

  EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
  EXPECT_EQ(manager->constructionPending, 0);
  const Position destination((kSite.x + 4 + 1) * 32, (kSite.y + 3 + 1) * 32);
  for (const host::HostUnit* unit : {marine, scv}) {
    ASSERT_EQ(s.ordersOf(unit).size(), 1u) << unit->getType().getName();
    EXPECT_EQ(s.ordersOf(unit)[0].kind, OrderKind::Move);
    EXPECT_EQ(s.ordersOf(unit)[0].position, destination);
  }
  EXPECT_TRUE(s.ordersOf(depot).empty());
}

// A chokepoint defence with a rally point of its own and no line.
std::unique_ptr<ChokeDefense> defenceRallyingAt(Position rally) {
  auto defence = std::make_unique<ChokeDefense>(nullptr, nullptr);
  defence->rallyPoint = std::make_unique<Position>(rally);
  return defence;
}

struct DefenceMarineCase {
  const char* name;
  bool natural;  // the marine defends the natural (else the main base)
};

class BuildAtDefenceMarines : public ProductionWorld, public ::testing::WithParamInterface<DefenceMarineCase> {};

// A marine of a chokepoint defence standing on the footprint makes its own defence rally all its
// marines; a marine of no group steps aside on its own.
TEST_P(BuildAtDefenceMarines, RallyWithTheirOwnDefence) {
  const Position mainRally(200, 1800);
  const Position naturalRally(1200, 1800);
  addWorker();
  manager->mainDefense = defenceRallyingAt(mainRally);
  manager->naturalDefense = defenceRallyingAt(naturalRally);
  ChokeDefense& own = GetParam().natural ? *manager->naturalDefense : *manager->mainDefense;
  const Position rally = GetParam().natural ? naturalRally : mainRally;
  host::HostUnit* defender = add(UnitTypes::Terran_Marine, kSite);
  host::HostUnit* comrade = add(UnitTypes::Terran_Marine, {kSite.x + 12, kSite.y + 12});
  host::HostUnit* passerby = add(UnitTypes::Terran_Marine, {kSite.x + 1, kSite.y});
  own.marines.push_back(defender);
  own.marines.push_back(comrade);
  setStock(1000, 0);

  manager->buildAt(kSite, UnitTypes::Terran_Supply_Depot.getID());

  EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
  for (const host::HostUnit* marine : {defender, comrade}) {
    ASSERT_EQ(s.ordersOf(marine).size(), 1u);
    EXPECT_EQ(s.ordersOf(marine)[0].kind, OrderKind::Move);
    EXPECT_EQ(s.ordersOf(marine)[0].position, rally);
  }
  ASSERT_EQ(s.ordersOf(passerby).size(), 1u);
  EXPECT_EQ(s.ordersOf(passerby)[0].kind, OrderKind::Move);
  EXPECT_EQ(s.ordersOf(passerby)[0].position, Position((kSite.x + 3 + 1) * 32, (kSite.y + 2 + 1) * 32));
}

INSTANTIATE_TEST_SUITE_P(Defences, BuildAtDefenceMarines,
                         ::testing::Values(DefenceMarineCase{"Main", false}, DefenceMarineCase{"Natural", true}),
                         CaseName());

// A marine both in the attack squad and in a defence moves with the squad only: the leader walks to
// just past the footprint and the marine follows the leader; the defence does not rally.
TEST_F(ProductionWorld, BuildAtMovesSquadMembersWithTheirSquad) {
  addWorker();
  const Position rally(200, 1800);
  manager->mainDefense = defenceRallyingAt(rally);
  host::HostUnit* leader = add(UnitTypes::Terran_Marine, {kSite.x + 20, kSite.y + 20});
  host::HostUnit* member = add(UnitTypes::Terran_Marine, kSite);
  ASSERT_NE(manager->Easy, nullptr);
  manager->Easy->leader = leader;
  manager->Easy->marines.push_back(leader);
  manager->Easy->marines.push_back(member);
  manager->mainDefense->marines.push_back(member);
  ASSERT_TRUE(manager->Easy->containsUnit(member));
  setStock(1000, 0);

  manager->buildAt(kSite, UnitTypes::Terran_Supply_Depot.getID());

  EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
  ASSERT_EQ(s.ordersOf(leader).size(), 1u);
  EXPECT_EQ(s.ordersOf(leader)[0].kind, OrderKind::RightClickPosition);
  EXPECT_EQ(s.ordersOf(leader)[0].position, Position((kSite.x + 3 + 1) * 32, (kSite.y + 2 + 1) * 32));
  ASSERT_EQ(s.ordersOf(member).size(), 1u);
  EXPECT_EQ(s.ordersOf(member)[0].kind, OrderKind::RightClickPosition);
  EXPECT_EQ(s.ordersOf(member)[0].position, leader->getPosition());
}

// ---- buildAddon ----

struct AddonStockCase {
  const char* name;
  int minerals;
  int gas;
  bool orders;
};

class BuildAddonStock : public ProductionWorld, public ::testing::WithParamInterface<AddonStockCase> {};

// Both minerals and gas must exceed the add-on's price (a Comsat Station costs 50 and 50).
TEST_P(BuildAddonStock, OrdersOnlyAboveBothPrices) {
  const AddonStockCase& c = GetParam();
  host::HostUnit* commandCenter = add(UnitTypes::Terran_Command_Center, kSite);
  add(UnitTypes::Terran_Academy, {kSite.x, kSite.y + 6});
  setStock(c.minerals, c.gas);
  buildAddon(UnitTypes::Terran_Comsat_Station.getID());
  const std::vector<host::OrderRecord> orders = ordersOfKind(OrderKind::BuildAddon);
  if (!c.orders) {
    EXPECT_TRUE(orders.empty());
    return;
  }
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].unitId, commandCenter->getID());
  EXPECT_EQ(orders[0].unitType, UnitTypes::Terran_Comsat_Station);
  EXPECT_TRUE(orders[0].accepted);
  EXPECT_TRUE(s.printed().empty());
}

INSTANTIATE_TEST_SUITE_P(Boundaries, BuildAddonStock,
                         ::testing::Values(AddonStockCase{"MineralsEqualToPrice", 50, 51, false},
                                           AddonStockCase{"GasEqualToPrice", 51, 50, false},
                                           AddonStockCase{"BothAbove", 51, 51, true}),
                         CaseName());

// Each add-on goes to the first own building of its parent kind.
TEST_F(ProductionWorld, BuildAddonAsksTheParentOfEachAddon) {
  struct Row {
    UnitType addon;
    UnitType parent;
  };
  const Row rows[] = {{UnitTypes::Terran_Machine_Shop, UnitTypes::Terran_Factory},
                      {UnitTypes::Terran_Comsat_Station, UnitTypes::Terran_Command_Center},
                      {UnitTypes::Terran_Control_Tower, UnitTypes::Terran_Starport},
                      {UnitTypes::Terran_Covert_Ops, UnitTypes::Terran_Science_Facility}};
  int y = 2;
  for (const Row& row : rows) {
    host::HostUnit* parent = add(row.parent, {10, y});
    y += 6;
    s.clearLog();
    setStock(1000, 1000);
    buildAddon(row.addon.getID());
    const std::vector<host::OrderRecord> orders = ordersOfKind(OrderKind::BuildAddon);
    ASSERT_EQ(orders.size(), 1u) << row.addon.getName();
    EXPECT_EQ(orders[0].unitId, parent->getID()) << row.addon.getName();
    EXPECT_EQ(orders[0].unitType, row.addon);
  }
}

TEST_F(ProductionWorld, BuildAddonIgnoresOtherIdsAndMissingParents) {
  setStock(1000, 1000);
  add(UnitTypes::Terran_Command_Center, kSite);
  buildAddon(UnitTypes::Terran_Nuclear_Silo.getID());  // an add-on, but not one the bot builds
  buildAddon(UnitTypes::Terran_Supply_Depot.getID());
  buildAddon(UnitTypes::Terran_Machine_Shop.getID());  // no Factory
  add(UnitTypes::Terran_Starport, {20, 10})->setCompleted(false);
  buildAddon(UnitTypes::Terran_Control_Tower.getID());  // the Starport is unfinished
  EXPECT_TRUE(s.orders().empty());
  EXPECT_TRUE(s.printed().empty());
}

// A Factory against the map's right edge: the first examined column is off the map.
TEST_F(ProductionWorld, RefusedAddonOffTheMapSaysSoOnce) {
  add(UnitTypes::Terran_Factory, {kMapSize - 4, 20});
  setStock(1000, 1000);
  buildAddon(UnitTypes::Terran_Machine_Shop.getID());
  ASSERT_EQ(ordersOfKind(OrderKind::BuildAddon).size(), 1u);
  EXPECT_FALSE(ordersOfKind(OrderKind::BuildAddon)[0].accepted);
  EXPECT_EQ(s.printed(), std::vector<std::string>{"fuera del mapa"});
}

// The first examined tile is unbuildable: one message, and the rest of the ground is not examined.
TEST_F(ProductionWorld, RefusedAddonOnUnbuildableGroundSaysSoOnce) {
  add(UnitTypes::Terran_Factory, {kUnbuildableCorner.x - 4, 0});
  add(UnitTypes::Terran_Bunker, {20, 20});
  host::HostUnit* marine = add(UnitTypes::Terran_Marine, {kUnbuildableCorner.x + 1, 1});
  setStock(1000, 1000);
  buildAddon(UnitTypes::Terran_Machine_Shop.getID());
  EXPECT_EQ(s.printed(), std::vector<std::string>{"no es buildable"});
  EXPECT_TRUE(s.ordersOf(marine).empty());
}

// Units on the add-on's ground (the two columns right of the parent, on its two bottom rows) are
// sent to the bunker, tile by tile, column by column; a unit beside the parent's top row is not on
// that ground.
TEST_F(ProductionWorld, RefusedAddonSendsUnitsOnItsGroundToTheBunker) {
  add(UnitTypes::Terran_Factory, kSite);
  host::HostUnit* bunker = add(UnitTypes::Terran_Bunker, {20, 20});
  host::HostUnit* upper = add(UnitTypes::Terran_Marine, {kSite.x + 4, kSite.y + 1});
  host::HostUnit* lower = add(UnitTypes::Terran_Marine, {kSite.x + 5, kSite.y + 2});
  host::HostUnit* beside = add(UnitTypes::Terran_Marine, {kSite.x + 5, kSite.y});
  setStock(1000, 1000);

  buildAddon(UnitTypes::Terran_Machine_Shop.getID());

  ASSERT_EQ(ordersOfKind(OrderKind::BuildAddon).size(), 1u);
  EXPECT_FALSE(ordersOfKind(OrderKind::BuildAddon)[0].accepted);
  EXPECT_TRUE(s.printed().empty());
  for (const host::HostUnit* unit : {upper, lower}) {
    ASSERT_EQ(s.ordersOf(unit).size(), 1u);
    EXPECT_EQ(s.ordersOf(unit)[0].kind, OrderKind::RightClickPosition);
    EXPECT_EQ(s.ordersOf(unit)[0].position, pixelsOf(bunker->getTilePosition()));
  }
  EXPECT_TRUE(s.ordersOf(beside).empty());
}

// A Marine standing on the lower row of the Comsat Station's ground walks off toward the bunker, and
// a later pass builds the add-on.
TEST_F(ProductionWorld, RefusedComsatIsBuiltOnceItsGroundIsCleared) {
  add(UnitTypes::Terran_Command_Center, kSite);
  add(UnitTypes::Terran_Academy, kParentSite);
  add(UnitTypes::Terran_Bunker, {20, 20});
  host::HostUnit* marine = add(UnitTypes::Terran_Marine, {kSite.x + 5, kSite.y + 2});
  setStock(1000, 1000);

  buildAddon(UnitTypes::Terran_Comsat_Station.getID());
  ASSERT_EQ(ordersOfKind(OrderKind::BuildAddon).size(), 1u);
  ASSERT_FALSE(ordersOfKind(OrderKind::BuildAddon)[0].accepted);
  ASSERT_EQ(s.ordersOf(marine).size(), 1u);

  s.step(48);
  s.clearLog();
  buildAddon(UnitTypes::Terran_Comsat_Station.getID());
  ASSERT_EQ(ordersOfKind(OrderKind::BuildAddon).size(), 1u);
  EXPECT_TRUE(ordersOfKind(OrderKind::BuildAddon)[0].accepted);
}

TEST_F(ProductionWorld, RefusedAddonWithoutBunkerOrdersNobody) {
  add(UnitTypes::Terran_Factory, kSite);
  host::HostUnit* marine = add(UnitTypes::Terran_Marine, {kSite.x + 4, kSite.y + 1});
  setStock(1000, 1000);
  buildAddon(UnitTypes::Terran_Machine_Shop.getID());
  EXPECT_EQ(ordersOfKind(OrderKind::BuildAddon).size(), 1u);
  EXPECT_TRUE(s.ordersOf(marine).empty());
  EXPECT_TRUE(s.printed().empty());
}

// A building on the add-on's ground ends the examination silently: units met before it on the same
// tile are sent away, the tiles after it are not examined.
TEST_F(ProductionWorld, RefusedAddonStopsAtABuilding) {
  add(UnitTypes::Terran_Factory, kSite);
  add(UnitTypes::Terran_Bunker, {20, 20});
  host::HostUnit* before = add(UnitTypes::Terran_Marine, {kSite.x + 4, kSite.y + 2});
  add(UnitTypes::Terran_Supply_Depot, {kSite.x + 4, kSite.y + 2});
  host::HostUnit* after = add(UnitTypes::Terran_Marine, {kSite.x + 5, kSite.y + 1});
  setStock(1000, 1000);

  buildAddon(UnitTypes::Terran_Machine_Shop.getID());

  ASSERT_EQ(s.ordersOf(before).size(), 1u);
  EXPECT_EQ(s.ordersOf(before)[0].kind, OrderKind::RightClickPosition);
  EXPECT_TRUE(s.ordersOf(after).empty());
  EXPECT_TRUE(s.printed().empty());
}

// ---- buildRefinery ----

TEST_F(ProductionWorld, BuildRefineryNeedsRoomStockAndAWorker) {
  setStock(1000, 0);
  manager->buildRefinery(nullptr);
  EXPECT_TRUE(s.orders().empty()) << "no worker";

  addWorker();
  setOwned(TerranUnitSlot::Refinery, 2);
  manager->buildRefinery(nullptr);
  EXPECT_TRUE(s.orders().empty()) << "two refineries owned";

  setOwned(TerranUnitSlot::Refinery, 1);
  for (int minerals : {50, 100, 150}) {
    setStock(minerals, 0);
    manager->buildRefinery(nullptr);
    EXPECT_TRUE(s.orders().empty()) << minerals << " minerals";
  }
  setStock(151, 0);
  manager->buildRefinery(nullptr);
  EXPECT_EQ(onlyBuildOrder().unitType, UnitTypes::Terran_Refinery);
  EXPECT_EQ(manager->constructionPending, 0);
}

TEST_F(ProductionWorld, BuildRefineryUsesTheGivenTile) {
  host::HostUnit* worker = addWorker();
  setStock(151, 0);
  manager->buildRefinery(&kNaturalGeyserTile);
  const host::OrderRecord order = onlyBuildOrder();
  EXPECT_EQ(order.unitId, worker->getID());
  EXPECT_EQ(order.tile, kNaturalGeyserTile);
  EXPECT_EQ(order.unitType, UnitTypes::Terran_Refinery);
}

// Without a tile the geyser nearest to the home Command Center is taken while it stands, else the
// one nearest to the worker; at equal distance the first in the host's order (the home geyser, made
// first). When the Command Center measures, the only worker is a scout beside the natural's geyser.
TEST_F(ProductionWorld, BuildRefineryChoosesTheNearestGeyser) {
  const Position homeCentre = homeGeyser->getPosition();
  const Position naturalCentre = naturalGeyser->getPosition();
  ASSERT_EQ(homeCentre.y, naturalCentre.y);
  const int middle = (homeCentre.x + naturalCentre.x) / 2;
  struct Row {
    int x;  // of the unit that measures
    TilePosition geyser;
  };
  for (const bool fromCommandCenter : {false, true}) {
    for (const Row& row : {Row{middle, kHomeGeyserTile}, Row{middle + 1, kNaturalGeyserTile},
                           Row{middle - 1, kHomeGeyserTile}}) {
      const UnitType measuring = fromCommandCenter ? UnitTypes::Terran_Command_Center : UnitTypes::Terran_SCV;
      host::HostUnit* measurer = s.addAt(measuring, {row.x, homeCentre.y + 300});
      host::HostUnit* worker =
          fromCommandCenter ? s.addAt(UnitTypes::Terran_SCV, {naturalCentre.x, naturalCentre.y + 100}) : measurer;
      manager->homeCommandCenter = fromCommandCenter ? measurer : nullptr;
      s.clearLog();
      setStock(151, 0);
      manager->buildRefinery(nullptr);
      EXPECT_EQ(onlyBuildOrder().tile, row.geyser) << measuring.getName() << " at x " << row.x;
      s.world().killUnit(measurer);
      s.world().killUnit(worker);
    }
  }
}

// Once the home Command Center is gone, the worker's nearest geyser is taken again.
TEST_F(ProductionWorld, BuildRefineryWithoutItsHomeCommandCenterMeasuresFromTheWorker) {
  host::HostUnit* commandCenter = add(UnitTypes::Terran_Command_Center, kHomeBaseTile);
  manager->homeCommandCenter = commandCenter;
  host::HostUnit* scout =
      s.addAt(UnitTypes::Terran_SCV, {naturalGeyser->getPosition().x, naturalGeyser->getPosition().y + 100});
  setStock(151, 0);
  manager->buildRefinery(nullptr);
  EXPECT_EQ(onlyBuildOrder().tile, kHomeGeyserTile);

  s.world().killUnit(commandCenter);
  scout->setActivity(host::Activity::Idle);
  s.clearLog();
  manager->buildRefinery(nullptr);
  EXPECT_EQ(onlyBuildOrder().tile, kNaturalGeyserTile);
}

TEST_F(ProductionWorld, BuildRefineryWithoutGeysersOrdersNothing) {
  s.world().killUnit(homeGeyser);
  s.world().killUnit(naturalGeyser);
  addWorker();
  setStock(1000, 0);
  manager->buildRefinery(nullptr);
  EXPECT_TRUE(s.orders().empty());
}
