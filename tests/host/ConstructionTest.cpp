// Placement, construction by SCVs (on sites the player has not seen too), abandoned buildings and
// their resumption, and the Refinery that the host reports as a morph of its geyser.
#include <gtest/gtest.h>

#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

// takeEvents empties the world's queue, so the events of other kinds are thrown away as well; a
// later call sees only the events raised after this one.
std::vector<host::Event> eventsOf(host::World& world, host::EventKind kind) {
  std::vector<host::Event> found;
  for (const host::Event& event : world.takeEvents())
    if (event.kind == kind) found.push_back(event);
  return found;
}

// Returns the first of the bot's units of that type, or nullptr when there is none; the
// static_cast relies on every unit in the scenario being a HostUnit.
host::HostUnit* onlyOwn(host::Scenario& s, UnitType type) {
  for (Unit* unit : s.self()->getUnits())
    if (unit->getType() == type) return static_cast<host::HostUnit*>(unit);
  return nullptr;
}

// Both refinery tests order the build on exactly this tile, the geyser's own, as canBuildHere
// accepts a refinery only on the geyser's tile.
constexpr TilePosition kGeyserTile{10, 5};

// A geyser at kGeyserTile with 5000 gas and a Command Center below it; returns the geyser.
host::HostUnit* addGasBase(host::Scenario& s) {
  host::HostUnit* geyser = s.add(UnitTypes::Resource_Vespene_Geyser, kGeyserTile, s.neutral());
  geyser->setResources(5000);
  s.add(UnitTypes::Terran_Command_Center, {10, 12});
  return geyser;
}

}  // namespace

// Each case asks canBuildHere about one site, always on behalf of the same SCV, so that the
// builder standing on its own footprint is allowed while any other unit there is not.
TEST(Placement, CanBuildHereRefusesWhatTheGameRefuses) {
  struct Case {
    const char* name;
    UnitType type;
    TilePosition tile;
    bool expected;
  };
  // A 30 x 30 field: minerals at (2, 2); a geyser at (20, 2); a depot at (10, 20); tile (25, 25)
  // unbuildable; tile (25, 10) unexplored; a marine at (15, 15); the builder SCV at (5, 15).
  const Case cases[] = {
      {"open ground", UnitTypes::Terran_Barracks, {14, 8}, true},
      {"off the map", UnitTypes::Terran_Barracks, {27, 8}, false},
      {"negative tile", UnitTypes::Terran_Supply_Depot, {-1, 8}, false},
      {"unbuildable tile", UnitTypes::Terran_Supply_Depot, {24, 24}, false},
      // The map tells the terrain of a site nobody has seen yet.
      {"unexplored tile", UnitTypes::Terran_Supply_Depot, {24, 9}, true},
      {"a marine on the footprint", UnitTypes::Terran_Supply_Depot, {14, 14}, false},
      {"the builder on the footprint", UnitTypes::Terran_Supply_Depot, {4, 14}, true},
      {"overlapping a building", UnitTypes::Terran_Supply_Depot, {11, 19}, false},
      {"command center 2 tiles from minerals", UnitTypes::Terran_Command_Center, {6, 2}, false},
      {"command center 3 tiles from minerals", UnitTypes::Terran_Command_Center, {7, 2}, true},
      {"refinery on the geyser", UnitTypes::Terran_Refinery, {20, 2}, true},
      {"refinery beside the geyser", UnitTypes::Terran_Refinery, {21, 2}, false},
      {"a unit type that is no building", UnitTypes::Terran_Marine, {14, 8}, false},
  };
  // Tiles run from 0 to 29, so a 4-wide Barracks at x 27 would need column 30 and falls off the
  // map.
  host::MapData map = host::openMap(30, 30);
  // Row-major index: 25 * 30 + 25 = 775 is tile (25, 25), which lies inside a 3 by 2 depot placed
  // at (24, 24).
  map.buildable[static_cast<std::size_t>(25 * 30 + 25)] = 0;
  host::Scenario s(std::move(map));
  // A mineral field at (2, 2) covers columns 2 and 3; a Command Center at x 6 leaves only columns
  // 4 and 5 free, which is 2 tiles, and at x 7 it leaves 3, the first gap the table accepts.
  s.add(UnitTypes::Resource_Mineral_Field, {2, 2}, s.neutral());
  s.add(UnitTypes::Resource_Vespene_Geyser, {20, 2}, s.neutral());
  s.add(UnitTypes::Terran_Supply_Depot, {10, 20});
  s.add(UnitTypes::Terran_Marine, {15, 15});
  Unit* builder = s.add(UnitTypes::Terran_SCV, {5, 15});
  // Only the explored flag changes, and tile (25, 10) falls within a depot placed at (24, 9),
  // which must still be allowed.
  s.setExplored({25, 10}, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Broodwar->canBuildHere(builder, c.tile, c.type), c.expected);
  }
}

TEST(Construction, AnScvWalksPaysAndBuildsForTheBuildTime) {
  host::Scenario s(host::openMap(40, 30));
  s.add(UnitTypes::Terran_Command_Center, {2, 2});
  host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {3, 8});
  // Counts the supply the Command Center provides, 20, the base of the final supply check.
  host::rules::recountSupply(s.world(), *s.self());
  // 150 minerals against the depot's 100, so the 50 left at the start of construction proves the
  // price was taken exactly once.
  s.setMinerals(150);
  // Empties the queue, so that the only UnitCreate seen later is the depot's.
  s.world().takeEvents();
  const TilePosition site(20, 10);
  ASSERT_TRUE(scv->build(site, UnitTypes::Terran_Supply_Depot));
  EXPECT_TRUE(scv->isConstructing());
  EXPECT_TRUE(scv->isMoving());
  s.step();
  EXPECT_EQ(s.self()->minerals(), 150);  // paid on arrival, not on the order
  int frames = 1;
  while (scv->activity() == host::Activity::MoveToBuild && frames < 300) s.step(), ++frames;
  ASSERT_EQ(scv->activity(), host::Activity::Constructing);
  EXPECT_EQ(s.self()->minerals(), 50);
  host::HostUnit* depot = onlyOwn(s, UnitTypes::Terran_Supply_Depot);
  ASSERT_NE(depot, nullptr);
  EXPECT_EQ(depot->getTilePosition(), site);
  EXPECT_FALSE(depot->isCompleted());
  EXPECT_TRUE(depot->isBeingConstructed());
  EXPECT_TRUE(scv->isConstructing());
  EXPECT_EQ(scv->getOrderTarget(), depot);
  EXPECT_EQ(depot->getHitPoints(), UnitTypes::Terran_Supply_Depot.maxHitPoints() / host::rules::kConstructionStartDivisor);
  const auto created = eventsOf(s.world(), host::EventKind::UnitCreate);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].unit, depot);
  // One frame short of the build time the depot is still unfinished, and the next step completes
  // it, so the build time counts from the start of construction.
  s.step(UnitTypes::Terran_Supply_Depot.buildTime() - 1);
  EXPECT_FALSE(depot->isCompleted());
  s.step();
  EXPECT_TRUE(depot->isCompleted());
  EXPECT_FALSE(depot->isBeingConstructed());
  EXPECT_TRUE(scv->isIdle());
  // Hit points grow from their starting fraction as the building progresses; the check allows up
  // to 5% short of the maximum.
  EXPECT_GE(depot->getHitPoints(), UnitTypes::Terran_Supply_Depot.maxHitPoints() * 95 / 100);
  EXPECT_EQ(s.self()->supplyTotal(), 20 + UnitTypes::Terran_Supply_Depot.supplyProvided());
}

TEST(Construction, AnAbandonedBuildingWaitsUntilAWorkerResumesIt) {
  struct Case {
    const char* name;
    int how;  // 0 the SCV stops, 1 it is killed, 2 it is sent elsewhere
  };
  const Case cases[] = {{"builder stops", 0}, {"builder dies", 1}, {"builder moves away", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(40, 30));
    host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {12, 12});
    // The second SCV starts far from the site, so it really has to walk there before the building
    // counts as being constructed again.
    host::HostUnit* other = s.add(UnitTypes::Terran_SCV, {3, 25});
    s.setMinerals(100);
    ASSERT_TRUE(scv->build({12, 8}, UnitTypes::Terran_Supply_Depot));
    int frames = 0;
    while (scv->activity() != host::Activity::Constructing && frames < 200) s.step(), ++frames;
    host::HostUnit* depot = onlyOwn(s, UnitTypes::Terran_Supply_Depot);
    ASSERT_NE(depot, nullptr);
    const int built = 200;
    // Two hundred frames of building, which are later expected to be taken off the build time.
    s.step(built);
    switch (c.how) {
      case 0: scv->stop(); break;
      case 1: s.world().killUnit(scv); break;
      case 2: scv->move(Position(30 * 32, 25 * 32)); break;
    }
    // Three hundred idle frames, during which the building must not make any progress without a
    // worker.
    s.step(300);
    EXPECT_FALSE(depot->isCompleted());
    EXPECT_FALSE(depot->isBeingConstructed());
    // For a build time of 600, this expects 400 frames left, whichever way the builder left.
    EXPECT_EQ(depot->progressFramesLeft(), UnitTypes::Terran_Supply_Depot.buildTime() - built);
    // Right-click resumes: the worker walks over and finishes the rest of the build time.
    ASSERT_TRUE(other->rightClick(depot));
    EXPECT_TRUE(other->isConstructing());
    frames = 0;
    while (!depot->isBeingConstructed() && frames < 300) s.step(), ++frames;
    EXPECT_TRUE(depot->isBeingConstructed());
    EXPECT_EQ(other->getOrderTarget(), depot);
    // After the walk, exactly the remaining frames finish the building.
    s.step(UnitTypes::Terran_Supply_Depot.buildTime() - built);
    EXPECT_TRUE(depot->isCompleted());
    EXPECT_TRUE(other->isIdle());
  }
}

// A right-click on an unfinished refinery finishes it, as for any building, rather than gathering
// from it; the worker that finished it then gathers there.
TEST(Construction, AnAbandonedRefineryIsFinishedAfterARightClick) {
  host::Scenario s(host::openMap(40, 30));
  host::HostUnit* geyser = addGasBase(s);
  host::HostUnit* builder = s.add(UnitTypes::Terran_SCV, {20, 10});
  host::HostUnit* other = s.add(UnitTypes::Terran_SCV, {3, 25});
  s.setMinerals(100);
  ASSERT_TRUE(builder->build(kGeyserTile, UnitTypes::Terran_Refinery));
  int frames = 0;
  while (builder->activity() != host::Activity::Constructing && frames < 300) s.step(), ++frames;
  // The geyser's own unit object becomes the refinery, so the same pointer is followed for the
  // rest of the test.
  ASSERT_EQ(geyser->getType(), UnitTypes::Terran_Refinery);
  const int built = 100;
  s.step(built);
  s.world().killUnit(builder);
  s.step(50);
  ASSERT_FALSE(geyser->isBeingConstructed());
  ASSERT_EQ(geyser->progressFramesLeft(), UnitTypes::Terran_Refinery.buildTime() - built);

  ASSERT_TRUE(other->rightClick(geyser));
  EXPECT_TRUE(other->isConstructing());
  // A worker sent to an unfinished refinery builds it and does not gather from it.
  EXPECT_FALSE(other->isGatheringGas());
  frames = 0;
  while (!geyser->isCompleted() && frames < 2000) s.step(), ++frames;
  EXPECT_TRUE(geyser->isCompleted());
  EXPECT_GE(frames, UnitTypes::Terran_Refinery.buildTime() - built);  // the rest of the build time, no less
  EXPECT_EQ(geyser->getPlayer(), s.self());
  // Gathering starts only on the frame after the building is completed.
  s.step();
  EXPECT_TRUE(other->isGatheringGas());
}

TEST(Construction, ARefineryIsReportedAsTheGeysersMorph) {
  host::Scenario s(host::openMap(40, 30));
  host::HostUnit* geyser = addGasBase(s);
  host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {20, 20});
  s.setMinerals(100);
  // Empties the queue, so that only the events raised by starting the refinery are counted.
  s.world().takeEvents();
  ASSERT_TRUE(scv->build(kGeyserTile, UnitTypes::Terran_Refinery));
  int frames = 0;
  while (scv->activity() == host::Activity::MoveToBuild && frames < 300) s.step(), ++frames;
  const auto events = s.world().takeEvents();
  int morphs = 0, creates = 0, renegades = 0;
  for (const host::Event& event : events) {
    morphs += event.kind == host::EventKind::UnitMorph ? 1 : 0;
    creates += event.kind == host::EventKind::UnitCreate ? 1 : 0;
    renegades += event.kind == host::EventKind::UnitRenegade ? 1 : 0;
    if (event.kind == host::EventKind::UnitMorph) {
      EXPECT_EQ(event.unit, geyser);
      EXPECT_EQ(event.unit->getType().getID(), 110);
    }
  }
  EXPECT_EQ(morphs, 1);
  EXPECT_EQ(creates, 0);
  EXPECT_EQ(renegades, 0);
  EXPECT_EQ(geyser->getPlayer(), s.self());
  // The geyser's 5000 gas stays with the unit when it becomes a refinery.
  EXPECT_EQ(geyser->getResources(), 5000);
  // The only geyser has become a refinery, so the game no longer lists any geyser.
  EXPECT_TRUE(Broodwar->getGeysers().empty());
  EXPECT_FALSE(geyser->isCompleted());
  s.step(UnitTypes::Terran_Refinery.buildTime());
  EXPECT_TRUE(geyser->isCompleted());
  // The SCV that built it goes on to harvest from it.
  EXPECT_TRUE(scv->isGatheringGas());
}

TEST(Construction, RefusedBuildOrders) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* scv = s.add(UnitTypes::Terran_SCV, {5, 5});
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {8, 5});
  // One mineral short of a depot's 100.
  s.setMinerals(99);
  EXPECT_FALSE(scv->build({10, 10}, UnitTypes::Terran_Supply_Depot));    // too little stock
  s.setMinerals(1000);
  EXPECT_FALSE(marine->build({10, 10}, UnitTypes::Terran_Supply_Depot));  // not a worker
  EXPECT_FALSE(scv->build({10, 10}, UnitTypes::Terran_Barracks));         // no Command Center
  EXPECT_FALSE(scv->build({29, 29}, UnitTypes::Terran_Supply_Depot));     // off the map
  EXPECT_TRUE(scv->build({10, 10}, UnitTypes::Terran_Supply_Depot));
  // A build order that is accepted costs nothing yet, since the price is taken only when the SCV
  // reaches the site.
  EXPECT_EQ(s.self()->minerals(), 1000);
}
