// The squad's membership: the reinforcement queue, filing by kind, the membership and readiness
// tests, the leader choice and the remembered enemy building tiles.
#include <algorithm>

#include "AttackSquadScenario.h"

namespace squad_test {
namespace {

// Fixture that gives each test a fresh, empty squad on top of the shared scenario; the tests below
// fill its lists by hand or through its own filing methods.
class AttackSquadMembers : public AttackSquadScenario {
 protected:
  // Five living Marines at x = 100, 120, 140, 160, 180 on y = 100, after which the third (index 2)
  // is killed; tests use it to show that a dead unit can sit in the reinforcement queue but is
  // dropped when the queue is filed.
  std::vector<host::HostUnit*> fiveMarinesOneDead() {
    std::vector<host::HostUnit*> units;
    for (int i = 0; i < 5; ++i) units.push_back(own(Types::Terran_Marine, {100 + 20 * i, 100}));
    s.world().killUnit(units[2]);
    return units;
  }
  AttackSquad squad;
};

// ---- the reinforcement queue ----

TEST_F(AttackSquadMembers, BeforeTheAnalysisFourWaitWithoutOrdersAndTheFifthReleasesThemUnordered) {
  // Without analyseMap there is no target or staging region, so the queue is filled and emptied
  // without any order being logged.
  const auto units = fiveMarinesOneDead();
  for (int i = 0; i < 4; ++i) squad.addReinforcement(units[i]);
  EXPECT_EQ(squad.reinforcements.size(), 4u);
  EXPECT_TRUE(squad.marines.empty());

  // The fifth unit releases the queue: all five are filed at once, and the dead third Marine is
  // left out, so the Marine list keeps queue order 0, 1, 3, 4.
  squad.addReinforcement(units[4]);

  EXPECT_TRUE(squad.reinforcements.empty());
  EXPECT_EQ(squad.marines, (UnitList{units[0], units[1], units[3], units[4]}));
  EXPECT_TRUE(s.orders().empty());
}

// holdRegions(far, middle) makes far the target and middle the staging region, so each newcomer
// waits in the staging region until the fifth arrives.
TEST_F(AttackSquadMembers, AwayFromHomeNewcomersGatherAtTheStagingCentreThenGoOnToTheTarget) {
  analyseMap();
  holdRegions(far, middle);
  const auto units = fiveMarinesOneDead();
  for (int i = 0; i < 4; ++i) squad.addReinforcement(units[i]);
  for (int i = 0; i < 4; ++i) {
    if (i == 2) {
      EXPECT_TRUE(s.ordersOf(units[i]).empty()) << "the dead one waits without an order";
    } else {
      EXPECT_TRUE(onlySentTo(units[i], kMiddleCentre)) << i;
    }
  }
  // Clearing the log lets the checks after the release see only the orders that the fifth arrival
  // triggers.
  s.clearLog();

  squad.addReinforcement(units[4]);

  EXPECT_TRUE(squad.reinforcements.empty());
  EXPECT_EQ(squad.marines, (UnitList{units[0], units[1], units[3], units[4]}));
  // Each living Marine now has exactly one order, to the far centre; the dead one still has none.
  for (int i : {0, 1, 3, 4}) EXPECT_TRUE(onlySentTo(units[i], kFarCentre)) << i;
  EXPECT_TRUE(s.ordersOf(units[2]).empty());
}

// With home as the staging region, a single newcomer is filed and sent to the target at once,
// without waiting for four more.
TEST_F(AttackSquadMembers, WhileStagingAtHomeEveryNewcomerJoinsAtOnce) {
  analyseMap();
  holdRegions(middle, home);
  host::HostUnit* medic = own(Types::Terran_Medic, {100, 100});

  squad.addReinforcement(medic);

  EXPECT_TRUE(squad.reinforcements.empty());
  EXPECT_EQ(squad.medics, UnitList{medic});
  EXPECT_TRUE(onlySentTo(medic, kMiddleCentre));
}

// ---- filing by kind ----

struct FilingCase {
  const char* name;
  BWAPI::UnitType type;
  // Pointer to the squad list that should receive the unit; the Ghost row uses null, and since
  // null matches none of the six lists, every list must stay empty for it.
  UnitList AttackSquad::*list;  // null: filed nowhere
};
// Lets GoogleTest show a row by its name in failure messages instead of dumping its bytes.
void PrintTo(const FilingCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadFiling : public AttackSquadMembers, public ::testing::WithParamInterface<FilingCase> {};

TEST_P(AttackSquadFiling, FilesByTypeAndSendsToTheTarget) {
  analyseMap();
  holdRegions(middle, home);
  host::HostUnit* unit = own(GetParam().type, {200, 200});

  squad.addSquadUnit(unit);

  // Exactly one of the six lists, the row's own, must hold one unit and the rest none.
  for (UnitList AttackSquad::*list : {&AttackSquad::marines, &AttackSquad::medics, &AttackSquad::firebats,
                                      &AttackSquad::tanks, &AttackSquad::goliaths, &AttackSquad::scienceVessels})
    EXPECT_EQ((squad.*list).size(), list == GetParam().list ? 1u : 0u);
  // Even a Ghost that is filed nowhere is still sent to the middle centre.
  EXPECT_TRUE(onlySentTo(unit, kMiddleCentre));
}

// The lambda turns each row's name into the test's suffix, for example
// Kinds/AttackSquadFiling.FilesByTypeAndSendsToTheTarget/Marine.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AttackSquadFiling,
    ::testing::Values(FilingCase{"TankMode", Types::Terran_Siege_Tank_Tank_Mode, &AttackSquad::tanks},
                      FilingCase{"SiegeMode", Types::Terran_Siege_Tank_Siege_Mode, &AttackSquad::tanks},
                      FilingCase{"Marine", Types::Terran_Marine, &AttackSquad::marines},
                      FilingCase{"Medic", Types::Terran_Medic, &AttackSquad::medics},
                      FilingCase{"Firebat", Types::Terran_Firebat, &AttackSquad::firebats},
                      FilingCase{"Goliath", Types::Terran_Goliath, &AttackSquad::goliaths},
                      FilingCase{"ScienceVessel", Types::Terran_Science_Vessel, &AttackSquad::scienceVessels},
                      FilingCase{"GhostNowhere", Types::Terran_Ghost, nullptr}),
    [](const ::testing::TestParamInfo<FilingCase>& row) { return std::string(row.param.name); });

// ---- membership and readiness ----

TEST_F(AttackSquadMembers, ContainsOnlyItsInfantryDeadOrAlive) {
  host::HostUnit* deadMarine = dead(Types::Terran_Marine, {100, 100});
  host::HostUnit* medic = own(Types::Terran_Medic, {120, 100});
  host::HostUnit* firebat = own(Types::Terran_Firebat, {140, 100});
  host::HostUnit* tank = own(Types::Terran_Siege_Tank_Tank_Mode, {160, 100});
  host::HostUnit* goliath = own(Types::Terran_Goliath, {200, 100});
  host::HostUnit* vessel = own(Types::Terran_Science_Vessel, {240, 100});
  host::HostUnit* stranger = own(Types::Terran_Marine, {280, 100});
  squad.marines = {deadMarine};
  squad.medics = {medic};
  squad.firebats = {firebat};
  squad.tanks = {tank};
  squad.goliaths = {goliath};
  squad.scienceVessels = {vessel};

  // A dead Marine still in its list is found, so membership does not check whether a unit is
  // alive.
  EXPECT_TRUE(squad.containsUnit(deadMarine));
  EXPECT_TRUE(squad.containsUnit(medic));
  EXPECT_TRUE(squad.containsUnit(firebat));
  // Tanks, Goliaths and Vessels are not found even though they are listed, so only the Marine,
  // Medic and Firebat lists are searched.
  EXPECT_FALSE(squad.containsUnit(tank));
  EXPECT_FALSE(squad.containsUnit(goliath));
  EXPECT_FALSE(squad.containsUnit(vessel));
  EXPECT_FALSE(squad.containsUnit(stranger));
  // A Medic listed among the Marines is not searched for there.
  squad.marines.push_back(medic);
  squad.medics.clear();
  EXPECT_FALSE(squad.containsUnit(medic));
}

struct ReadyCase {
  const char* name;
  // Number of entries of each kind put into the squad; half of them are dead, and every entry
  // still counts.
  int goliaths, tanks, vessels, medics, marines;
  bool leaderAlive;
  bool ready;
};
void PrintTo(const ReadyCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadReadiness : public AttackSquadMembers, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(AttackSquadReadiness, NeedsALeaderAndEnoughOfEachKind) {
  const ReadyCase& c = GetParam();
  // Entries alternate, starting with a living one, so a count of 3 gives two living units and one
  // dead; the counts are still met because dead entries are not purged before the check.
  auto fill = [this](UnitList& list, BWAPI::UnitType type, int count) {
    // Dead entries count until a purge; half of them are dead here.
    for (int i = 0; i < count; ++i) list.push_back(i % 2 == 0 ? own(type, {200, 200}) : dead(type, {200, 200}));
  };
  fill(squad.goliaths, Types::Terran_Goliath, c.goliaths);
  fill(squad.tanks, Types::Terran_Siege_Tank_Tank_Mode, c.tanks);
  fill(squad.scienceVessels, Types::Terran_Science_Vessel, c.vessels);
  fill(squad.medics, Types::Terran_Medic, c.medics);
  fill(squad.marines, Types::Terran_Marine, c.marines);
  squad.leader = c.leaderAlive ? own(Types::Terran_Marine, {200, 200}) : dead(Types::Terran_Marine, {200, 200});

  EXPECT_EQ(squad.isReadyToAttack(), c.ready);
}

// AllMet needs 3 Goliaths, 4 tanks, 1 Vessel, 5 Medics, 10 Marines and a living leader; each other
// row changes one of these and fails, and one Vessel passes while neither zero nor two does.
INSTANTIATE_TEST_SUITE_P(Counts, AttackSquadReadiness,
                         ::testing::Values(ReadyCase{"AllMet", 3, 4, 1, 5, 10, true, true},
                                           ReadyCase{"DeadLeader", 3, 4, 1, 5, 10, false, false},
                                           ReadyCase{"TwoGoliaths", 2, 4, 1, 5, 10, true, false},
                                           ReadyCase{"ThreeTanks", 3, 3, 1, 5, 10, true, false},
                                           ReadyCase{"NoVessel", 3, 4, 0, 5, 10, true, false},
                                           ReadyCase{"TwoVessels", 3, 4, 2, 5, 10, true, false},
                                           ReadyCase{"FourMedics", 3, 4, 1, 4, 10, true, false},
                                           ReadyCase{"NineMarines", 3, 4, 1, 5, 9, true, false}),
                         [](const ::testing::TestParamInfo<ReadyCase>& row) { return std::string(row.param.name); });

TEST_F(AttackSquadMembers, NotReadyWithoutALeader) {
  // Ten Marines and no leader are not ready, because the leader pointer stays null.
  for (int i = 0; i < 10; ++i) squad.marines.push_back(own(Types::Terran_Marine, {200, 200}));
  EXPECT_FALSE(squad.isReadyToAttack());
}

// ---- the leader ----

class AttackSquadLeader : public AttackSquadMembers {
 protected:
  // Every leader test starts with middle as target and home as staging region; kInMiddle lies in
  // the target and kInHome does not.
  AttackSquadLeader() {
    analyseMap();
    holdRegions(middle, home);
  }
  static constexpr Position kInMiddle{900, 300};
  static constexpr Position kInHome{300, 300};
};

// A leader walking on ahead to a new target, or drifting back from it, keeps the lead while it
// lives, even over the first of its kind standing in the target: the squad neither changes leader
// nor falls back.
struct KeptLeaderCase {
  const char* name;
  BWAPI::UnitType type;
  UnitList AttackSquad::*list;
};
void PrintTo(const KeptLeaderCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadKeptLeader : public AttackSquadLeader, public ::testing::WithParamInterface<KeptLeaderCase> {};

TEST_P(AttackSquadKeptLeader, ALivingLeaderOutsideTheTargetStays) {
  // Target far and staging middle, with the leader in middle and a unit of the same kind listed
  // before it in the far centre.
  holdRegions(far, middle);
  host::HostUnit* leader = own(GetParam().type, kInMiddle);
  host::HostUnit* inTarget = own(GetParam().type, kFarCentre);
  squad.*GetParam().list = {inTarget, leader};
  squad.leader = leader;

  // A living leader outside the target is kept: the regions are unchanged and no order is issued.
  squad.chooseLeader();

  EXPECT_EQ(squad.leader, leader);
  EXPECT_EQ(squadTargetRegion, far);
  EXPECT_EQ(squadStagingRegion, middle);
  EXPECT_TRUE(s.orders().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AttackSquadKeptLeader,
    ::testing::Values(KeptLeaderCase{"TankMode", Types::Terran_Siege_Tank_Tank_Mode, &AttackSquad::tanks},
                      KeptLeaderCase{"Marine", Types::Terran_Marine, &AttackSquad::marines}),
    [](const ::testing::TestParamInfo<KeptLeaderCase>& row) { return std::string(row.param.name); });

// The tank stands in the target and has an attack target, so it takes the lead from the Marine and
// gets a single Stop order.
TEST_F(AttackSquadLeader, TheFirstTankInTheTargetTakesOverAndStopsFighting) {
  host::HostUnit* marineLeader = own(Types::Terran_Marine, kInMiddle);
  host::HostUnit* tank = own(Types::Terran_Siege_Tank_Tank_Mode, kInMiddle);
  tank->setAttackTarget(enemyUnit(Types::Zerg_Zergling, {1000, 300}));
  squad.marines = {marineLeader};
  squad.tanks = {tank};
  squad.leader = marineLeader;

  squad.chooseLeader();

  EXPECT_EQ(squad.leader, tank);
  EXPECT_EQ(kindsOf(tank), std::vector<OrderKind>{OrderKind::Stop});
}

// A sieged leader is replaced by a tank-mode tank in the target; with no attack target the new
// leader gets no Stop.
TEST_F(AttackSquadLeader, ASiegedLeaderGivesWayToATankModeTankInTheTarget) {
  host::HostUnit* sieged = own(Types::Terran_Siege_Tank_Siege_Mode, kInMiddle);
  host::HostUnit* tank = own(Types::Terran_Siege_Tank_Tank_Mode, kInMiddle);
  squad.tanks = {tank, sieged};
  squad.leader = sieged;

  squad.chooseLeader();

  EXPECT_EQ(squad.leader, tank);
  EXPECT_TRUE(s.ordersOf(tank).empty());  // it has no target to stop
}

// The dead tank is purged from the list, and only the first living tank, which stands at home, is
// looked at; the tank inside the target is passed over and the Marine in the target leads.
TEST_F(AttackSquadLeader, OnlyTheFirstLivingTankIsExaminedThenTheFirstMarine) {
  host::HostUnit* deadTank = dead(Types::Terran_Siege_Tank_Tank_Mode, kInMiddle);
  host::HostUnit* tankOutside = own(Types::Terran_Siege_Tank_Tank_Mode, kInHome);
  host::HostUnit* tankInside = own(Types::Terran_Siege_Tank_Tank_Mode, kInMiddle);
  host::HostUnit* marine = own(Types::Terran_Marine, kInMiddle);
  squad.tanks = {deadTank, tankOutside, tankInside};
  squad.marines = {marine};

  squad.chooseLeader();

  EXPECT_EQ(squad.leader, marine);
  EXPECT_EQ(squad.tanks, (UnitList{tankOutside, tankInside}));
}

// With target far and nobody in it, no leader is chosen and the squad regroups: target becomes
// middle, staging home, and the Marine is sent to the middle centre.
TEST_F(AttackSquadLeader, WithNobodyInTheTargetTheSquadRegroups) {
  holdRegions(far, middle);
  host::HostUnit* marine = own(Types::Terran_Marine, kInMiddle);
  squad.marines = {marine};

  squad.chooseLeader();

  EXPECT_EQ(squad.leader, nullptr);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_TRUE(onlySentTo(marine, kMiddleCentre));
}

// Before analysis there is no target region, so choosing a leader leaves it null and orders
// nothing.
TEST_F(AttackSquadMembers, BeforeTheAnalysisNobodyLeadsAndNothingIsOrdered) {
  host::HostUnit* marine = own(Types::Terran_Marine, {300, 300});
  squad.marines = {marine};

  squad.chooseLeader();

  EXPECT_EQ(squad.leader, nullptr);
  EXPECT_EQ(squadTargetRegion, nullptr);
  EXPECT_TRUE(s.orders().empty());
}

// ---- purge and stim ----

TEST_F(AttackSquadMembers, PurgeKeepsTheLivingInOrder) {
  host::HostUnit* a = own(Types::Terran_Marine, {100, 100});
  host::HostUnit* b = dead(Types::Terran_Marine, {100, 100});
  host::HostUnit* c = own(Types::Terran_Marine, {100, 100});
  host::HostUnit* d = dead(Types::Terran_Marine, {100, 100});
  UnitList units{b, a, d, c};

  // purgeDead is static and works on any list: it removes dead units and keeps the survivors'
  // order, here b, a, d, c becoming a, c.
  AttackSquad::purgeDead(units);

  EXPECT_EQ(units, (UnitList{a, c}));
}

// Only the first Marine gets Stim Packs: one is inside a Bunker, one already has a stim timer of
// 100 and one is dead, and each of these is skipped.
TEST_F(AttackSquadMembers, StimsOnlyLivingUnloadedUnstimmedUnits) {
  host::HostUnit* ready = own(Types::Terran_Marine, {100, 100});
  host::HostUnit* loaded = own(Types::Terran_Marine, {100, 100});
  loaded->setTransport(own(Types::Terran_Bunker, {400, 400}));
  host::HostUnit* stimmed = own(Types::Terran_Marine, {100, 100});
  stimmed->effects().stim = 100;
  host::HostUnit* gone = dead(Types::Terran_Marine, {100, 100});
  UnitList units{ready, loaded, stimmed, gone};

  AttackSquad::stimUnits(units);

  ASSERT_EQ(s.orders().size(), 1u);
  EXPECT_EQ(s.orders()[0].unitId, ready->getID());
  EXPECT_EQ(s.orders()[0].kind, OrderKind::UseTech);
  EXPECT_EQ(s.orders()[0].tech, BWAPI::TechTypes::Stim_Packs);
}

// ---- remembered enemy buildings ----

TEST_F(AttackSquadMembers, EnemyTilesAreRememberedOnceAndForgottenQuietly) {
  // The tile set is a std::set, so remembering the Hatchery twice keeps one entry.
  host::HostUnit* hatchery = enemyUnit(Types::Zerg_Hatchery, {800, 800});
  rememberEnemyTile(hatchery);
  rememberEnemyTile(hatchery);
  EXPECT_EQ(knownEnemyTiles, std::set<TilePosition>{hatchery->getTilePosition()});

  // Forgetting a tile that was never stored leaves the set as it was and does not fail.
  forgetEnemyTile({1, 1});
  EXPECT_EQ(knownEnemyTiles.size(), 1u);
  forgetEnemyTile(hatchery->getTilePosition());
  EXPECT_TRUE(knownEnemyTiles.empty());

  rememberEnemyTile(hatchery);
  // The remembered tiles are shared state outside the squad, and building a new AttackSquad clears
  // them.
  AttackSquad another;
  EXPECT_TRUE(knownEnemyTiles.empty());
}

}  // namespace
}  // namespace squad_test
