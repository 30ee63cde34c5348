// Movement through the interface the bot uses: orders, then positions and states frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "host/rules/Pathing.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

// Steps one frame at a time until the unit is idle or `limit` frames have passed. It returns the
// count stepped, which equals `limit` when the unit never idles.
int framesUntilIdle(host::Scenario& s, const Unit* unit, int limit) {
  int frames = 0;
  while (!unit->isIdle() && frames < limit) s.step(), ++frames;
  return frames;
}

// A map with a wall of unwalkable ground across column `wallX`, open only in rows >= gapY.
host::MapData walledMap(int width, int height, int wallX, int gapY) {
  // Each tile is 4 by 4 walk cells. For walledMap(30, 30, 10, 16), walk columns 40 to 43 are
  // cleared in walk rows 0 to 63, which blocks tile rows 0 to 15. Cells are indexed row by row,
  // using walkWidth.
  host::MapData map = host::openMap(width, height);
  for (int wy = 0; wy < gapY * 4; ++wy)
    for (int wx = wallX * 4; wx < wallX * 4 + 4; ++wx) map.walkable[static_cast<std::size_t>(wy * map.walkWidth() + wx)] = 0;
  return map;
}

}  // namespace

TEST(Movement, MarineWalksAtItsTableSpeed) {
  host::Scenario s(host::openMap(40, 20));
  Unit* marine = s.add(UnitTypes::Terran_Marine, {2, 5});
  // The goal lies 400 pixels due east, on the same row, so the whole route is a straight line.
  const Position goal = marine->getPosition() + Position(400, 0);
  ASSERT_TRUE(marine->move(goal));
  EXPECT_TRUE(marine->isMoving());
  EXPECT_FALSE(marine->isIdle());
  s.step(10);
  // Facing east first (units start facing south), then 4 pixels a frame.
  EXPECT_GT(marine->getPosition().x, goal.x - 400 + 20);
  // The 10 frames already stepped are counted in the total. At 4 pixels a frame the 400 pixels
  // take about 100 frames, and the 4-frame slack covers the turn.
  const int frames = 10 + framesUntilIdle(s, marine, 500);
  EXPECT_EQ(marine->getPosition(), goal);
  EXPECT_FALSE(marine->isMoving());
  EXPECT_NEAR(frames, 400 / UnitTypes::Terran_Marine.topSpeed(), 4);
}

TEST(Movement, GroundUnitsGoAroundWallsAndBuildingsAirUnitsFlyOver) {
  struct Case {
    const char* name;
    bool building;  // a Command Center stands in the way instead of the terrain wall
    UnitType type;
    int slowest, fastest;  // frames, bounds of a sound route
  };
  const Case cases[] = {
      {"marine around a wall", false, UnitTypes::Terran_Marine, 130, 260},
      {"marine around a building", true, UnitTypes::Terran_Marine, 81, 200},
      {"wraith over a wall", false, UnitTypes::Terran_Wraith, 0, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both layouts start at tile (5,5) and aim at tile (15,5). One puts a Command Center at (8,4)
    // on open ground. The other uses the wall at tile column 10, which is open only from row 16
    // down, so a marine must detour about eleven tiles south and back.
    host::Scenario s(c.building ? host::openMap(30, 30) : walledMap(30, 30, 10, 16));
    if (c.building) s.add(UnitTypes::Terran_Command_Center, {8, 4});
    Unit* unit = s.add(c.type, {5, 5});
    // This is the centre of tile (15,5), at pixel (496, 176).
    const Position goal(15 * 32 + 16, 5 * 32 + 16);
    ASSERT_TRUE(unit->move(goal));
    int frames = 0;
    bool crossedBlocked = false;
    while (!unit->isIdle() && frames < 600) {
      s.step(), ++frames;
      const Position p = unit->getPosition();
      // Flyers may cross blocked ground, so only ground units are checked.
      if (c.type.isFlyer()) continue;
      const auto& grid = host::rules::passableGrid(s.world());
      // Pixels are divided by 8 to get a walk cell. The cell is looked up in passableGrid, which
      // is taken from the world, so the building case can be caught as blocked ground. Once the
      // flag is set, it stays set.
      crossedBlocked = crossedBlocked || grid[static_cast<std::size_t>((p.y / 8) * s.world().map().walkWidth() + p.x / 8)] == 0;
    }
    // The unit must arrive within 1.5 pixels of the goal.
    EXPECT_LE(unit->getPosition().getDistance(goal), 1.5);
    EXPECT_FALSE(crossedBlocked);
    EXPECT_GE(frames, c.slowest);
    EXPECT_LE(frames, c.fastest);
  }
}

TEST(Movement, UnreachableGoalEndsAtTheNearestReachablePoint) {
  // A wall with gapY equal to the map height leaves no opening, so the goal east of it cannot be
  // reached.
  host::MapData map = walledMap(30, 20, 10, 20);  // the wall runs the full height
  host::Scenario s(std::move(map));
  Unit* marine = s.add(UnitTypes::Terran_Marine, {5, 5});
  ASSERT_TRUE(marine->move(Position(20 * 32, 5 * 32)));
  framesUntilIdle(s, marine, 600);
  EXPECT_TRUE(marine->isIdle());
  // The wall's walk cells begin at x = 320. The marine must stop west of that and within half a
  // tile of tile column 9, between 272 and 320.
  EXPECT_LT(marine->getPosition().x, 10 * 32);
  EXPECT_GT(marine->getPosition().x, 9 * 32 - 16);
}

TEST(Movement, OrdersAndTheStatesTheyLeave) {
  struct Case {
    const char* name;
    int order;  // 0 stop, 1 hold, 2 attack-move, 3 follow
    bool moving, idle;
  };
  const Case cases[] = {
      {"stop", 0, false, true},
      {"hold position", 1, false, true},
      {"attack-move", 2, true, false},
      {"follow", 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(40, 20));
    Unit* marine = s.add(UnitTypes::Terran_Marine, {2, 5});
    Unit* leader = s.add(UnitTypes::Terran_SCV, {3, 5});
    // The leader and the marine both move for 5 frames first. That way stop and hold each
    // interrupt a moving unit, and follow has a moving leader.
    leader->move(Position(35 * 32, 5 * 32));
    marine->move(Position(30 * 32, 10 * 32));
    s.step(5);
    switch (c.order) {
      case 0: EXPECT_TRUE(marine->stop()); break;
      case 1: EXPECT_TRUE(marine->holdPosition()); break;
      case 2: EXPECT_TRUE(marine->attack(Position(30 * 32, 2 * 32))); break;
      case 3: EXPECT_TRUE(marine->rightClick(leader)); break;
    }
    const Position before = marine->getPosition();
    s.step(20);
    EXPECT_EQ(marine->isMoving(), c.moving);
    EXPECT_EQ(marine->isIdle(), c.idle);
    // The marine's position over the 20 frames must change exactly when it reports moving.
    EXPECT_EQ(marine->getPosition() != before, c.moving);
  }
}

TEST(Movement, FollowerKeepsCloseToItsLeader) {
  host::Scenario s(host::openMap(60, 20));
  Unit* marine = s.add(UnitTypes::Terran_Marine, {2, 5});
  Unit* leader = s.add(UnitTypes::Terran_SCV, {5, 5});
  leader->move(Position(50 * 32, 5 * 32));
  marine->rightClick(leader);
  s.step(450);  // the leader is faster, and waits at its goal
  EXPECT_EQ(marine->getOrderTarget(), leader);
  // The follow order must still point at the leader, and the marine must be within two tiles of
  // it.
  EXPECT_LT(marine->getDistance(leader), 64);
}

TEST(Movement, BuildingsAndUnfinishedUnitsRefuseToMove) {
  host::Scenario s(host::openMap(20, 20));
  Unit* depot = s.add(UnitTypes::Terran_Supply_Depot, {2, 2});
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {8, 8});
  // An unfinished unit refuses move orders just as a building does.
  marine->setCompleted(false);
  EXPECT_FALSE(depot->move(Position(300, 300)));
  EXPECT_FALSE(marine->move(Position(300, 300)));
  // The order log records the refused move of the unfinished marine as its last entry, marked not
  // accepted.
  EXPECT_FALSE(s.orders().back().accepted);
}
