// The Vultures' route: its targets in breadth-first region order, and the route phase of the scout.
#include <vector>

#include "GuardAndScoutWorld.h"

using namespace BWAPI;
using squads_test::GuardAndScoutWorld;
using squads_test::RowName;
using squads_test::square;
namespace Types = BWAPI::UnitTypes;

namespace {

// The pixel position of a base whose depot stands at the tile.
Position basePosition(TilePosition tile) { return {tile.x * 32 + 64, tile.y * 32 + 48}; }

std::vector<Position> targetsOf(const ScoutRoute& route) {
  std::vector<Position> result;
  for (const auto& target : route.targets) result.push_back(*target);
  return result;
}

// ---- Building the route ----

// Home (with the start base and a second base of its own) opens through one chokepoint into an
// empty region A and through another into B. A leads on to C, B to E, and C and E touch as well.
// D is an island. Walked breadth first, A's neighbours are found before B's: C's bases come before
// E's, and E, reached twice, is listed once.
TEST_F(GuardAndScoutWorld, TheRouteVisitsTheBasesBeyondHomeNearestRegionsFirst) {
  auto terrain = std::make_unique<BWTA::Terrain>(64, 64);
  BWTA::Region* homeArea = terrain->addRegion(square(0, 0, 640), kHomeCentre);
  BWTA::Region* a = terrain->addRegion(square(640, 0, 640), {960, 320});
  BWTA::Region* b = terrain->addRegion(square(0, 640, 640), {320, 960});
  BWTA::Region* c = terrain->addRegion(square(1280, 0, 640), {1600, 320});
  BWTA::Region* e = terrain->addRegion(square(0, 1280, 640), {320, 1600});
  BWTA::Region* d = terrain->addRegion(square(1280, 1280, 640), {1600, 1600});
  terrain->addBaseLocation(kOwnStart, homeArea, true);
  terrain->addBaseLocation({12, 12}, homeArea, false);
  terrain->addBaseLocation({50, 5}, c, false);
  terrain->addBaseLocation({5, 25}, b, false);
  terrain->addBaseLocation({44, 10}, c, false);
  terrain->addBaseLocation({5, 45}, e, false);
  terrain->addBaseLocation({45, 45}, d, false);
  terrain->addChokepoint(homeArea, a, {640, 300}, {640, 340});
  terrain->addChokepoint(b, homeArea, {300, 640}, {340, 640});  // home second in the pair
  terrain->addChokepoint(a, c, {1280, 300}, {1280, 340});
  terrain->addChokepoint(b, e, {300, 1280}, {340, 1280});
  terrain->addChokepoint(c, e, {1000, 1000}, {1040, 1040});
  BWTA::setTerrain(std::move(terrain));

  ScoutRoute route;
  // C's bases in the order of its set: by creation, (50, 5) before (44, 10).
  const std::vector<Position> expected{kHomeCentre, basePosition({5, 25}), basePosition({50, 5}),
                                       basePosition({44, 10}), basePosition({5, 45})};
  EXPECT_EQ(targetsOf(route), expected);

  ASSERT_EQ(route.restart(), route.targets.front().get());
  for (std::size_t i = 1; i < expected.size(); ++i) {
    const Position* next = route.nextTarget();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next, expected[i]);
  }
  EXPECT_EQ(route.nextTarget(), nullptr);
  EXPECT_EQ(route.nextTarget(), nullptr) << "a used-up route stays used up";
  EXPECT_EQ(route.cursor, route.targets.end());
}

TEST_F(GuardAndScoutWorld, WithoutAStartBaseTheRouteIsEmptyAndTheVultureIdles) {
  layHomeTerrain();
  s.self()->setStartLocation({30, 30});  // no base there
  BWTA::readMap();
  ScoutRoute route;
  EXPECT_TRUE(route.targets.empty());
  host::HostUnit* scv = s.add(Types::Terran_SCV, {2, 2});
  std::unique_ptr<ScoutState> state = startScouting(scv, route);
  EXPECT_EQ(state->target, nullptr);
  host::HostUnit* vulture = s.add(Types::Terran_Vulture, {3, 3});
  assignScout(vulture, *state);
  for (int frame = 0; frame <= 800; ++frame) {
    s.setFrame(frame);
    stepScout(*state);
  }
  EXPECT_EQ(state->target, nullptr);
  EXPECT_TRUE(s.ordersOf(vulture).empty());
}

// ---- The route phase ----

// Three targets: home's centre, a base east of home and a base beyond that.
class RoutePhase : public GuardAndScoutWorld {
 protected:
  static constexpr TilePosition kEastBase{30, 5};
  static constexpr TilePosition kFarBase{50, 5};

  RoutePhase() {
    auto terrain = std::make_unique<BWTA::Terrain>(64, 64);
    BWTA::Region* homeArea = terrain->addRegion(square(0, 0, 640), kHomeCentre);
    BWTA::Region* east = terrain->addRegion(square(640, 0, 640), {960, 320});
    BWTA::Region* far = terrain->addRegion(square(1280, 0, 640), {1600, 320});
    terrain->addBaseLocation(kOwnStart, homeArea, true);
    terrain->addBaseLocation(kEastBase, east, false);
    terrain->addBaseLocation(kFarBase, far, false);
    terrain->addChokepoint(homeArea, east, {640, 300}, {640, 340});
    terrain->addChokepoint(east, far, {1280, 300}, {1280, 340});
    BWTA::setTerrain(std::move(terrain));
    route = std::make_unique<ScoutRoute>();
    state = startScouting(s.add(Types::Terran_SCV, {2, 2}), *route);
    s.clearLog();
  }

  void stepAt(int frame) {
    s.setFrame(frame);
    stepScout(*state);
  }

  std::unique_ptr<ScoutRoute> route;
  std::unique_ptr<ScoutState> state;
};

TEST_F(RoutePhase, AVultureTakesOverAtTheHomeCentreAndArrivalIsNoticedEvery23Frames) {
  host::HostUnit* vulture = s.add(Types::Terran_Vulture, {40, 40});
  assignScout(vulture, *state);
  EXPECT_EQ(scoutUnit, vulture);
  EXPECT_FALSE(state->touring);
  ASSERT_NE(state->target, nullptr);
  EXPECT_EQ(*state->target, kHomeCentre);

  for (int frame = 20; frame <= 23; ++frame) stepAt(frame);
  std::vector<host::OrderRecord> moves = ordersOf(vulture, host::OrderKind::Move);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].frame, 23);
  EXPECT_EQ(moves[0].position, kHomeCentre);

  // It arrives at frame 24; the route notices at 46 and moves on, with no order on that frame.
  vulture->setPosition(kHomeCentre);
  s.clearLog();
  for (int frame = 24; frame <= 45; ++frame) stepAt(frame);
  EXPECT_EQ(*state->target, kHomeCentre);
  EXPECT_EQ(state->steps, 26);
  stepAt(46);
  ASSERT_NE(state->target, nullptr);
  EXPECT_EQ(*state->target, basePosition(kEastBase));
  EXPECT_EQ(state->steps, 0);
  EXPECT_TRUE(s.ordersOf(vulture).empty());
  for (int frame = 47; frame <= 69; ++frame) stepAt(frame);
  moves = ordersOf(vulture, host::OrderKind::Move);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].frame, 69);
  EXPECT_EQ(moves[0].position, basePosition(kEastBase));
}

struct ArrivalCase {
  const char* name;
  Position offset;  // from the target
  bool arrived;
};
void PrintTo(const ArrivalCase& row, std::ostream* out) { *out << row.name; }

class Arrival : public RoutePhase, public ::testing::WithParamInterface<ArrivalCase> {};

// Arrival is measured with the approximate distance, strictly below 30 pixels.
TEST_P(Arrival, IsCloserThanThirtyPixelsApproximately) {
  host::HostUnit* vulture = s.addAt(Types::Terran_Vulture, kHomeCentre + GetParam().offset);
  assignScout(vulture, *state);
  stepAt(23);
  ASSERT_NE(state->target, nullptr);
  if (GetParam().arrived) {
    EXPECT_EQ(*state->target, basePosition(kEastBase));
    EXPECT_TRUE(s.ordersOf(vulture).empty());
  } else {
    EXPECT_EQ(*state->target, kHomeCentre);
    EXPECT_EQ(ordersOf(vulture, host::OrderKind::Move).size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, Arrival,
                         ::testing::Values(ArrivalCase{"TwentyNineAcross", {29, 0}, true},
                                           ArrivalCase{"ExactlyThirtyIsNotThere", {30, 0}, false},
                                           ArrivalCase{"ThirtyNorthIsNotThere", {0, -30}, false},
                                           // Exactly 32.5 pixels away, approximately 29.9.
                                           ArrivalCase{"DiagonalCountsApproximately", {23, 23}, true},
                                           ArrivalCase{"DiagonalJustOut", {-24, 24}, false}),
                         RowName{});

struct GiveUpCase {
  const char* name;
  int firstFrame;                // the first frame stepped after the Vulture took over
  std::vector<int> targetsLeft;  // the frames on which the route moved on
};
void PrintTo(const GiveUpCase& row, std::ostream* out) { *out << row.name; }

class GiveUp : public RoutePhase, public ::testing::WithParamInterface<GiveUpCase> {};

// A dead scout never arrives, not even where it fell on its target: each target is left on the
// first multiple of 23 that has counted more than 700 steps for it.
TEST_P(GiveUp, ADeadScoutLeavesEachTargetAfterMoreThan700Frames) {
  host::HostUnit* vulture = s.addAt(Types::Terran_Vulture, kHomeCentre);
  s.world().killUnit(vulture);
  assignScout(vulture, *state);
  std::vector<int> changedAt;
  const Position* last = state->target;
  for (int frame = GetParam().firstFrame; frame <= 3000; ++frame) {
    stepAt(frame);
    if (state->target != last) changedAt.push_back(frame);
    last = state->target;
  }
  EXPECT_EQ(changedAt, GetParam().targetsLeft);
  EXPECT_EQ(state->target, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, GiveUp,
                         // Frame 713 counts 700 steps from frame 14, 701 from frame 13.
                         ::testing::Values(GiveUpCase{"ExactlySevenHundredIsNotMore", 14, {736, 1449, 2162}},
                                           GiveUpCase{"SevenHundredAndOneIsMore", 13, {713, 1426, 2139}}),
                         RowName{});

TEST_F(RoutePhase, EveryNewVultureRestartsTheRouteAndAUsedUpRouteGivesNoOrders) {
  host::HostUnit* first = s.add(Types::Terran_Vulture, {40, 40});
  assignScout(first, *state);
  first->setPosition(kHomeCentre);
  stepAt(23);
  ASSERT_EQ(*state->target, basePosition(kEastBase));
  for (int frame = 24; frame <= 40; ++frame) stepAt(frame);
  ASSERT_EQ(state->steps, 17);

  // A second Vulture mid-route: back to the home centre with a fresh count; the first gets no order.
  host::HostUnit* second = s.add(Types::Terran_Vulture, {40, 40});
  s.clearLog();
  assignScout(second, *state);
  EXPECT_EQ(scoutUnit, second);
  EXPECT_EQ(*state->target, kHomeCentre);
  EXPECT_EQ(state->steps, 0);
  stepAt(46);
  EXPECT_TRUE(s.ordersOf(first).empty());
  EXPECT_EQ(ordersOf(second, host::OrderKind::Move).size(), 1u);

  // Standing at each target in turn uses the route up; then nothing more is ordered.
  int frame = 69;
  for (const Position target : {kHomeCentre, basePosition(kEastBase), basePosition(kFarBase)}) {
    second->setPosition(target);
    stepAt(frame);
    frame += 23;
  }
  EXPECT_EQ(state->target, nullptr);
  s.clearLog();
  for (int more = 0; more < 1000; ++more) stepAt(frame + more);
  EXPECT_TRUE(s.orders().empty());
}

TEST_F(RoutePhase, TouringLeavesTheRouteAlone) {
  for (int frame = 0; frame <= 100; ++frame) stepAt(frame);
  EXPECT_TRUE(state->touring);
  EXPECT_EQ(state->steps, 0);
  EXPECT_EQ(*state->target, kHomeCentre);
}

// ---- Through the build manager ----

TEST_F(GuardAndScoutWorld, TheManagerStartsTheTourAndANewVultureTakesTheRoute) {
  host::HostUnit* scv = s.add(Types::Terran_SCV, {2, 2});
  BuildManager manager;
  layHomeTerrain();
  for (int frame = 1; frame <= 2; ++frame) {
    s.setFrame(frame);
    manager.updateBuildManager();
  }
  ASSERT_NE(manager.scoutState, nullptr);
  EXPECT_EQ(scoutUnit, scv);
  std::vector<host::OrderRecord> clicks = ordersOf(scv, host::OrderKind::RightClickPosition);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].position, Position(TilePosition(kOwnStart.x + 10, kOwnStart.y)));

  host::HostUnit* vulture = s.add(Types::Terran_Vulture, {40, 40});
  manager.onUnitCreated(vulture);
  EXPECT_EQ(scoutUnit, vulture);
  EXPECT_FALSE(manager.scoutState->touring);
  for (int frame = 3; frame <= 23; ++frame) {
    s.setFrame(frame);
    manager.updateBuildManager();
  }
  std::vector<host::OrderRecord> moves = ordersOf(vulture, host::OrderKind::Move);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].position, kHomeCentre);
}

}  // namespace
