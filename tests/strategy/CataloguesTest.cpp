// The unit type id -> slot lookup that the counting switches use.
#include <gtest/gtest.h>

#include "strategy/Catalogues.h"

namespace {

struct SlotCase {
  int unitTypeId;
  int slot;
};

TEST(Catalogues, EveryCountedIdGivesItsSlot) {
  const SlotCase cases[] = {
      {112, 0},  {123, 1},  {111, 2},  {125, 4},  {106, 5},  {107, 6},  {115, 7},  {117, 8},  {11, 9},
      {122, 10}, {113, 11}, {32, 12},  {1, 13},   {3, 14},   {120, 15}, {0, 16},   {34, 17},  {124, 18},
      {110, 22}, {7, 23},   {116, 24}, {9, 25},   {5, 27},   {114, 28}, {109, 29}, {2, 31},   {8, 33},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.unitTypeId);
    const auto slot = slotOfUnitType(c.unitTypeId);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(static_cast<int>(*slot), c.slot);
  }
}

TEST(Catalogues, KindsWithoutAnIdAndOtherIdsGiveNoSlot) {
  // Battlecruiser, Spider Mine, Nuclear Missile, Valkyrie, Nuclear Silo, Physics Lab, the id between
  // Goliath and Tank (4), Zerg and Protoss ids, ids past 125, None, and nonsense.
  for (int id : {12, 13, 14, 58, 108, 118, 4, 6, 10, 37, 65, 126, 131, 154, 176, 188, 228, -1, 100000}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(slotOfUnitType(id).has_value());
  }
}

TEST(Catalogues, SiegeModeCountsUnderTheTankSlotUnlessExcluded) {
  EXPECT_EQ(slotOfUnitType(30), TerranUnitSlot::SiegeTankTankMode);
  EXPECT_FALSE(slotOfUnitType(30, false).has_value());
  EXPECT_EQ(slotOfUnitType(5, false), TerranUnitSlot::SiegeTankTankMode);
}

}  // namespace
