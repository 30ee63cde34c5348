/*
 * Parameterised tests of the trainer functions. Each row names a free function that takes no
 * arguments, the unit it should order, the producer building, the queue length that counts as full
 * and the completed buildings the unit needs. The fixture funds the scenario generously, so only
 * producers, queues and prerequisites decide the outcome. It reads back which units received Train
 * orders from the scenario's order log. Worker training is tested separately against
 * BuildManager's home Command Center, which the assertions show is fixed when the manager is
 * constructed.
 */
#include "build/Trainers.h"

#include <functional>

#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

class Trainers : public ManagerScenario {
 protected:
  // Large mineral, gas and supply headroom keeps cost and supply from blocking any order here;
  // WorkerTrainer rows lower the minerals again per row.
  Trainers() {
    s.setMinerals(5000);
    s.setGas(5000);
    s.setSupply(0, 400);
  }
  // Pushes copies straight onto the producer's training queue to simulate units already in
  // production; zero entries leaves the queue unchanged.
  void fillQueue(host::HostUnit* producer, std::size_t entries, UnitType type) {
    for (std::size_t i = 0; i < entries; ++i) producer->trainingQueue().push_back(type);
  }
  // The ids of the units told to train, and what.
  std::vector<std::pair<int, UnitType>> trained() const {
    std::vector<std::pair<int, UnitType>> result;
    for (const host::OrderRecord& order : s.orders())
      if (order.kind == host::OrderKind::Train) result.emplace_back(order.unitId, order.unitType);
    return result;
  }
};

struct TrainerCase {
  const char* name;
  std::function<void()> train;
  UnitType unit;
  UnitType producer;
  // A producer holding queueBelow entries is full, and one holding queueBelow - 1 still has room;
  // rows use 1 or 2, so queueBelow - 1 is at least 0.
  std::size_t queueBelow;
  std::vector<UnitType> prerequisites;  // completed buildings the unit needs besides its producer
};
// Lets gtest label a failing row by its name.
void PrintTo(const TrainerCase& row, std::ostream* out) { *out << row.name; }

class Trainer : public Trainers, public ::testing::WithParamInterface<TrainerCase> {
 protected:
  // Places the row's producer at column x on row 30; the tests space producers 10 columns apart.
  host::HostUnit* producer(int x) {
    host::HostUnit* unit = s.add(GetParam().producer, {x, 30});
    // A tank needs a Machine Shop on its own Factory.
    if (GetParam().unit == Types::Terran_Siege_Tank_Tank_Mode) {
      // The shop sits 4 columns right of and 1 row below its Factory, and both links are set so
      // the Factory and the shop each see the other.
      host::HostUnit* shop = s.add(Types::Terran_Machine_Shop, {x + 4, 31});
      unit->setAddon(shop);
      shop->setAddonParent(unit);
    }
    return unit;
  }
  void addPrerequisites() {
    // x is raised by 5 before each use, so prerequisites land at columns 6, 11, 16 on row 50,
    // clear of the producers on row 30.
    int x = 1;
    for (UnitType type : GetParam().prerequisites) s.add(type, {x += 5, 50});
  }
};

// full holds queueBelow entries, roomy queueBelow - 1 and alsoRoomy none, so picking roomy shows
// the earlier producer with room wins over the emptier later one.
TEST_P(Trainer, SkipsAFullQueueForTheNextProducerWithRoom) {
  addPrerequisites();
  host::HostUnit* full = producer(0);
  host::HostUnit* roomy = producer(10);
  host::HostUnit* alsoRoomy = producer(20);
  fillQueue(full, GetParam().queueBelow, GetParam().unit);
  fillQueue(roomy, GetParam().queueBelow - 1, GetParam().unit);
  GetParam().train();
  const std::vector<std::pair<int, UnitType>> expected{{roomy->getID(), GetParam().unit}};
  EXPECT_EQ(trained(), expected) << "one unit, at the first producer with room, not the emptiest";
  (void)alsoRoomy;
}

TEST_P(Trainer, TrainsNothingWhenEveryQueueIsFull) {
  addPrerequisites();
  fillQueue(producer(0), GetParam().queueBelow, GetParam().unit);
  fillQueue(producer(10), GetParam().queueBelow, GetParam().unit);
  GetParam().train();
  EXPECT_TRUE(trained().empty());
}

// The unfinished producer is empty but not completed, so only the partly filled, completed one may
// train.
TEST_P(Trainer, PassesOverAProducerThatCannotMakeTheUnit) {
  addPrerequisites();
  host::HostUnit* unfinished = producer(0);
  unfinished->setCompleted(false);
  host::HostUnit* busy = producer(10);
  fillQueue(busy, GetParam().queueBelow - 1, GetParam().unit);
  GetParam().train();
  const std::vector<std::pair<int, UnitType>> expected{{busy->getID(), GetParam().unit}};
  EXPECT_EQ(trained(), expected);
}

// Prerequisites alone, with no producer building, must yield no order.
TEST_P(Trainer, TrainsNothingWithoutAProducer) {
  addPrerequisites();
  GetParam().train();
  EXPECT_TRUE(trained().empty());
}

// Ghost, Vulture and SiegeTank rows treat one queued unit as full; Marine, Medic and Goliath rows
// still train with one queued.
INSTANTIATE_TEST_SUITE_P(
    Trainers, Trainer,
    ::testing::Values(
        TrainerCase{"Marine", trainMarine, Types::Terran_Marine, Types::Terran_Barracks, 2, {}},
        TrainerCase{"Medic", trainMedic, Types::Terran_Medic, Types::Terran_Barracks, 2, {Types::Terran_Academy}},
        TrainerCase{"Ghost", trainGhost, Types::Terran_Ghost, Types::Terran_Barracks, 1,
                    {Types::Terran_Academy, Types::Terran_Science_Facility, Types::Terran_Covert_Ops}},
        TrainerCase{"Goliath", trainGoliath, Types::Terran_Goliath, Types::Terran_Factory, 2, {Types::Terran_Armory}},
        TrainerCase{"Vulture", trainVulture, Types::Terran_Vulture, Types::Terran_Factory, 1, {}},
        TrainerCase{"SiegeTank", trainSiegeTank, Types::Terran_Siege_Tank_Tank_Mode, Types::Terran_Factory, 1, {}}),
    buildmgr_test::RowName());

struct WorkerCase {
  const char* name;
  int minerals;
  std::size_t queued;
  bool homeDead;
  bool trains;
};
void PrintTo(const WorkerCase& row, std::ostream* out) { *out << row.name; }

class WorkerTrainer : public Trainers, public ::testing::WithParamInterface<WorkerCase> {};

// Both Command Centers exist before the manager is built, and the assertion pins home to the first
// one added; no row may ever train at the expansion.
TEST_P(WorkerTrainer, TrainsAnScvAtTheHomeCommandCenterOnly) {
  host::HostUnit* homeDepot = s.add(Types::Terran_Command_Center, {10, 10});
  host::HostUnit* expansion = s.add(Types::Terran_Command_Center, {30, 10});
  BuildManager manager;
  ASSERT_EQ(manager.homeCommandCenter, homeDepot);
  s.setMinerals(GetParam().minerals);
  fillQueue(homeDepot, GetParam().queued, Types::Terran_SCV);
  if (GetParam().homeDead) s.world().killUnit(homeDepot);
  trainWorker(manager);
  std::vector<std::pair<int, UnitType>> expected;
  if (GetParam().trains) expected.emplace_back(homeDepot->getID(), Types::Terran_SCV);
  EXPECT_EQ(trained(), expected);
  EXPECT_TRUE(ordersOf(expansion, host::OrderKind::Train).empty());
}

// 51 minerals trains and 50 does not, so the rows require more than 50; one queued SCV still
// trains, two is full, and a dead home trains nothing.
INSTANTIATE_TEST_SUITE_P(Trainers, WorkerTrainer,
                         ::testing::Values(WorkerCase{"Trains", 51, 0, false, true},
                                           WorkerCase{"FiftyMineralsIsNotEnough", 50, 0, false, false},
                                           WorkerCase{"OneQueuedStillTrains", 500, 1, false, true},
                                           WorkerCase{"TwoQueuedIsFull", 500, 2, false, false},
                                           WorkerCase{"HomeDestroyed", 500, 0, true, false}),
                         buildmgr_test::RowName());

TEST_F(Trainers, WorkerTrainerDoesNothingWithoutAHomeCommandCenter) {
  BuildManager manager;
  // Added after the manager exists, this Command Center never becomes home, so homeCommandCenter
  // stays null and no Train order is given.
  s.add(Types::Terran_Command_Center, {30, 10});  // built after the start: not home
  ASSERT_EQ(manager.homeCommandCenter, nullptr);
  trainWorker(manager);
  EXPECT_TRUE(trained().empty());
}

}  // namespace
