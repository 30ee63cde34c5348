// Formation keeping: leashes by kind and leader, the 12-frame cycle, and the Medics' healing and
// Restoration from the scratch lists.
#include "AttackSquadScenario.h"

namespace squad_test {
namespace {

using K = OrderKind;

// The leader stands at (500, 500) and `member` places units east of it on the same y. The distance
// to the leader is therefore exactly the x offset, which is what the leash rows rely on.
class AttackSquadFormation : public AttackSquadScenario {
 protected:
  static constexpr Position kLeaderAt{500, 500};
  // A member standing the distance east of the leader, filed in its kind's list.
  host::HostUnit* member(BWAPI::UnitType type, int distance) {
    host::HostUnit* unit = own(type, {kLeaderAt.x + distance, kLeaderAt.y});
    // Units added this way go into the squad's per-kind lists, which is where `keepFormation`
    // reads them and where the test later reaches `squad.goliaths`.
    squad.addSquadUnit(unit);  // no target region: filed without an order
    return unit;
  }
  // Sets the frame before running `keepFormation` once. The frame decides which kinds act, so a
  // wrong frame gives no orders at all.
  void keepAt(int frame) {
    s.setFrame(frame);
    squad.keepFormation();
  }
  AttackSquad squad;
};

// One leash scenario: the leader's kind, the member's kind and distance, whether the member is
// moving, and the frame to run on.
struct LeashCase {
  const char* name;
  BWAPI::UnitType leaderType;
  BWAPI::UnitType memberType;
  int distance;
  bool moving;
  int frame;
  // The member's expected orders, compared in order, so a Hold issued before an Unsiege is
  // distinct from the reverse.
  std::vector<K> orders;
};
// Lets gtest print a row by its name instead of as raw bytes.
void PrintTo(const LeashCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadLeash : public AttackSquadFormation, public ::testing::WithParamInterface<LeashCase> {};

TEST_P(AttackSquadLeash, StrayMembersWalkToTheLeaderTheOthersHalt) {
  const LeashCase& c = GetParam();
  squad.leader = own(c.leaderType, kLeaderAt);
  host::HostUnit* unit = member(c.memberType, c.distance);
  // Moving matters for the Goliath, Vessel and Medic rows: the same distance gives Hold, Stop or
  // nothing depending on it.
  unit->setMoving(c.moving);

  keepAt(c.frame);

  // Compares the full list of order kinds. An extra order fails as well as a missing one.
  EXPECT_EQ(kindsOf(unit), c.orders);
  for (const host::OrderRecord& order : s.ordersOf(unit))
    if (order.kind == K::RightClickPosition) {
      // Every walk order is aimed at the leader's position.
      EXPECT_EQ(order.position, kLeaderAt);
    }
  // The leader never gets an order from the formation pass.
  EXPECT_TRUE(s.ordersOf(squad.leader).empty());
}

const BWAPI::UnitType kMarine = Types::Terran_Marine;
const BWAPI::UnitType kTank = Types::Terran_Siege_Tank_Tank_Mode;
const BWAPI::UnitType kSieged = Types::Terran_Siege_Tank_Siege_Mode;

// "Beyond" means strictly past the leash: a Marine at 80 holds and at 100 walks, a Vessel at 200
// does not walk and at 201 does, and a Goliath walks at 141 behind a Marine leader. A Tank leader
// changes the leash to 140 for Marines and 110 for Goliaths. Each kind acts only on its own
// frames: Marines act at 0 and 24 but not at 1, and Medics act at 0 and 6 but not at 3. A sieged
// member unsieges, and holds first when it is within reach.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AttackSquadLeash,
    ::testing::Values(
        LeashCase{"MarineBeyond80", kMarine, kMarine, 100, false, 0, {K::RightClickPosition}},
        LeashCase{"MarineAt80Holds", kMarine, kMarine, 80, false, 24, {K::HoldPosition}},
        LeashCase{"MarineWithin140BehindATank", kTank, kMarine, 100, false, 0, {K::HoldPosition}},
        LeashCase{"MarineBeyond140BehindATank", kTank, kMarine, 150, false, 0, {K::RightClickPosition}},
        LeashCase{"MarineOffItsPhase", kMarine, kMarine, 100, false, 1, {}},
        LeashCase{"SiegedTankFarUnsiegesAndWalks", kMarine, kSieged, 200, false, 3, {K::Unsiege, K::RightClickPosition}},
        LeashCase{"SiegedTankNearHoldsAndUnsieges", kMarine, kSieged, 100, false, 3, {K::HoldPosition, K::Unsiege}},
        LeashCase{"SiegedLeaderStillUsesTheNormalLeash", kSieged, kTank, 100, false, 3, {K::HoldPosition}},
        LeashCase{"TankBeyond80BehindATank", kTank, kTank, 100, false, 15, {K::RightClickPosition}},
        LeashCase{"TankWithin160Holds", kMarine, kTank, 160, false, 3, {K::HoldPosition}},
        LeashCase{"GoliathBeyond140", kMarine, Types::Terran_Goliath, 141, false, 6, {K::RightClickPosition}},
        LeashCase{"GoliathMovingWithinHolds", kMarine, Types::Terran_Goliath, 100, true, 6, {K::HoldPosition}},
        LeashCase{"GoliathStillWithin", kMarine, Types::Terran_Goliath, 100, false, 6, {}},
        LeashCase{"GoliathBeyond110BehindATank", kTank, Types::Terran_Goliath, 111, false, 6, {K::RightClickPosition}},
        LeashCase{"VesselAt200MovingStops", kTank, Types::Terran_Science_Vessel, 200, true, 9, {K::Stop}},
        LeashCase{"VesselAt200Still", kMarine, Types::Terran_Science_Vessel, 200, false, 9, {}},
        LeashCase{"VesselBeyond200", kMarine, Types::Terran_Science_Vessel, 201, false, 9, {K::RightClickPosition}},
        LeashCase{"MedicBeyond110", kMarine, Types::Terran_Medic, 111, false, 0, {K::RightClickPosition}},
        LeashCase{"MedicWithin160BehindATankStops", kTank, Types::Terran_Medic, 150, true, 6, {K::Stop}},
        LeashCase{"MedicOffItsPhases", kMarine, Types::Terran_Medic, 300, false, 3, {}},
        LeashCase{"FirebatBeyond80", kMarine, Types::Terran_Firebat, 81, false, 11, {K::RightClickPosition}},
        LeashCase{"FirebatWithinStops", kMarine, Types::Terran_Firebat, 50, false, 11, {K::Stop}},
        LeashCase{"FirebatWithin140BehindATankStops", kTank, Types::Terran_Firebat, 140, false, 11, {K::Stop}}),
    [](const ::testing::TestParamInfo<LeashCase>& row) { return std::string(row.param.name); });

// The leader is also filed in its kind's list, yet it gets no order.
TEST_F(AttackSquadFormation, TheLeaderItselfIsNeverHaltedAndAnAboardLeaderLeavesTheTanksAlone) {
  host::HostUnit* marineLeader = member(Types::Terran_Marine, 0);
  squad.leader = marineLeader;
  keepAt(0);
  EXPECT_TRUE(s.orders().empty());

  // With the sieged tankLeader as leader, the near sieged tank holds and unsieges, and the far
  // tank-mode tank walks to the leader.
  host::HostUnit* tankLeader = member(Types::Terran_Siege_Tank_Siege_Mode, 0);
  host::HostUnit* nearTank = member(Types::Terran_Siege_Tank_Siege_Mode, 40);
  host::HostUnit* farTank = member(Types::Terran_Siege_Tank_Tank_Mode, 300);
  squad.leader = tankLeader;
  keepAt(3);
  EXPECT_TRUE(s.ordersOf(tankLeader).empty());
  EXPECT_EQ(kindsOf(nearTank), (std::vector<K>{K::HoldPosition, K::Unsiege}));
  EXPECT_EQ(kindsOf(farTank), std::vector<K>{K::RightClickPosition});

  // Clears the earlier orders so that only the pass on frame 15 is checked.
  s.clearLog();
  // Once the leader is aboard a Dropship, the near tank gets no order at all on frame 15.
  tankLeader->setTransport(own(Types::Terran_Dropship, kLeaderAt));
  keepAt(15);
  EXPECT_TRUE(s.ordersOf(nearTank).empty());
}

// Without a leader, or with a dead one, the pass issues nothing.
TEST_F(AttackSquadFormation, NoLivingLeaderNoOrdersAndTheDeadAreNeverSent) {
  host::HostUnit* marine = member(Types::Terran_Marine, 300);
  keepAt(0);
  EXPECT_TRUE(s.orders().empty());

  squad.leader = own(Types::Terran_Marine, kLeaderAt);
  s.world().killUnit(static_cast<host::HostUnit*>(squad.leader));
  keepAt(0);
  EXPECT_TRUE(s.orders().empty());

  squad.leader = own(Types::Terran_Marine, kLeaderAt);
  s.world().killUnit(marine);
  // The Goliath is locked down and then killed, so even a disabled, dead member gets no
  // Restoration.
  member(Types::Terran_Goliath, 0)->effects().lockdown = 100;
  s.world().killUnit(static_cast<host::HostUnit*>(squad.goliaths.back()));
  host::HostUnit* deadVessel = member(Types::Terran_Science_Vessel, 900);
  s.world().killUnit(deadVessel);
  // Running all twelve frames covers the phase of every kind, so no dead member or dead leader
  // slips through on its own frame.
  for (int frame = 0; frame < 12; ++frame) keepAt(frame);
  EXPECT_TRUE(s.orders().empty());
}

// On frame 12, Marines and Medics both act.
TEST_F(AttackSquadFormation, MedicsHealTheWoundedMarinesInListOrderOnePerMedic) {
  host::HostUnit* leader = member(Types::Terran_Marine, 0);
  squad.leader = leader;
  host::HostUnit* healthy = member(Types::Terran_Marine, 10);
  host::HostUnit* healing = member(Types::Terran_Marine, 20);
  // Already healed this frame, so the Medics skip this Marine.
  healing->effects().healedThisFrame = 1;
  host::HostUnit* second = member(Types::Terran_Marine, 30);
  host::HostUnit* third = member(Types::Terran_Marine, 40);
  // Four Marines are wounded, including the leader, at 20 hit points each.
  for (host::HostUnit* wounded : {leader, healing, second, third}) wounded->setHitPoints(20);
  host::HostUnit* medicA = member(Types::Terran_Medic, 50);
  host::HostUnit* medicB = member(Types::Terran_Medic, 60);
  // medicB is moving, so it is stopped before being sent to heal.
  medicB->setMoving(true);

  keepAt(12);

  auto healsOnly = [this](host::HostUnit* medic, host::HostUnit* patient) {
    const auto orders = s.ordersOf(medic);
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders.back().kind, K::RightClickUnit);
    EXPECT_EQ(orders.back().targetId, patient->getID());
  };
  healsOnly(medicA, leader);  // the leader is healed like any Marine
  // Wounded Marines go to Medics in list order, one each: medicA takes the leader, the
  // already-healed Marine is skipped, and medicB takes `second`. `third` is left without a Medic.
  healsOnly(medicB, second);
  EXPECT_EQ(kindsOf(medicA), std::vector<K>{K::RightClickUnit});
  EXPECT_EQ(kindsOf(medicB), (std::vector<K>{K::Stop, K::RightClickUnit}));
  // All of these Marines stand within the 80-pixel leash, so each holds, wounded or not.
  for (host::HostUnit* marine : {healthy, healing, second, third}) EXPECT_EQ(kindsOf(marine), std::vector<K>{K::HoldPosition});
  EXPECT_TRUE(s.ordersOf(leader).empty());
}

// Members that died since the squad's last purge keep their places in the walk: a dead Marine goes
// on the wounded list (it has no hit points left) and a dead Medic takes its patient off it, so the
// living Medics after it are served as if both were alive. The dead get no order.
struct DeadEntryCase {
  const char* name;
  // If set, the dead Marine is added first, ahead of the two wounded ones.
  bool deadMarineFirst;  // a dead Marine ahead of the wounded one in the Marine list
  bool deadMedicFirst;   // a dead Medic ahead of the living one in the Medic list
  // 0 means the living Medic gets no order.
  int patient;           // which wounded Marine the living Medic heals: 0 none, 1 or 2
};
void PrintTo(const DeadEntryCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadDeadEntries : public AttackSquadFormation, public ::testing::WithParamInterface<DeadEntryCase> {};

TEST_P(AttackSquadDeadEntries, KeepTheirPlaceInTheHealing) {
  const DeadEntryCase& c = GetParam();
  squad.leader = own(Types::Terran_Marine, kLeaderAt);
  host::HostUnit* deadMarine = c.deadMarineFirst ? member(Types::Terran_Marine, 10) : nullptr;
  host::HostUnit* first = member(Types::Terran_Marine, 20);
  host::HostUnit* second = member(Types::Terran_Marine, 30);
  for (host::HostUnit* wounded : {first, second}) wounded->setHitPoints(20);
  host::HostUnit* deadMedic = c.deadMedicFirst ? member(Types::Terran_Medic, 40) : nullptr;
  host::HostUnit* medic = member(Types::Terran_Medic, 50);
  for (host::HostUnit* dead : {deadMarine, deadMedic})
    if (dead != nullptr) s.world().killUnit(dead);

  keepAt(0);

  const std::vector<host::OrderRecord> orders = s.ordersOf(medic);
  if (c.patient == 0) {
    EXPECT_TRUE(orders.empty());
  } else {
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].kind, K::RightClickUnit);
    // The living Medic must heal the expected Marine with one right-click.
    EXPECT_EQ(orders[0].targetId, (c.patient == 1 ? first : second)->getID());
  }
  for (host::HostUnit* dead : {deadMarine, deadMedic}) {
    if (dead != nullptr) {
      EXPECT_TRUE(s.ordersOf(dead).empty());
    }
  }
}

// NoneDead: the Medic heals the first Marine. A dead Marine ahead takes the only Medic, which gets
// no order. A dead Medic ahead takes the first patient, so the living one heals the second. With
// both dead, the dead pair cancel out and the first Marine is healed.
INSTANTIATE_TEST_SUITE_P(Formation, AttackSquadDeadEntries,
                         ::testing::Values(DeadEntryCase{"NoneDead", false, false, 1},
                                           DeadEntryCase{"DeadMarineTakesTheMedic", true, false, 0},
                                           DeadEntryCase{"DeadMedicTakesTheFirstPatient", false, true, 2},
                                           DeadEntryCase{"BothDead", true, true, 1}),
                         [](const ::testing::TestParamInfo<DeadEntryCase>& row) { return std::string(row.param.name); });

// On frame 6 a Medic casts only above 50 energy: 50 does not and 51 does.
TEST_F(AttackSquadFormation, MedicsWithMoreThanFiftyEnergyRestoreDisabledGoliaths) {
  squad.leader = own(Types::Terran_Marine, kLeaderAt);
  host::HostUnit* strayLocked = member(Types::Terran_Goliath, 300);
  strayLocked->effects().lockdown = 100;
  host::HostUnit* ensnared = member(Types::Terran_Goliath, 50);
  ensnared->effects().ensnare = 100;
  host::HostUnit* tired = member(Types::Terran_Medic, 30);
  tired->setEnergy(50);
  host::HostUnit* fresh = member(Types::Terran_Medic, 30);
  fresh->setEnergy(51);

  keepAt(6);

  // The stray locked-down Goliath at 300 still walks toward the leader while being restored.
  EXPECT_EQ(kindsOf(strayLocked), std::vector<K>{K::RightClickPosition});
  EXPECT_TRUE(s.ordersOf(ensnared).empty());
  // The tired Medic gets no order. At 30 pixels and not moving, it needs no leash order either.
  EXPECT_TRUE(s.ordersOf(tired).empty());
  const auto orders = s.ordersOf(fresh);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].kind, K::UseTechOnUnit);
  EXPECT_EQ(orders[0].tech, BWAPI::TechTypes::Restoration);
  // The fresh Medic's single order is Restoration on the stray Goliath. The ensnared Goliath gets
  // no order.
  EXPECT_EQ(orders[0].targetId, strayLocked->getID());
}

}  // namespace
}  // namespace squad_test
