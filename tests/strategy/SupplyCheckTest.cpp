// The supply check: on a synchronisation frame that is a multiple of 20, one more Supply Depot is
// wanted when the free supply is 4 half units or less.
#include "strategy/StrategyFixture.h"

namespace {

struct SupplyCase {
  const char* name;
  int frame;
  int used;
  int total;
  int depotsWanted;
};

using SupplyCheck = StrategyTest;

TEST_F(SupplyCheck, RaisesTheDepotWishOnlyOnFramesThatAreMultiplesOf20) {
  const SupplyCase cases[] = {
      {"16 of 18 on frame 1020", 1020, 16, 18, 1},
      {"16 of 18 on frame 1021", 1021, 16, 18, 0},
      {"16 of 18 on frame 51", 51, 16, 18, 0},
      {"free supply exactly 4", 40, 14, 18, 1},
      {"free supply 5", 40, 13, 18, 0},
      {"supply full", 0, 20, 20, 1},
      {"more used than provided", 20, 30, 20, 1},
      {"the first frame, starting supply", 0, 8, 20, 0},
      {"no supply at all", 0, 0, 0, 1},
  };
  for (const SupplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    StrategyManager fresh;
    // State 6 with a Science Vessel, everything ordered: no rule touches the counts.
    fresh.owned[TerranUnitSlot::ScienceVessel] = 1;
    for (bool& flag : fresh.researchOrdered.values) flag = true;
    strategyState = 6;
    s.setFrame(c.frame);
    s.setSupply(c.used, c.total);
    fresh.updateStrategy();
    EXPECT_EQ(fresh.wanted[TerranUnitSlot::SupplyDepot], c.depotsWanted);
  }
}

TEST_F(SupplyCheck, AddsWithoutUpperBoundInEveryState) {
  s.setFrame(2040);
  s.setSupply(20, 20);
  for (int state = 0; state <= 6; ++state) {
    SCOPED_TRACE(state);
    StrategyManager fresh;
    fresh.wanted[TerranUnitSlot::SupplyDepot] = 7;
    strategyState = state;
    fresh.updateStrategy();
    EXPECT_EQ(fresh.wanted[TerranUnitSlot::SupplyDepot], 8);
  }
}

}  // namespace
