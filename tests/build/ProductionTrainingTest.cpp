// The production pass's training steps: SCVs, the army from Barracks and Factories, and Science
// Vessels, each on its gate and stock boundary. Training ignores the construction latch.
#include <vector>

#include "ProductionWorld.h"
#include "build/Production.h"
#include "squads/HomeGuard.h"

using namespace BWAPI;
using host::OrderKind;
using Slot = TerranUnitSlot;

// ---- Steps 3 to 9: SCVs and army units ----

struct TrainingCase {
  // Row label that CaseName turns into the test name and PrintTo shows in failure messages.
  const char* name;
  UnitType unit;
  Slot unitSlot;
  UnitType producer;
  // The building whose owned count must not be 0 (the producer itself, or what the unit needs).
  Slot gateSlot;
  // Written to the manager's owned count for gateSlot; rows use 1 to open the gate and 0 or -1 to
  // probe it.
  int gateCount;
  UnitType alsoBuilt;  // a building the host requires besides the producer, or None
  UnitType addon;      // an add-on on the producer, or None
  int minerals;
  int gas;
  // Whether exactly one training order for unit, from the producer, is expected; false expects
  // none.
  bool trains;
};

// Gives each row a fresh ProductionWorld, so counts, stock and orders never leak between rows.
class TrainingStep : public ProductionWorld, public ::testing::WithParamInterface<TrainingCase> {};

// Training ignores the latch; the boundaries are those of each step ("at least" for most, "more than"
// for SCVs and Marines).
TEST_P(TrainingStep, TrainsWhenAllowed) {
  const TrainingCase& c = GetParam();
  // The producer goes at kParentSite, clear of the build sites, and is the unit the single order
  // must come from.
  host::HostUnit* producer = add(c.producer, kParentSite);
  // Only a Command Center is linked as the manager's home Command Center; the SCV rows then expect
  // the order from that unit.
  if (c.producer == UnitTypes::Terran_Command_Center) manager->homeCommandCenter = producer;
  if (c.addon != UnitTypes::None) addAddon(producer, c.addon);
  if (c.alsoBuilt != UnitTypes::None) add(c.alsoBuilt, kThirdSite);
  // The gate reads the manager's owned count, not the world: MarineWithoutBarracksCounted has a
  // Barracks standing yet a count of 0, and trains nothing.
  setOwned(c.gateSlot, c.gateCount);
  setWanted(c.unitSlot, 1);
  setStock(c.minerals, c.gas);
  // Supply 0 of 400 keeps supply from ever blocking, so stock and gate alone decide.
  s.setSupply(0, 400);
  // Raising the construction latch shows training goes ahead while a construction is pending.
  manager->constructionPending = 1;
  produce(*manager);
  // Filters the log to Train orders for this row's unit type.
  const std::vector<host::OrderRecord> orders = trainOrders(c.unit);
  if (!c.trains) {
    EXPECT_TRUE(orders.empty());
    return;
  }
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].unitId, producer->getID());
  // With only this one unit wanted, any second order of any kind fails the row.
  EXPECT_EQ(s.orders().size(), 1u) << "nothing else is wanted";
}

// Short alias for the rows' empty alsoBuilt and addon columns.
constexpr UnitType kNone = UnitTypes::None;
// Each boundary is shown by a passing row and a row one short: SCVs and Marines fail at 100
// minerals and train at 101, while Medics train at 50/25, Goliaths at 100/50, Tanks at 150/100 and
// Vultures at 75, each failing one mineral or one gas below.
INSTANTIATE_TEST_SUITE_P(
    Gate, TrainingStep,
    ::testing::Values(
        TrainingCase{"ScvAtHundredMinerals", UnitTypes::Terran_SCV, Slot::SCV, UnitTypes::Terran_Command_Center,
                     Slot::CommandCenter, 1, kNone, kNone, 100, 0, false},
        TrainingCase{"ScvAtHundredOneMinerals", UnitTypes::Terran_SCV, Slot::SCV,
                     UnitTypes::Terran_Command_Center, Slot::CommandCenter, 1, kNone, kNone, 101, 0, true},
        TrainingCase{"MarineAtHundredMinerals", UnitTypes::Terran_Marine, Slot::Marine, UnitTypes::Terran_Barracks,
                     Slot::Barracks, 1, kNone, kNone, 100, 0, false},
        TrainingCase{"MarineAtHundredOneMinerals", UnitTypes::Terran_Marine, Slot::Marine,
                     UnitTypes::Terran_Barracks, Slot::Barracks, 1, kNone, kNone, 101, 0, true},
        TrainingCase{"MarineWithoutBarracksCounted", UnitTypes::Terran_Marine, Slot::Marine,
                     UnitTypes::Terran_Barracks, Slot::Barracks, 0, kNone, kNone, 500, 0, false},
        // "Not 0" rather than "more than 0": a count driven below zero still lets Marines train.
        TrainingCase{"MarineWithBarracksCountBelowZero", UnitTypes::Terran_Marine, Slot::Marine,
                     UnitTypes::Terran_Barracks, Slot::Barracks, -1, kNone, kNone, 500, 0, true},
        TrainingCase{"MedicAtFiftyAndTwentyFive", UnitTypes::Terran_Medic, Slot::Medic, UnitTypes::Terran_Barracks,
                     Slot::Barracks, 1, UnitTypes::Terran_Academy, kNone, 50, 25, true},
        TrainingCase{"MedicShortOfMinerals", UnitTypes::Terran_Medic, Slot::Medic, UnitTypes::Terran_Barracks,
                     Slot::Barracks, 1, UnitTypes::Terran_Academy, kNone, 49, 25, false},
        TrainingCase{"MedicShortOfGas", UnitTypes::Terran_Medic, Slot::Medic, UnitTypes::Terran_Barracks,
                     Slot::Barracks, 1, UnitTypes::Terran_Academy, kNone, 50, 24, false},
        TrainingCase{"GoliathAtHundredAndFifty", UnitTypes::Terran_Goliath, Slot::Goliath,
                     UnitTypes::Terran_Factory, Slot::Armory, 1, UnitTypes::Terran_Armory, kNone, 100, 50, true},
        TrainingCase{"GoliathWithoutArmoryCounted", UnitTypes::Terran_Goliath, Slot::Goliath,
                     UnitTypes::Terran_Factory, Slot::Armory, 0, UnitTypes::Terran_Armory, kNone, 500, 500, false},
        TrainingCase{"GoliathShortOfGas", UnitTypes::Terran_Goliath, Slot::Goliath, UnitTypes::Terran_Factory,
                     Slot::Armory, 1, UnitTypes::Terran_Armory, kNone, 100, 49, false},
        TrainingCase{"TankAtHundredFiftyAndHundred", UnitTypes::Terran_Siege_Tank_Tank_Mode,
                     Slot::SiegeTankTankMode, UnitTypes::Terran_Factory, Slot::MachineShop, 1, kNone,
                     UnitTypes::Terran_Machine_Shop, 150, 100, true},
        TrainingCase{"TankShortOfMinerals", UnitTypes::Terran_Siege_Tank_Tank_Mode, Slot::SiegeTankTankMode,
                     UnitTypes::Terran_Factory, Slot::MachineShop, 1, kNone, UnitTypes::Terran_Machine_Shop, 149,
                     100, false},
        TrainingCase{"VultureAtSeventyFive", UnitTypes::Terran_Vulture, Slot::Vulture, UnitTypes::Terran_Factory,
                     Slot::MachineShop, 1, kNone, UnitTypes::Terran_Machine_Shop, 75, 0, true},
        TrainingCase{"VultureShortOfMinerals", UnitTypes::Terran_Vulture, Slot::Vulture, UnitTypes::Terran_Factory,
                     Slot::MachineShop, 1, kNone, UnitTypes::Terran_Machine_Shop, 74, 0, false},
        TrainingCase{"VultureWithoutMachineShopCounted", UnitTypes::Terran_Vulture, Slot::Vulture,
                     UnitTypes::Terran_Factory, Slot::MachineShop, 0, kNone, UnitTypes::Terran_Machine_Shop, 500,
                     0, false}),
    CaseName());

// With 1000 of each and supply free, only the counts can stop training: 4 SCVs owned of 4 wanted,
// and 5 Marines owned of 4 wanted, give no order.
TEST_F(ProductionWorld, TrainingStopsWhenEnoughAreOwned) {
  manager->homeCommandCenter = add(UnitTypes::Terran_Command_Center, kParentSite);
  add(UnitTypes::Terran_Barracks, kSecondSite);
  setOwned(Slot::Barracks, 1);
  setOwned(Slot::SCV, 4);
  setWanted(Slot::SCV, 4);
  setOwned(Slot::Marine, 5);
  setWanted(Slot::Marine, 4);
  setStock(1000, 1000);
  s.setSupply(0, 400);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
}

// Ghosts follow the home guard's wish alone: no guard, or a guard that wants none, trains none.
TEST_F(ProductionWorld, NoGhostsWithoutTheGuardsWish) {
  add(UnitTypes::Terran_Barracks, kParentSite);
  add(UnitTypes::Terran_Academy, kThirdSite);
  setOwned(Slot::Barracks, 1);
  // Five Ghosts are wanted in the slot, yet the guard's answer overrides it.
  setWanted(Slot::Ghost, 5);
  setStock(1000, 1000);
  s.setSupply(0, 400);
  ASSERT_FALSE(manager->homeGuard->wantsGhosts()) << "no Ghosts are wanted against Zerg";
  produce(*manager);
  // Second pass with no guard at all; the log is not cleared between passes, so the final check
  // covers both.
  manager->homeGuard.reset();
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
}

// The Ghost slot's wanted count stays at its starting 0; the guard's wish alone asks for Ghosts.
TEST_F(ProductionWorldVsProtoss, GhostsTrainOnTheGuardsWishEvenWhenNoneIsWanted) {
  host::HostUnit* barracks = add(UnitTypes::Terran_Barracks, kParentSite);
  add(UnitTypes::Terran_Academy, kThirdSite);
  ASSERT_TRUE(manager->homeGuard->wantsGhosts()) << "the guard wants Ghosts against Protoss";
  setOwned(Slot::Barracks, 1);
  s.setSupply(0, 400);
  struct Row {
    int minerals;
    int gas;
    bool trains;
  };
  // The rows bracket the Ghost's 25 minerals and 75 gas: one short of either trains nothing.
  for (const Row& row : {Row{24, 75, false}, Row{25, 74, false}, Row{25, 75, true}}) {
    // Each row starts from an empty log so only its own pass is counted.
    s.clearLog();
    setStock(row.minerals, row.gas);
    produce(*manager);
    const std::vector<host::OrderRecord> orders = trainOrders(UnitTypes::Terran_Ghost);
    EXPECT_EQ(orders.size(), row.trains ? 1u : 0u) << row.minerals << " minerals, " << row.gas << " gas";
    // The size check above is non-fatal, so index only when an order exists.
    if (row.trains && !orders.empty()) {
      EXPECT_EQ(orders[0].unitId, barracks->getID());
    }
  }
}

// ---- Step 24: Science Vessels ----

struct VesselCase {
  const char* name;
  int ownedStarports;
  int minerals;
  int gas;
  // How many Wraiths are placed in the Starport's training queue before the pass.
  int queued;
  bool trains;
};

class VesselStep : public ProductionWorld, public ::testing::WithParamInterface<VesselCase> {};

TEST_P(VesselStep, TrainsAtAnIdleStarport) {
  const VesselCase& c = GetParam();
  // The add-on and the Science Facility give the host's consent, so only the row's columns decide.
  host::HostUnit* starport = add(UnitTypes::Terran_Starport, kParentSite);
  addAddon(starport, UnitTypes::Terran_Control_Tower);
  add(UnitTypes::Terran_Science_Facility, kThirdSite);
  // Units are pushed straight into the queue; one is enough to make the Starport busy.
  for (int i = 0; i < c.queued; ++i) starport->trainingQueue().push_back(UnitTypes::Terran_Wraith);
  setOwned(Slot::Starport, c.ownedStarports);
  setWanted(Slot::ScienceVessel, 1);
  setStock(c.minerals, c.gas);
  s.setSupply(0, 400);
  produce(*manager);
  const std::vector<host::OrderRecord> orders = trainOrders(UnitTypes::Terran_Science_Vessel);
  EXPECT_EQ(orders.size(), c.trains ? 1u : 0u);
  if (c.trains && !orders.empty()) {
    EXPECT_EQ(orders[0].unitId, starport->getID());
  }
}

// A Vessel needs at least 100 minerals and 225 gas, an empty Starport queue and a Starport
// counted; each failing row breaks exactly one of these.
INSTANTIATE_TEST_SUITE_P(Gate, VesselStep,
                         ::testing::Values(VesselCase{"HundredAndTwoTwentyFive", 1, 100, 225, 0, true},
                                           VesselCase{"ShortOfMinerals", 1, 99, 225, 0, false},
                                           VesselCase{"ShortOfGas", 1, 100, 224, 0, false},
                                           VesselCase{"StarportQueueNotEmpty", 1, 500, 500, 1, false},
                                           VesselCase{"NoStarportCounted", 0, 500, 500, 0, false}),
                         CaseName());

// A Starport that cannot make a Science Vessel yet (no Science Facility) trains nothing.
TEST_F(ProductionWorld, VesselNeedsTheHostsConsent) {
  // Same set-up as the passing VesselStep row, with ample stock, but no Science Facility is added.
  host::HostUnit* starport = add(UnitTypes::Terran_Starport, kParentSite);
  addAddon(starport, UnitTypes::Terran_Control_Tower);
  setOwned(Slot::Starport, 1);
  setWanted(Slot::ScienceVessel, 1);
  setStock(1000, 1000);
  s.setSupply(0, 400);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());
}
