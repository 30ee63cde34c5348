// Training, supply, the tech tree and add-ons, through the interface the bot uses.
#include <gtest/gtest.h>

#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

// Takes the world's events and counts those of `kind`, for any unit when `unit` is null. Because
// the events are taken, a test empties the list first so that the count covers only what happened
// afterwards.
int countEvents(host::World& world, host::EventKind kind, const Unit* unit = nullptr) {
  int count = 0;
  for (const host::Event& event : world.takeEvents())
    count += event.kind == kind && (unit == nullptr || event.unit == unit) ? 1 : 0;
  return count;
}

}  // namespace

// A producer queues at most kQueueLength units and charges each one as it is queued, but counts
// supply only for the unit actually under way.
TEST(Training, QueueOfFivePaidWhenQueuedSupplyHeldWhileTraining) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* cc = s.add(UnitTypes::Terran_Command_Center, {5, 5});
  // Supply is recounted from the units placed so far, so supplyTotal starts at what the Command
  // Center provides.
  host::rules::recountSupply(s.world(), *s.self());
  s.setMinerals(1000);
  EXPECT_EQ(s.self()->supplyTotal(), UnitTypes::Terran_Command_Center.supplyProvided());
  // Five orders fill the queue; the sixth is refused without being charged, so the balance is 1000
  // minus five SCV prices.
  for (int i = 0; i < host::rules::kQueueLength; ++i) EXPECT_TRUE(cc->train(UnitTypes::Terran_SCV));
  EXPECT_FALSE(cc->train(UnitTypes::Terran_SCV));
  EXPECT_EQ(s.self()->minerals(), 1000 - 5 * UnitTypes::Terran_SCV.mineralPrice());
  EXPECT_EQ(cc->getTrainingQueue().size(), 5u);
  EXPECT_FALSE(cc->isIdle());
  s.world().takeEvents();
  s.step();
  // After one frame only the front of the queue is in production, so supplyUsed holds one SCV's
  // requirement, not five.
  EXPECT_EQ(s.self()->supplyUsed(), UnitTypes::Terran_SCV.supplyRequired());  // only the one under way
  // One frame has already passed, so buildTime - 1 more frames completes the first SCV exactly:
  // the queue drops to four and one UnitCreate event appears.
  s.step(UnitTypes::Terran_SCV.buildTime() - 1);
  EXPECT_EQ(cc->getTrainingQueue().size(), 4u);
  EXPECT_EQ(s.self()->completedUnitCount(UnitTypes::Terran_SCV), 1);
  EXPECT_EQ(countEvents(s.world(), host::EventKind::UnitCreate), 1);
  // The new SCV stands outside its producer, completed and idle.
  for (Unit* unit : s.self()->getUnits()) {
    if (unit->getType() != UnitTypes::Terran_SCV) continue;
    EXPECT_TRUE(unit->isCompleted());
    EXPECT_TRUE(unit->isIdle());
    // The finished SCV must be placed below the Command Center's bottom edge, which is its centre
    // y plus dimensionDown.
    EXPECT_GT(unit->getPosition().y, cc->getPosition().y + UnitTypes::Terran_Command_Center.dimensionDown());
  }
}

// Training needs free supply both when it is queued and when it starts; a queued unit waits at the
// front until supply frees up.
TEST(Training, SupplyBlocksTrainingAndTheQueueWaitsForIt) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* cc = s.add(UnitTypes::Terran_Command_Center, {5, 5});
  host::rules::recountSupply(s.world(), *s.self());
  s.setMinerals(1000);
  const int total = s.self()->supplyTotal();
  // Used equal to total leaves no room, so both train and canMake must refuse.
  s.setSupply(total, total);
  EXPECT_FALSE(cc->train(UnitTypes::Terran_SCV));
  EXPECT_FALSE(Broodwar->canMake(cc, UnitTypes::Terran_SCV));
  // Two units free is room for one SCV, yet both orders are accepted: only the start of production
  // waits for supply.
  s.setSupply(total - 2, total);
  EXPECT_TRUE(cc->train(UnitTypes::Terran_SCV));
  EXPECT_TRUE(cc->train(UnitTypes::Terran_SCV));
  // Running past buildTime finishes the first SCV. The second cannot start because the first now
  // fills supply, so one stays queued.
  s.step(UnitTypes::Terran_SCV.buildTime() + 50);
  // The second waits: supply is full with the first.
  EXPECT_EQ(cc->getTrainingQueue().size(), 1u);
  EXPECT_EQ(s.self()->supplyUsed(), total);
  // A Supply Depot one frame from done, with its SCV at work: when it completes, the second starts.
  host::HostUnit* depot = s.add(UnitTypes::Terran_Supply_Depot, {15, 5});
  // An unfinished depot with one frame of progress left, given a constructing SCV, completes
  // during the next step.
  depot->setCompleted(false);
  depot->setProgressFramesLeft(1);
  host::HostUnit* scv = s.addAt(UnitTypes::Terran_SCV, {depot->getPosition().x, depot->bottom() + 12});
  scv->setActivity(host::Activity::Constructing, depot);
  depot->setBuilder(scv);
  // Two frames: the depot completes in the first, and its supply lets the waiting SCV start in the
  // same frame, so one frame of its build is already done by the end.
  s.step(2);
  EXPECT_TRUE(depot->isCompleted());
  EXPECT_EQ(s.self()->supplyTotal(), total + UnitTypes::Terran_Supply_Depot.supplyProvided());
  // Started and advanced once, the second SCV has buildTime - 1 frames left; a larger value would
  // mean it began a frame late.
  EXPECT_EQ(cc->progressFramesLeft(), UnitTypes::Terran_SCV.buildTime() - 1);
}

// The recount caps supplyTotal at kMaxSupply however many depots are owned.
TEST(Training, SupplyTotalIsCappedAtTwoHundred) {
  host::Scenario s(host::openMap(64, 64));
  // 30 completed depots in a grid of 10 columns by 3 rows provide far more than the cap.
  for (int i = 0; i < 30; ++i) s.add(UnitTypes::Terran_Supply_Depot, {(i % 10) * 4, (i / 10) * 3});
  host::rules::recountSupply(s.world(), *s.self());
  EXPECT_EQ(s.self()->supplyTotal(), host::rules::kMaxSupply);
}

// Dead units stop counting: a Marine's 2 used supply and a depot's share of the 36 total (20 from
// the Command Center, 16 from the depot) disappear once the world steps.
TEST(Training, DeadUnitsGiveTheirSupplyBack) {
  host::Scenario s(host::openMap(30, 30));
  s.add(UnitTypes::Terran_Command_Center, {5, 5});
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {12, 12});
  host::HostUnit* depot = s.add(UnitTypes::Terran_Supply_Depot, {15, 5});
  host::rules::recountSupply(s.world(), *s.self());
  EXPECT_EQ(s.self()->supplyUsed(), 2);
  EXPECT_EQ(s.self()->supplyTotal(), 36);
  s.world().killUnit(marine);
  s.world().killUnit(depot);
  // The deaths are only reflected after a step, which recounts supply from the living units.
  s.step();
  EXPECT_EQ(s.self()->supplyUsed(), 0);
  EXPECT_EQ(s.self()->supplyTotal(), 20);
}

// canMake must agree with the game's rules on the right producer, a finished producer, required
// buildings, minerals and gas, and supply, both for a given producer and with no producer named.
TEST(TechTree, CanMakeFollowsProducerRequirementsStockAndSupply) {
  struct Case {
    const char* name;
    UnitType type;
    UnitType producer;
    bool producerDone;
    std::vector<UnitType> others;  // completed buildings owned besides
    int minerals, gas;
    bool supplyFree;
    bool expected;
  };
  const Case cases[] = {
      {"marine from barracks", UnitTypes::Terran_Marine, UnitTypes::Terran_Barracks, true, {}, 50, 0, true, true},
      {"one mineral short", UnitTypes::Terran_Marine, UnitTypes::Terran_Barracks, true, {}, 49, 0, true, false},
      {"no supply", UnitTypes::Terran_Marine, UnitTypes::Terran_Barracks, true, {}, 50, 0, false, false},
      {"unfinished barracks", UnitTypes::Terran_Marine, UnitTypes::Terran_Barracks, false, {}, 50, 0, true, false},
      {"marine from a command center", UnitTypes::Terran_Marine, UnitTypes::Terran_Command_Center, true, {}, 50, 0, true, false},
      {"tank without machine shop", UnitTypes::Terran_Siege_Tank_Tank_Mode, UnitTypes::Terran_Factory, true, {}, 150, 100, true, false},
      {"barracks needs a command center", UnitTypes::Terran_Barracks, UnitTypes::Terran_SCV, true, {}, 150, 0, true, false},
      {"barracks with command center", UnitTypes::Terran_Barracks, UnitTypes::Terran_SCV, true, {UnitTypes::Terran_Command_Center}, 150, 0, false, true},
  };
  // Each case gets a fresh scenario, so stock, supply and buildings never carry over from one case
  // to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(40, 40));
    host::HostUnit* producer = s.add(c.producer, {2, 2});
    producer->setCompleted(c.producerDone);
    for (std::size_t i = 0; i < c.others.size(); ++i) s.add(c.others[i], {20, 2 + 6 * static_cast<int>(i)});
    s.setMinerals(c.minerals);
    s.setGas(c.gas);
    // "No supply" means 20 used out of 20. The barracks case passes even so, because buildings
    // need no supply.
    s.setSupply(c.supplyFree ? 0 : 20, 20);
    EXPECT_EQ(Broodwar->canMake(producer, c.type), c.expected);
    // With a null producer the answer must match the per-producer answer whenever that producer is
    // complete; every case with an unfinished producer expects false anyway.
    EXPECT_EQ(Broodwar->canMake(nullptr, c.type), c.expected && c.producerDone);
  }
}

// A unit whose producer needs an add-on can only come from a producer with its own finished add-on
// attached; another building of the same type does not count.
TEST(TechTree, UnitsNeedingAnAddOnNeedItOnTheirOwnProducer) {
  host::Scenario s(host::openMap(40, 40));
  host::HostUnit* factory = s.add(UnitTypes::Terran_Factory, {2, 2});
  host::HostUnit* other = s.add(UnitTypes::Terran_Factory, {2, 10});
  host::HostUnit* shop = s.add(UnitTypes::Terran_Machine_Shop, {6, 3});
  // The link is set both ways, from the Factory to the Machine Shop and back, as a built add-on
  // would have it.
  factory->setAddon(shop);
  shop->setAddonParent(factory);
  s.setMinerals(500), s.setGas(500), s.setSupply(0, 20);
  EXPECT_TRUE(Broodwar->canMake(factory, UnitTypes::Terran_Siege_Tank_Tank_Mode));
  EXPECT_FALSE(Broodwar->canMake(other, UnitTypes::Terran_Siege_Tank_Tank_Mode));
  // An unfinished Machine Shop no longer meets the Siege Tank's requirement.
  shop->setCompleted(false);
  EXPECT_FALSE(Broodwar->canMake(factory, UnitTypes::Terran_Siege_Tank_Tank_Mode));
}

// buildAddon accepts or refuses a Machine Shop for each of the game's reasons, logs the order with
// that outcome, charges only when it accepts, and then builds the add-on over its build time.
TEST(AddOns, AcceptedOrRefusedAsTheGameDoes) {
  struct Case {
    const char* name;
    int parentX;                 // the factory's tile column (the map is 30 wide)
    bool unbuildable;            // the add-on's ground is not buildable
    bool unitOnGround;           // a marine stands on the add-on's ground
    bool buildingOnGround;       // a depot stands there
    bool parentTraining;
    bool hasAddon;
    bool parentUnfinished;
    int minerals;
    bool accepted;
  };
  const Case cases[] = {
      {"open ground", 5, false, false, false, false, false, false, 500, true},
      {"off the map", 26, false, false, false, false, false, false, 500, false},
      {"unbuildable ground", 5, true, false, false, false, false, false, 500, false},
      {"a unit on the ground", 5, false, true, false, false, false, false, 500, false},
      {"a building on the ground", 5, false, false, true, false, false, false, 500, false},
      {"parent busy training", 5, false, false, false, true, false, false, 500, false},
      {"parent has an add-on", 5, false, false, false, false, true, false, 500, false},
      {"parent unfinished", 5, false, false, false, false, false, true, 500, false},
      {"too little stock", 5, false, false, false, false, false, false, 49, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::MapData map = host::openMap(30, 20);
    // The add-on sits 4 tiles to the right of the Factory's column and one row below its row 5.
    // With parentX = 26 that is column 30, off a map 30 tiles wide.
    const TilePosition addonTile(c.parentX + 4, 6);
    // The buildable grid is stored row by row, so the tile (x, y) is at index y * 30 + x on this
    // 30-wide map.
    if (c.unbuildable) map.buildable[static_cast<std::size_t>(addonTile.y * 30 + addonTile.x)] = 0;
    host::Scenario s(std::move(map));
    host::HostUnit* factory = s.add(UnitTypes::Terran_Factory, {c.parentX, 5});
    factory->setCompleted(!c.parentUnfinished);
    if (c.unitOnGround) s.add(UnitTypes::Terran_Marine, addonTile);
    // A depot placed one row lower still overlaps the add-on's ground.
    if (c.buildingOnGround) s.add(UnitTypes::Terran_Supply_Depot, {addonTile.x, addonTile.y + 1});
    if (c.parentTraining) factory->trainingQueue().push_back(UnitTypes::Terran_Vulture);
    // The Factory gets an add-on placed elsewhere on the map, so only the "already has one" rule
    // can refuse the order.
    if (c.hasAddon) factory->setAddon(s.add(UnitTypes::Terran_Machine_Shop, {25, 15}));
    s.setMinerals(c.minerals), s.setGas(500);
    s.world().takeEvents();
    // Events are taken just before the order, so the UnitCreate count below sees only the add-on's
    // creation.
    EXPECT_EQ(factory->buildAddon(UnitTypes::Terran_Machine_Shop), c.accepted);
    EXPECT_EQ(s.orders().back().accepted, c.accepted);
    // The minerals go down by the Machine Shop's price only when the order is accepted; a refused
    // order leaves the stock untouched.
    EXPECT_EQ(s.self()->minerals(), c.accepted ? c.minerals - UnitTypes::Terran_Machine_Shop.mineralPrice() : c.minerals);
    if (!c.accepted) continue;
    host::HostUnit* shop = factory->addon();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTilePosition(), addonTile);
    EXPECT_EQ(shop->addonParent(), factory);
    EXPECT_FALSE(shop->isCompleted());
    EXPECT_TRUE(shop->isBeingConstructed());
    EXPECT_FALSE(factory->isIdle());
    EXPECT_EQ(countEvents(s.world(), host::EventKind::UnitCreate, shop), 1);
    // After the full build time the add-on is complete at its maximum hit points, and its Factory
    // is idle again.
    s.step(UnitTypes::Terran_Machine_Shop.buildTime());
    EXPECT_TRUE(shop->isCompleted());
    EXPECT_EQ(shop->getHitPoints(), UnitTypes::Terran_Machine_Shop.maxHitPoints());
    EXPECT_TRUE(factory->isIdle());
  }
}
