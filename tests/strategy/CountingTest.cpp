// The strategy manager's owned counts: own units of counted kinds only.
#include "strategy/StrategyFixture.h"

using namespace BWAPI;

namespace {

using Counting = StrategyTest;

// Compares whole arrays on the fixture's manager: a fresh manager owns only one Command Center and
// four SCVs, and every wanted count, research wish and ordered flag is at its default.
TEST_F(Counting, StartsFromOneCommandCenterAndFourScvs) {
  UnitCounts expected;
  expected[TerranUnitSlot::CommandCenter] = 1;
  expected[TerranUnitSlot::SCV] = 4;
  EXPECT_EQ(strategy.owned.values, expected.values);
  EXPECT_EQ(strategy.wanted.values, UnitCounts().values);
  EXPECT_EQ(strategy.researchWanted.values, ResearchWishes().values);
  EXPECT_EQ(strategy.researchOrdered.values, ResearchFlags().values);
}

// strategyState is a process-wide global, so building any StrategyManager resets it. The fixture's
// destructor also puts it back to 0.
TEST_F(Counting, ConstructorResetsTheStrategyState) {
  strategyState = 4;
  StrategyManager fresh;
  EXPECT_EQ(strategyState, 0);
}

enum class Owner { Self, Enemy, Neutral };

struct CountCase {
  const char* name;
  UnitType type;
  Owner owner;
  int slot;  // -1: no count changes
};

// Each row creates a unit, counts it, then destroys it, so the counts return to where they started
// before the next row. The expected array copies the current owned counts, which still include the
// starting Command Center and SCVs. A sieged tank adds to slot 27 just like a tank in tank mode.
// Enemy, neutral, spell and uncounted own kinds change nothing, in either call.
TEST_F(Counting, CreatedAndDestroyedUnitsMoveOnlyTheirOwnSlot) {
  const CountCase cases[] = {
      {"own marine", UnitTypes::Terran_Marine, Owner::Self, 16},
      {"own barracks", UnitTypes::Terran_Barracks, Owner::Self, 2},
      {"own tank", UnitTypes::Terran_Siege_Tank_Tank_Mode, Owner::Self, 27},
      {"own sieged tank", UnitTypes::Terran_Siege_Tank_Siege_Mode, Owner::Self, 27},
      {"own refinery", UnitTypes::Terran_Refinery, Owner::Self, 22},
      {"own battlecruiser", UnitTypes::Terran_Battlecruiser, Owner::Self, -1},
      {"own valkyrie", UnitTypes::Terran_Valkyrie, Owner::Self, -1},
      {"own nuclear missile", UnitTypes::Terran_Nuclear_Missile, Owner::Self, -1},
      {"own spider mine", UnitTypes::Terran_Vulture_Spider_Mine, Owner::Self, -1},
      {"own nuclear silo", UnitTypes::Terran_Nuclear_Silo, Owner::Self, -1},
      {"own physics lab", UnitTypes::Terran_Physics_Lab, Owner::Self, -1},
      {"own scanner sweep", UnitTypes::Spell_Scanner_Sweep, Owner::Self, -1},
      {"enemy marine", UnitTypes::Terran_Marine, Owner::Enemy, -1},
      {"enemy zergling", UnitTypes::Zerg_Zergling, Owner::Enemy, -1},
      {"neutral command center", UnitTypes::Terran_Command_Center, Owner::Neutral, -1},
      {"neutral mineral field", UnitTypes::Resource_Mineral_Field, Owner::Neutral, -1},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::HostPlayer* owner = c.owner == Owner::Self ? s.self() : c.owner == Owner::Enemy ? s.enemy() : s.neutral();
    host::HostUnit* unit = s.add(c.type, {8, 8}, owner);
    UnitCounts expected = strategy.owned;
    if (c.slot >= 0) expected.values[static_cast<std::size_t>(c.slot)] += 1;
    strategy.countCreated(unit);
    EXPECT_EQ(strategy.owned.values, expected.values);

    if (c.slot >= 0) expected.values[static_cast<std::size_t>(c.slot)] -= 1;
    // The unit is already dead in the world when countDestroyed sees it.
    s.world().killUnit(unit);
    strategy.countDestroyed(unit);
    EXPECT_EQ(strategy.owned.values, expected.values);
  }
}

// The tank adds 1 to the tank-mode slot when created. Although it is in siege mode when destroyed,
// the 1 comes off the tank-mode slot, leaving both slots at 0 rather than 1 and -1.
TEST_F(Counting, TankSiegedAfterItsCreationIsUncountedFromTheTankSlot) {
  host::HostUnit* tank = s.add(UnitTypes::Terran_Siege_Tank_Tank_Mode, {8, 8});
  strategy.countCreated(tank);
  s.world().morphUnit(tank, UnitTypes::Terran_Siege_Tank_Siege_Mode);
  s.world().killUnit(tank);
  strategy.countDestroyed(tank);
  EXPECT_EQ(strategy.owned[TerranUnitSlot::SiegeTankTankMode], 0);
  EXPECT_EQ(strategy.owned[TerranUnitSlot::SiegeTankSiegeMode], 0);
}

// The academy was never counted, yet its destruction still subtracts: countDestroyed does not stop
// at zero.
TEST_F(Counting, CountsMayGoBelowZero) {
  host::HostUnit* academy = s.add(UnitTypes::Terran_Academy, {8, 8});
  s.world().killUnit(academy);
  strategy.countDestroyed(academy);
  EXPECT_EQ(strategy.owned[TerranUnitSlot::Academy], -1);
}

}  // namespace
