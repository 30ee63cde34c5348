// Each strategy state's rules, one table per state: the owned counts, research flags and stock of a
// case, and everything the update must leave behind (every wanted count, every wish, the next state
// and the lines printed). Each case starts from a fresh manager, so a rule that writes one entry too
// many shows up.
#include <utility>
#include <vector>

#include "strategy/StrategyFixture.h"

namespace {

using Slot = TerranUnitSlot;
using Research = ResearchSlot;

// One row of a state's table. Each owned entry overwrites that slot on a fresh manager, so
// {CommandCenter, 0} removes the constructor's Command Center. Each ordered entry sets that
// research flag.
struct StateCase {
  const char* name;
  std::vector<std::pair<Slot, int>> owned;  // on top of the constructor's 1 Command Center, 4 SCVs
  std::vector<Research> ordered;
  std::vector<std::pair<Slot, int>> wanted;  // every non-zero wanted count after the update
  std::vector<Research> wished;              // every wish after the update
  // The value the global strategyState must hold after the single update, and the exact lines it
  // must have printed, in order.
  int nextState;
  std::vector<std::string> printed;
  // Stock defaults to zero, so any rule that checks minerals or gas fails unless the row sets
  // them.
  int minerals = 0;
  int gas = 0;
};

class StateRules : public StrategyTest {
 protected:
  // Runs each row against its own fresh manager, so counts and wishes from one row cannot leak
  // into the next. The whole wanted and wish arrays are compared, not single entries.
  void check(int state, const std::vector<StateCase>& cases) {
    for (const StateCase& c : cases) {
      SCOPED_TRACE(c.name);
      StrategyManager fresh;
      // The state is set after the manager is built, because constructing a StrategyManager puts
      // strategyState back to 0.
      strategyState = state;
      for (const auto& [slot, count] : c.owned) fresh.owned[slot] = count;
      for (Research research : c.ordered) fresh.researchOrdered[research] = true;
      s.setMinerals(c.minerals);
      s.setGas(c.gas);
      // Clears what earlier rows printed, so the comparison below sees only this update's lines.
      s.clearLog();

      fresh.updateStrategy();

      UnitCounts wanted;
      for (const auto& [slot, count] : c.wanted) wanted[slot] = count;
      ResearchWishes wished;
      // Every expected wish is 1, and every unlisted wish stays at its default.
      for (Research research : c.wished) wished[research] = 1;
      EXPECT_EQ(fresh.wanted.values, wanted.values);
      EXPECT_EQ(fresh.researchWanted.values, wished.values);
      EXPECT_EQ(strategyState, c.nextState);
      EXPECT_EQ(s.printed(), c.printed);
    }
  }
};

// The line the update prints when it moves into each state. The move from 5 to 6 has no line.
const char* const kToState1 = "Pase al estado 1 en el strategy manager";
const char* const kToState2 = "Pase al estado 2 en el strategy manager";
const char* const kToState3 = "Pase al estado 3 en el strategy manager";
const char* const kToState4 = "Pase al estado 4 en el strategy manager";
const char* const kToState5 = "Pase al estado 5 en el strategy manager";

TEST_F(StateRules, Opening) {
  // State 0 takes only the first rule that applies. With no Command Center it wants one and
  // nothing else, whatever else is owned. With one barracks and 3 marines it wants 3 bunkers,
  // however many are owned. With 4 marines and a bunker it wants nothing. With 5 or more marines
  // and a bunker it wants a second barracks, and without a bunker nothing. Two barracks and 8
  // marines move to state 1, but 7 marines do not.
  check(0, {
      {"no command center", {{Slot::CommandCenter, 0}}, {}, {{Slot::CommandCenter, 1}}, {}, 0, {}},
      {"no command center beats everything",
       {{Slot::CommandCenter, 0}, {Slot::Barracks, 2}, {Slot::Marine, 8}}, {}, {{Slot::CommandCenter, 1}}, {}, 0, {}},
      {"no barracks", {}, {}, {{Slot::Barracks, 1}, {Slot::SCV, 9}, {Slot::Marine, 12}}, {}, 0, {}},
      {"one barracks, 3 marines", {{Slot::Barracks, 1}, {Slot::Marine, 3}}, {}, {{Slot::Bunker, 3}}, {}, 0, {}},
      {"one barracks, 3 marines, bunkers too", {{Slot::Barracks, 1}, {Slot::Marine, 3}, {Slot::Bunker, 2}}, {},
       {{Slot::Bunker, 3}}, {}, 0, {}},
      {"one barracks, exactly 4 marines and a bunker: nothing",
       {{Slot::Barracks, 1}, {Slot::Marine, 4}, {Slot::Bunker, 1}}, {}, {}, {}, 0, {}},
      {"one barracks, 5 marines and a bunker", {{Slot::Barracks, 1}, {Slot::Marine, 5}, {Slot::Bunker, 1}}, {},
       {{Slot::Barracks, 2}}, {}, 0, {}},
      {"one barracks, 5 marines, no bunker: nothing", {{Slot::Barracks, 1}, {Slot::Marine, 5}}, {}, {}, {}, 0, {}},
      {"one barracks and 8 marines stays", {{Slot::Barracks, 1}, {Slot::Marine, 8}, {Slot::Bunker, 1}}, {},
       {{Slot::Barracks, 2}}, {}, 0, {}},
      {"two barracks, 7 marines: nothing", {{Slot::Barracks, 2}, {Slot::Marine, 7}}, {}, {}, {}, 0, {}},
      {"two barracks, exactly 8 marines", {{Slot::Barracks, 2}, {Slot::Marine, 8}}, {}, {}, {}, 1, {kToState1}},
      {"three barracks, 20 marines", {{Slot::Barracks, 3}, {Slot::Marine, 20}}, {}, {}, {}, 1, {kToState1}},
  });
}

TEST_F(StateRules, Academy) {
  // Reaching state 2 turns on the academy. With a refinery too, the minerals and gas must each be
  // above 50: 51 and 51 pass, and exactly 50 of either stays. An academy without a refinery moves
  // on but still asks for the refinery, and wealth alone never replaces the academy.
  check(1, {
      {"no refinery", {}, {}, {{Slot::Refinery, 1}}, {}, 1, {}, 500, 500},
      {"refinery, no academy", {{Slot::Refinery, 1}}, {}, {{Slot::Academy, 1}}, {}, 1, {}, 500, 500},
      {"academy without refinery moves on", {{Slot::Academy, 1}}, {}, {{Slot::Refinery, 1}}, {}, 2, {kToState2},
       51, 51},
      {"both, stock 51 and 51", {{Slot::Refinery, 1}, {Slot::Academy, 1}}, {}, {}, {}, 2, {kToState2}, 51, 51},
      {"minerals exactly 50", {{Slot::Refinery, 1}, {Slot::Academy, 1}}, {}, {}, {}, 1, {}, 50, 500},
      {"gas exactly 50", {{Slot::Refinery, 1}, {Slot::Academy, 1}}, {}, {}, {}, 1, {}, 500, 50},
      {"rich but no academy", {{Slot::Refinery, 1}}, {}, {{Slot::Academy, 1}}, {}, 1, {}, 5000, 5000},
  });
}

TEST_F(StateRules, ComsatAndFactory) {
  // State 2 with a Command Center and no comsat wants a comsat and a factory. Without a Command
  // Center it wants nothing. Once a comsat is owned, it wants 15 SCVs and moves to state 3,
  // whether or not a Command Center remains.
  check(2, {
      {"command center, no comsat", {}, {}, {{Slot::ComsatStation, 1}, {Slot::Factory, 1}}, {}, 2, {}},
      {"no command center: nothing", {{Slot::CommandCenter, 0}}, {}, {}, {}, 2, {}},
      {"comsat", {{Slot::ComsatStation, 1}}, {}, {{Slot::SCV, 15}}, {}, 3, {kToState3}},
      {"comsat without command center", {{Slot::CommandCenter, 0}, {Slot::ComsatStation, 1}}, {}, {{Slot::SCV, 15}},
       {}, 3, {kToState3}},
  });
}

TEST_F(StateRules, SiegeTanks) {
  // The two research wishes state 3 raises together once a machine shop is owned.
  const std::vector<Research> tankResearch = {Research::TankSiegeMode, Research::U238Shells};
  // A factory without a machine shop asks for the shop. A machine shop with nothing ordered wants
  // 3 tanks and both researches. U-238 already ordered leaves everything at zero. Three tanks plus
  // an ordered siege mode keep the same wishes and move to state 4. Rows with 2 or 4 tanks and no
  // machine shop stay, and so does the 3-tank row without siege mode ordered.
  check(3, {
      {"nothing yet", {}, {}, {}, {}, 3, {}},
      {"factory, no machine shop", {{Slot::Factory, 1}}, {}, {{Slot::MachineShop, 1}}, {}, 3, {}},
      {"machine shop", {{Slot::Factory, 1}, {Slot::MachineShop, 1}}, {}, {{Slot::SiegeTankTankMode, 3}},
       tankResearch, 3, {}},
      {"machine shop, U-238 ordered", {{Slot::MachineShop, 1}}, {Research::U238Shells}, {}, {}, 3, {}},
      {"3 tanks and siege mode ordered", {{Slot::MachineShop, 1}, {Slot::SiegeTankTankMode, 3}},
       {Research::TankSiegeMode}, {{Slot::SiegeTankTankMode, 3}}, tankResearch, 4, {kToState4}},
      {"3 tanks, siege mode not ordered", {{Slot::MachineShop, 1}, {Slot::SiegeTankTankMode, 3}}, {},
       {{Slot::SiegeTankTankMode, 3}}, tankResearch, 3, {}},
      {"4 tanks and siege mode ordered stay", {{Slot::SiegeTankTankMode, 4}}, {Research::TankSiegeMode}, {}, {}, 3,
       {}},
      {"2 tanks and siege mode ordered stay", {{Slot::SiegeTankTankMode, 2}}, {Research::TankSiegeMode}, {}, {}, 3,
       {}},
  });
}

TEST_F(StateRules, TechAndUpgrades) {
  // Owned buildings that let the earlier rules pass.
  const std::pair<Slot, int> ebay{Slot::EngineeringBay, 1}, armory{Slot::Armory, 1}, starport{Slot::Starport, 1};
  // The three research flags that let state 4's research rules pass. The wishes raised alongside
  // them, such as Optical Flare or Restoration, are not needed here.
  const std::vector<Research> allOrdered = {Research::VehicleWeapons1, Research::InfantryWeapons1,
                                            Research::InfantryArmor1};
  // State 4 rules form a chain where only the first unmet one acts. Without an engineering bay it
  // wants the bay, a vulture, 27 marines and Stim Packs, even if a starport is owned. Next come
  // the armory and the starport, then vehicle weapons 1 with Optical Flare. With that ordered, it
  // wants infantry weapons with medics, goliaths, 12 tanks and two researches, then infantry
  // armor. Last come the control tower, science facility and covert ops with Lockdown. Any owned
  // science facility moves to state 5 after whichever rule acted.
  check(4, {
      {"no engineering bay", {}, {}, {{Slot::EngineeringBay, 1}, {Slot::Vulture, 1}, {Slot::Marine, 27}},
       {Research::StimPacks}, 4, {}},
      {"no engineering bay and no armory: no armory yet", {{Slot::Starport, 1}}, {},
       {{Slot::EngineeringBay, 1}, {Slot::Vulture, 1}, {Slot::Marine, 27}}, {Research::StimPacks}, 4, {}},
      {"no armory", {ebay}, {}, {{Slot::Armory, 1}}, {}, 4, {}},
      {"no starport", {ebay, armory}, {}, {{Slot::Starport, 1}}, {}, 4, {}},
      {"vehicle weapons", {ebay, armory, starport}, {}, {}, {Research::VehicleWeapons1, Research::OpticalFlare},
       4, {}},
      {"infantry weapons", {ebay, armory, starport}, {Research::VehicleWeapons1},
       {{Slot::Medic, 7}, {Slot::Goliath, 4}, {Slot::SiegeTankTankMode, 12}},
       {Research::InfantryWeapons1, Research::Restoration, Research::CharonBoosters}, 4, {}},
      {"infantry armor", {ebay, armory, starport}, {Research::VehicleWeapons1, Research::InfantryWeapons1}, {},
       {Research::InfantryArmor1}, 4, {}},
      {"control tower", {ebay, armory, starport}, allOrdered,
       {{Slot::ControlTower, 1}, {Slot::ScienceFacility, 1}, {Slot::CovertOps, 1}}, {Research::Lockdown}, 4, {}},
      {"control tower owned: nothing", {ebay, armory, starport, {Slot::ControlTower, 1}}, allOrdered, {}, {}, 4, {}},
      {"science facility moves on after the acting rule", {{Slot::ScienceFacility, 1}}, {},
       {{Slot::EngineeringBay, 1}, {Slot::Vulture, 1}, {Slot::Marine, 27}}, {Research::StimPacks}, 5, {kToState5}},
      {"science facility, all done", {ebay, armory, starport, {Slot::ControlTower, 1}, {Slot::ScienceFacility, 2}},
       allOrdered, {}, {}, 5, {kToState5}},
  });
}

TEST_F(StateRules, Expansion) {
  // State 5 with one Command Center wants a second one, 6 bunkers and 2 refineries, until 6
  // bunkers are owned. With no Command Center it wants nothing. Two Command Centers move to state
  // 6 with nothing printed.
  check(5, {
      {"one command center", {}, {}, {{Slot::CommandCenter, 2}, {Slot::Bunker, 6}, {Slot::Refinery, 2}}, {}, 5, {}},
      {"one command center, 5 bunkers", {{Slot::Bunker, 5}}, {},
       {{Slot::CommandCenter, 2}, {Slot::Bunker, 6}, {Slot::Refinery, 2}}, {}, 5, {}},
      {"one command center and 6 bunkers: nothing", {{Slot::Bunker, 6}}, {}, {}, {}, 5, {}},
      {"no command center: nothing", {{Slot::CommandCenter, 0}}, {}, {}, {}, 5, {}},
      {"two command centers move on silently", {{Slot::CommandCenter, 2}}, {}, {}, {}, 6, {}},
  });
}

TEST_F(StateRules, LateUpgrades) {
  const std::pair<Slot, int> vessel{Slot::ScienceVessel, 1};
  // State 6 never leaves. Without a science vessel it wants one and 45 marines. With a vessel, 6
  // bunkers and exactly 3 tanks, it wants 15 tanks. With 4 tanks or 5 bunkers, the research chain
  // acts instead, wishing only the first unordered one of infantry weapons 2, infantry armor 2,
  // vehicle weapons 2, vehicle plating 1, infantry weapons 3 and infantry armor 3.
  check(6, {
      {"no science vessel", {}, {}, {{Slot::ScienceVessel, 1}, {Slot::Marine, 45}}, {}, 6, {}},
      {"6 bunkers and exactly 3 tanks", {vessel, {Slot::Bunker, 6}, {Slot::SiegeTankTankMode, 3}}, {},
       {{Slot::SiegeTankTankMode, 15}}, {}, 6, {}},
      {"4 tanks: the next research acts", {vessel, {Slot::Bunker, 6}, {Slot::SiegeTankTankMode, 4}}, {}, {},
       {Research::InfantryWeapons2}, 6, {}},
      {"5 bunkers", {vessel, {Slot::Bunker, 5}, {Slot::SiegeTankTankMode, 3}}, {}, {}, {Research::InfantryWeapons2},
       6, {}},
      {"infantry armor 2", {vessel}, {Research::InfantryWeapons2}, {}, {Research::InfantryArmor2}, 6, {}},
      {"vehicle weapons 2", {vessel}, {Research::InfantryWeapons2, Research::InfantryArmor2}, {},
       {Research::VehicleWeapons2}, 6, {}},
      {"vehicle plating 1", {vessel}, {Research::InfantryWeapons2, Research::InfantryArmor2, Research::VehicleWeapons2},
       {}, {Research::VehiclePlating1}, 6, {}},
      {"infantry weapons 3", {vessel},
       {Research::InfantryWeapons2, Research::InfantryArmor2, Research::VehicleWeapons2, Research::VehiclePlating1},
       {}, {Research::InfantryWeapons3}, 6, {}},
      {"infantry armor 3", {vessel},
       {Research::InfantryWeapons2, Research::InfantryArmor2, Research::VehicleWeapons2, Research::VehiclePlating1,
        Research::InfantryWeapons3},
       {}, {Research::InfantryArmor3}, 6, {}},
      {"everything ordered: nothing", {vessel},
       {Research::InfantryWeapons2, Research::InfantryArmor2, Research::VehicleWeapons2, Research::VehiclePlating1,
        Research::InfantryWeapons3, Research::InfantryArmor3},
       {}, {}, 6, {}},
  });
}

TEST_F(StateRules, StateOutsideTheSevenRunsOnlyTheSupplyCheck) {
  // Frame 40 is a multiple of 20 and 18 of 18 supply leaves none free, so the supply check raises
  // the depot wish from 0 to 1. No state rule touches anything, and nothing is printed.
  s.setFrame(40);
  s.setSupply(18, 18);
  strategyState = 7;
  strategy.updateStrategy();
  UnitCounts expected;
  expected[Slot::SupplyDepot] = 1;
  EXPECT_EQ(strategy.wanted.values, expected.values);
  EXPECT_EQ(strategyState, 7);
  EXPECT_TRUE(s.printed().empty());
}

}  // namespace
