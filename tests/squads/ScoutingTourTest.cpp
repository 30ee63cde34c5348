// The SCV's tour: the rings of waypoints around the start locations, and the walk along them.
#include <vector>

#include "GuardAndScoutWorld.h"

using namespace BWAPI;
using squads_test::fieldWithStarts;
using squads_test::RowName;
namespace Types = BWAPI::UnitTypes;

namespace {

struct TourCase {
  const char* name;
  int width;
  int height;
  std::vector<TilePosition> starts;  // the game's start tiles, in map order
  int ownIndex;                      // which of them is the bot's; -1: the bot has no start tile
  std::vector<TilePosition> tour;
};
void PrintTo(const TourCase& row, std::ostream* out) { *out << row.name; }

class Tour : public ::testing::TestWithParam<TourCase> {
 protected:
  Tour() { resetBotGlobals(); }
  ~Tour() override { resetBotGlobals(); }
};

TEST_P(Tour, RingsOfTheOwnStartThenTheOthersAndTheScoutSentToTheFirst) {
  const TourCase& c = GetParam();
  host::Scenario s(fieldWithStarts(c.width, c.height, c.starts));
  s.self()->setStartLocation(c.ownIndex < 0 ? TilePositions::None : c.starts[static_cast<std::size_t>(c.ownIndex)]);
  host::HostUnit* worker = s.add(Types::Terran_SCV, {1, 1});
  ScoutRoute route;

  std::unique_ptr<ScoutState> state = startScouting(worker, route);

  EXPECT_EQ(scoutUnit, worker);
  EXPECT_EQ(scoutWaypoints, c.tour);
  EXPECT_EQ(waypointCount, static_cast<int>(c.tour.size()));
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->touring);
  EXPECT_EQ(state->route, &route);
  EXPECT_EQ(state->steps, 0);
  const std::vector<host::OrderRecord> orders = s.ordersOf(worker);
  if (c.tour.empty()) {
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(nextWaypoint, 0);
    return;
  }
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].kind, host::OrderKind::RightClickPosition);
  EXPECT_EQ(orders[0].position, Position(c.tour.front()));
  EXPECT_EQ(nextWaypoint, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rings, Tour,
    ::testing::Values(
        // A sixth of 128 is 21: only the points east and south of a corner start are on the map.
        TourCase{"CornerStartKeepsThreePointsAndReturns", 128, 128, {{7, 7}}, 0,
                 {{28, 7}, {7, 28}, {28, 28}, {28, 7}}},
        TourCase{"BottomEdgeDropsTheSouthernPoints", 128, 128, {{60, 120}}, 0,
                 {{81, 120}, {81, 99}, {60, 99}, {39, 99}, {39, 120}, {81, 120}}},
        // The other ring loses its western points (x - 21 < 0) while the own ring keeps all eight.
        TourCase{"AnotherStartNearTheLeftEdge", 128, 128, {{100, 100}, {5, 50}}, 0,
                 {{121, 100}, {121, 79}, {100, 79}, {79, 79}, {79, 100}, {79, 121}, {100, 121}, {121, 121},
                  {121, 100},
                  {26, 50}, {26, 29}, {5, 29}, {5, 71}, {26, 71}}},
        TourCase{"TwoPlayersSeventeenPoints", 192, 192, {{40, 40}, {150, 150}}, 0,
                 {{72, 40}, {72, 8}, {40, 8}, {8, 8}, {8, 40}, {8, 72}, {40, 72}, {72, 72},
                  {72, 40},
                  {182, 150}, {182, 118}, {150, 118}, {118, 118}, {118, 150}, {118, 182}, {150, 182}, {182, 182}}},
        // A point on the map's far edge (x or y equal to the side) lies off the map.
        TourCase{"TheFarEdgesAreOffTheMap", 128, 128, {{107, 107}}, 0, {{107, 86}, {86, 86}, {86, 107}, {107, 86}}},
        // Width and height each give their own sixth: 32 across, 16 down.
        TourCase{"WideMapUsesASixthOfEachSide", 192, 96, {{10, 10}}, 0, {{42, 10}, {10, 26}, {42, 26}, {42, 10}}},
        // The own start listed second: its ring still comes first, and it is not toured twice.
        TourCase{"OwnStartListedSecond", 128, 128, {{100, 100}, {20, 20}}, 1,
                 {{41, 20}, {20, 41}, {41, 41}, {41, 20},
                  {121, 100}, {121, 79}, {100, 79}, {79, 79}, {79, 100}, {79, 121}, {100, 121}, {121, 121}}},
        // No start tile on the map: nothing to tour, and no order.
        TourCase{"NoOwnStartNoTour", 64, 64, {}, -1, {}}),
    RowName{});

// Four start locations ask for 9 + 3 * 8 = 33 points: every one is kept, none is lost.
TEST(TourOfFourStarts, KeepsEveryPoint) {
  resetBotGlobals();
  host::Scenario s(fieldWithStarts(192, 192, {{40, 40}, {150, 150}, {40, 150}, {150, 40}}));
  host::HostUnit* worker = s.add(Types::Terran_SCV, {1, 1});
  ScoutRoute route;
  startScouting(worker, route);
  ASSERT_EQ(waypointCount, 33);
  ASSERT_EQ(scoutWaypoints.size(), 33u);
  EXPECT_EQ(scoutWaypoints[8], TilePosition(72, 40));
  EXPECT_EQ(scoutWaypoints[9], TilePosition(182, 150));
  EXPECT_EQ(scoutWaypoints[17], TilePosition(72, 150));
  EXPECT_EQ(scoutWaypoints[32], TilePosition(182, 72));
  resetBotGlobals();
}

// ---- The walk ----

class TourWalk : public squads_test::GuardAndScoutWorld {
 protected:
  // 64 by 64, own start (5, 5): a sixth is 10, so the own ring keeps (15, 5), (5, 15), (15, 15) and
  // returns to (15, 5); the enemy's ring at (50, 50) keeps all eight points.
  const std::vector<TilePosition> tour{{15, 5},  {5, 15},  {15, 15}, {15, 5},  {60, 50}, {60, 40},
                                       {50, 40}, {40, 40}, {40, 50}, {40, 60}, {50, 60}, {60, 60}};
};

TEST_F(TourWalk, TheScoutWalksEveryWaypointInTurnAndIsThenLeftAlone) {
  host::HostUnit* scv = s.add(Types::Terran_SCV, {2, 2});
  ScoutRoute route;
  std::unique_ptr<ScoutState> state = startScouting(scv, route);
  ASSERT_EQ(scoutWaypoints, tour);

  // Where the scout stood each time it was handed the next waypoint.
  std::vector<Position> handedAt;
  int frame = 0;
  for (; frame < 6000 && !(nextWaypoint == waypointCount && scv->isIdle()); ++frame) {
    const int before = nextWaypoint;
    s.setFrame(frame);
    stepScout(*state);
    if (nextWaypoint != before) handedAt.push_back(scv->getPosition());
    s.step();
  }
  ASSERT_LT(frame, 6000) << "the tour never ended";
  for (int more = 0; more < 100; ++more) {
    s.setFrame(frame + more);
    stepScout(*state);
  }

  std::vector<Position> clicked;
  for (const host::OrderRecord& order : s.ordersOf(scv)) {
    ASSERT_EQ(order.kind, host::OrderKind::RightClickPosition) << order.describe();
    clicked.push_back(order.position);
  }
  std::vector<Position> expected;
  for (const TilePosition& tile : tour) expected.push_back(Position(tile));
  EXPECT_EQ(clicked, expected);
  // Each waypoint after the first is handed out only once the scout stands at the one before.
  ASSERT_EQ(handedAt.size(), tour.size() - 1);
  for (std::size_t i = 0; i < handedAt.size(); ++i)
    EXPECT_LT(handedAt[i].getDistance(Position(tour[i])), 16.0) << "waypoint " << i + 1;
  EXPECT_TRUE(state->touring);
}

TEST_F(TourWalk, AMovingScoutIsNotRedirectedAndADeadOneEndsTheTour) {
  host::HostUnit* scv = s.add(Types::Terran_SCV, {2, 2});
  ScoutRoute route;
  std::unique_ptr<ScoutState> state = startScouting(scv, route);
  s.clearLog();
  for (int frame = 1; frame <= 5; ++frame) {
    s.setFrame(frame);
    stepScout(*state);
    s.step();
  }
  EXPECT_TRUE(s.ordersOf(scv).empty()) << "still on its way to the first waypoint";
  EXPECT_EQ(nextWaypoint, 1);

  s.world().killUnit(scv);
  for (int frame = 6; frame <= 400; ++frame) {
    s.setFrame(frame);
    stepScout(*state);
  }
  EXPECT_TRUE(s.ordersOf(scv).empty());
  EXPECT_EQ(nextWaypoint, 1);
  EXPECT_EQ(scoutUnit, scv) << "the scout is never cleared";
}

}  // namespace
