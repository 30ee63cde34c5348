/*
 * Checks how pixel and tile positions convert, the approximate and exact distances between
 * positions, and that the Unknown position is not valid.
 */
#include <gtest/gtest.h>

#include <BWAPI.h>

using BWAPI::Position;
using BWAPI::TilePosition;

TEST(Position, TileConversionsTruncateTowardZero) {
  EXPECT_EQ(TilePosition(Position(63, 64)), TilePosition(1, 2));
  EXPECT_EQ(Position(TilePosition(10, 20)), Position(320, 640));
  // Pixel -1 maps to tile 0 and -33 to tile -1: the division by 32 truncates toward zero instead
  // of flooring.
  EXPECT_EQ(TilePosition(Position(-1, -33)), TilePosition(0, -1));
}

TEST(Position, ApproximateDistanceFollowsTheTwoRules) {
  struct Case {
    Position a, b;
    double expected;
  };
  // Per axis difference (dx, dy): the larger alone when the smaller is under a quarter of it, else
  // 0.9 × larger + 0.4 × smaller; (100, 25) gives 90 + 10 = 100.
  const Case cases[] = {
      {{0, 0}, {100, 24}, 100.0},          // smaller below a quarter: the larger
      {{0, 0}, {100, 25}, 0.9 * 100 + 0.4 * 25},  // a quarter exactly: the blend
      {{0, 0}, {-30, 40}, 0.9 * 40 + 0.4 * 30},
      {{5, 5}, {5, 5}, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.a.getApproxDistance(c.b), c.expected);
}

TEST(Position, ExactDistanceIsEuclidean) { EXPECT_DOUBLE_EQ(Position(0, 0).getDistance(Position(3, 4)), 5.0); }

TEST(Position, UnknownIsNotValid) {
  EXPECT_EQ(BWAPI::Positions::Unknown, Position(100000, 100002));
  EXPECT_FALSE(BWAPI::Positions::Unknown.isValid());
  EXPECT_TRUE(Position(0, 0).isValid());
}
