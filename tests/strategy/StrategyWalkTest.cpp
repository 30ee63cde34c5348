// A whole plan, state 0 to 6, driven the way a match drives it: own units reported through the
// counting calls, research flags set as the build manager would, and one update per
// synchronisation frame (51 frames apart).
#include "strategy/StrategyFixture.h"

using namespace BWAPI;

namespace {

class StrategyWalk : public StrategyTest {
 protected:
  // Each update lands 51 frames later. A frame that is a multiple of 20 gets another 51, which
  // leaves remainder 11, so the walk never hits the supply check. For example, 969 goes to 1020
  // and then on to 1071.
  void sync() {
    frame_ += 51;
    if (frame_ % 20 == 0) frame_ += 51;  // keep the supply check out of this walk
    s.setFrame(frame_);
    strategy.updateStrategy();
  }
  // Places each unit on its own tile, stepping x through 1 to 28 and then y, and reports it
  // through countCreated. Units added without an owner are counted as own, as the counting tests
  // show.
  void own(UnitType type, int count = 1) {
    for (int i = 0; i < count; ++i) strategy.countCreated(s.add(type, {1 + (next_ % 28), 1 + (next_ / 28) % 28})), ++next_;
  }

  int frame_ = 0;
  int next_ = 0;
};

TEST_F(StrategyWalk, FromTheOpeningToTheLateUpgrades) {
  // Stock of 500 each clears state 1's check that minerals and gas are above 50.
  s.setMinerals(500);
  s.setGas(500);

  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::Barracks], 1);
  own(UnitTypes::Terran_Barracks);
  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::Bunker], 3);
  // One barracks, a bunker and 5 marines, which is the case that asks for a second barracks.
  own(UnitTypes::Terran_Bunker);
  own(UnitTypes::Terran_Marine, 5);
  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::Barracks], 2);
  // Two barracks and 8 marines meet state 0's exit.
  own(UnitTypes::Terran_Barracks);
  own(UnitTypes::Terran_Marine, 3);
  sync();
  ASSERT_EQ(strategyState, 1);

  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::Refinery], 1);
  own(UnitTypes::Terran_Refinery);
  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::Academy], 1);
  own(UnitTypes::Terran_Academy);
  sync();
  ASSERT_EQ(strategyState, 2);

  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::ComsatStation], 1);
  own(UnitTypes::Terran_Comsat_Station);
  sync();
  ASSERT_EQ(strategyState, 3);

  own(UnitTypes::Terran_Factory);
  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::MachineShop], 1);
  own(UnitTypes::Terran_Machine_Shop);
  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::SiegeTankTankMode], 3);
  own(UnitTypes::Terran_Siege_Tank_Tank_Mode, 2);
  // A siege-mode tank counts in the tank-mode slot, so these three make the 3 tanks that state 3
  // needs together with the ordered siege mode.
  own(UnitTypes::Terran_Siege_Tank_Siege_Mode);
  strategy.researchOrdered[ResearchSlot::TankSiegeMode] = true;
  sync();
  ASSERT_EQ(strategyState, 4);

  for (UnitType building : {UnitTypes::Terran_Engineering_Bay, UnitTypes::Terran_Armory, UnitTypes::Terran_Starport}) {
    sync();
    own(building);
  }
  // Owning a science facility sends state 4 to state 5 on the next update, whatever rule acts.
  own(UnitTypes::Terran_Science_Facility);
  sync();
  ASSERT_EQ(strategyState, 5);

  sync();
  EXPECT_EQ(strategy.wanted[TerranUnitSlot::CommandCenter], 2);
  // The second Command Center moves the walk to state 6, with no line printed.
  own(UnitTypes::Terran_Command_Center);
  sync();
  ASSERT_EQ(strategyState, 6);
  for (int i = 0; i < 5; ++i) sync();
  EXPECT_EQ(strategyState, 6);

  // Exactly five lines, because the move from 5 to 6 prints nothing and state 6 never leaves.
  EXPECT_EQ(s.printed(), (std::vector<std::string>{
                             "Pase al estado 1 en el strategy manager", "Pase al estado 2 en el strategy manager",
                             "Pase al estado 3 en el strategy manager", "Pase al estado 4 en el strategy manager",
                             "Pase al estado 5 en el strategy manager"}));
}

TEST_F(StrategyWalk, MovesAtMostOneStatePerUpdate) {
  // Everything every transition asks for is owned, ordered and in stock.
  s.setMinerals(500);
  s.setGas(500);
  // Two barracks, an academy without a refinery, a comsat, a science facility and a second Command
  // Center meet each state's exit from the start.
  for (UnitType type : {UnitTypes::Terran_Barracks, UnitTypes::Terran_Barracks, UnitTypes::Terran_Academy,
                        UnitTypes::Terran_Comsat_Station, UnitTypes::Terran_Science_Facility,
                        UnitTypes::Terran_Command_Center})
    own(type);
  own(UnitTypes::Terran_Marine, 8);
  own(UnitTypes::Terran_Siege_Tank_Tank_Mode, 3);
  strategy.researchOrdered[ResearchSlot::TankSiegeMode] = true;
  // Even so, each update advances strategyState by exactly one.
  for (int expected = 1; expected <= 6; ++expected) {
    sync();
    EXPECT_EQ(strategyState, expected);
  }
  EXPECT_EQ(s.printed().size(), 5u);
}

}  // namespace
