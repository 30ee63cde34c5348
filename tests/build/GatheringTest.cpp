/*
 * Tests for gatherMinerals and gatherGas, which decide the mineral field or Refinery a worker is
 * right-clicked onto. The fixture places neutral fields at pixel positions and Refineries five
 * tiles apart with a chosen amount of gas. clickedBy reads the target of the worker's latest
 * right-click order from the scenario's log. The mineral cases trace the distance comparison
 * between Command Centers and fields, and the gas cases trace which Refinery is kept.
 */
#include "build/Gathering.h"

#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

class Gathering : public ManagerScenario {
 protected:
  host::HostUnit* field(Position at) { return s.addAt(Types::Resource_Mineral_Field, at, s.neutral()); }
  host::HostUnit* refinery(int gasLeft) {
    // Each new Refinery goes five tiles right of the last, so none overlap.
    host::HostUnit* unit = s.add(Types::Terran_Refinery, {static_cast<int>(refineries_++) * 5, 40});
    unit->setResources(gasLeft);
    return unit;
  }
  // The unit the worker was told to right-click, or -1.
  int clickedBy(const Unit* gatherer) const {
    const auto clicks = ordersOf(gatherer, host::OrderKind::RightClickUnit);
    // back() takes the latest right-click, so a later gather call is judged by its own order.
    return clicks.empty() ? -1 : clicks.back().targetId;
  }
  host::HostUnit* worker = s.add(Types::Terran_SCV, {1, 1});

 private:
  unsigned refineries_ = 0;
};

TEST_F(Gathering, NullWorkerIsReportedAndNothingIsOrdered) {
  s.addAt(Types::Terran_Command_Center, {800, 800});
  field({900, 800});
  gatherMinerals(nullptr);
  EXPECT_EQ(s.printed(), std::vector<std::string>{"el worker es null"});
  EXPECT_TRUE(s.orders().empty());
}

TEST_F(Gathering, TheNearestDistanceIsKeptInWholePixels) {
  // The first field stands 100.9 pixels away and is remembered as 100: a field at 100.4 does not
  // beat it, one at 99.9 does.
  s.addAt(Types::Terran_Command_Center, {800, 800});
  host::HostUnit* first = field({800 + 95, 800 + 34});   // 100.90
  field({800 + 84, 800 - 55});                            // 100.40
  gatherMinerals(worker);
  EXPECT_EQ(clickedBy(worker), first->getID());

  // Added after the first pass, so the second pass must switch to it from first.
  host::HostUnit* nearer = field({800 - 75, 800 + 66});  // 99.90
  s.clearLog();
  gatherMinerals(worker);
  EXPECT_EQ(clickedBy(worker), nearer->getID());
}

TEST_F(Gathering, EqualDistancesKeepTheFieldMetFirst) {
  s.addAt(Types::Terran_Command_Center, {800, 800});
  host::HostUnit* first = field({900, 800});
  field({700, 800});
  gatherMinerals(worker);
  EXPECT_EQ(clickedBy(worker), first->getID());
}

TEST_F(Gathering, AFieldBesideALaterCommandCenterWins) {
  s.addAt(Types::Terran_Command_Center, {300, 300});
  s.addAt(Types::Terran_Command_Center, {1500, 1500});
  field({300 + 200, 300});                          // 200 from the first
  // The search compares every Command Center with every field, so the pair found from the second
  // Command Center replaces the first one's 200 with 150.
  host::HostUnit* second = field({1500 + 150, 1500});  // 150 from the second
  gatherMinerals(worker);
  EXPECT_EQ(clickedBy(worker), second->getID());
}

TEST_F(Gathering, NoCommandCenterOrNoFieldGivesNoOrder) {
  field({900, 800});
  gatherMinerals(worker);
  EXPECT_TRUE(s.orders().empty());
  s.world().killUnit(s.add(Types::Terran_Command_Center, {20, 20}));  // a dead one is not in the set
  gatherMinerals(worker);
  EXPECT_TRUE(s.orders().empty());
  EXPECT_TRUE(s.printed().empty());
}

struct RefineryCase {
  const char* name;
  std::vector<int> gasLeft;  // per Refinery, in the host's order
  int chosen;                // index of the Refinery the worker is sent to
};
void PrintTo(const RefineryCase& row, std::ostream* out) { *out << row.name; }

class RefineryChoice : public Gathering, public ::testing::WithParamInterface<RefineryCase> {};

// The first Refinery is taken whatever its gas, and each later one with gas left replaces it. In
// EmptyFullEmpty, index 1 replaces 0 and the empty last one does not; in FullEmpty, the empty
// second one leaves index 0.
TEST_P(RefineryChoice, TheLastWithGasAfterTheFirstElseTheFirst) {
  std::vector<host::HostUnit*> refineries;
  for (int gas : GetParam().gasLeft) refineries.push_back(refinery(gas));
  gatherGas(worker);
  EXPECT_EQ(clickedBy(worker), refineries[static_cast<std::size_t>(GetParam().chosen)]->getID());
}

INSTANTIATE_TEST_SUITE_P(Gathering, RefineryChoice,
                         ::testing::Values(RefineryCase{"EmptyFullEmpty", {0, 500, 0}, 1},
                                           RefineryCase{"FullEmpty", {500, 0}, 0},
                                           RefineryCase{"FullFull", {500, 500}, 1},
                                           RefineryCase{"SingleEmpty", {0}, 0},
                                           RefineryCase{"EmptyEmpty", {0, 0}, 0},
                                           RefineryCase{"FullFullFull", {500, 500, 500}, 2}),
                         buildmgr_test::RowName());

// The first Refinery is kept without any check on completion or gas, so an unfinished, empty one
// is still chosen.
TEST_F(Gathering, AnUnfinishedRefineryCanBeChosen) {
  host::HostUnit* unfinished = refinery(0);
  unfinished->setCompleted(false);
  gatherGas(worker);
  EXPECT_EQ(clickedBy(worker), unfinished->getID());
}

TEST_F(Gathering, NoRefineryGivesNoOrder) {
  gatherGas(worker);
  EXPECT_TRUE(s.orders().empty());
}

}  // namespace
