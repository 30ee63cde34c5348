// The squad's per-frame step: the target region, the enemy pick, the casts while engaged, the wait
// and the advance, and the periodic purge.
#include "AttackSquadScenario.h"
#include "support/TableCase.h"

namespace squad_test {
namespace {

class AttackSquadUpdate : public AttackSquadScenario {
 protected:
  // A squad that holds the middle region with a Marine leader standing in it.
  void holdMiddleWithLeader() {
    analyseMap();
    holdRegions(middle, home);
    leader = own(Types::Terran_Marine, kLeaderAt);
    squad.marines = {leader};
    squad.leader = leader;
  }
  // Fills the squad up to the counts the attack gate asks for.
  void makeReady() {
    for (int i = 0; i < 3; ++i) squad.goliaths.push_back(own(Types::Terran_Goliath, kLeaderAt));
    // The first tank stands at home, so the Marine keeps the lead.
    squad.tanks.push_back(own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300}));
    for (int i = 0; i < 3; ++i) squad.tanks.push_back(own(Types::Terran_Siege_Tank_Tank_Mode, kLeaderAt));
    squad.scienceVessels.push_back(own(Types::Terran_Science_Vessel, kLeaderAt));
    for (int i = 0; i < 5; ++i) squad.medics.push_back(own(Types::Terran_Medic, kLeaderAt));
    for (int i = 0; i < 9; ++i) squad.marines.push_back(own(Types::Terran_Marine, kLeaderAt));
  }
  void updateAt(int frame) {
    s.setFrame(frame);
    squad.updateSquad();
  }
  int boxes() const {
    int count = 0;
    for (const host::Drawing& drawing : s.drawings()) count += drawing.kind == host::Drawing::Kind::Box;
    return count;
  }

  static constexpr Position kLeaderAt{900, 300};
  AttackSquad squad;
  host::HostUnit* leader = nullptr;
};

// ---- the target region ----

TEST_F(AttackSquadUpdate, BeforeTheAnalysisNothingIsSetOrDrawn) {
  host::HostUnit* marine = own(Types::Terran_Marine, {300, 300});
  squad.marines = {marine};
  enemyUnit(Types::Zerg_Zergling, {310, 300});
  for (int frame = 0; frame < 60; ++frame) updateAt(frame);

  EXPECT_EQ(squadTargetRegion, nullptr);
  EXPECT_EQ(squadStagingRegion, nullptr);
  EXPECT_EQ(squad.leader, nullptr);
  EXPECT_FALSE(squadEngaged);
  EXPECT_TRUE(s.orders().empty());
  EXPECT_TRUE(s.drawings().empty());
}

TEST_F(AttackSquadUpdate, TheTargetStartsAtHomeAndStepsOutTowardAKnownBuilding) {
  analyseMap();
  knownEnemyTiles.insert({50, 10});
  host::HostUnit* marine = own(Types::Terran_Marine, kLeaderAt);  // in the middle region
  squad.marines = {marine};

  // The first frame after the analysis only sets the regions, even on a step-out frame.
  updateAt(15);
  EXPECT_EQ(squadTargetRegion, home);
  EXPECT_EQ(squadStagingRegion, home);
  for (int frame = 16; frame < 45; ++frame) updateAt(frame);
  EXPECT_EQ(squadTargetRegion, home);
  EXPECT_EQ(squad.leader, nullptr);

  // The target steps out before the leader is chosen: the Marine standing there leads at once, and
  // with a leader the squad does not fall back.
  updateAt(45);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_EQ(squad.leader, marine);

  // Only while it holds home: once further out, a later update frame leaves the target alone.
  holdRegions(far, middle);
  marine->setPosition(kFarCentre);
  updateAt(75);
  EXPECT_EQ(squadTargetRegion, far);
  EXPECT_EQ(squadStagingRegion, middle);
}

TEST_F(AttackSquadUpdate, GroundInNoRegionIsPassedOverOnTheWayOut) {
  analyseMap(true);
  knownEnemyTiles.insert({50, 10});
  updateAt(0);
  updateAt(15);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
}

// ---- the enemy pick ----

struct PickCase {
  const char* name;
  int frame;
  int nearDistance;  // the first enemy's distance from the leader
  int farDistance;   // the second enemy's
  int picked;        // 0 none, 1 or 2
  bool tankLeader = false;  // a tank-mode Siege Tank leads instead of the Marine
};
void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadPick : public AttackSquadUpdate, public ::testing::WithParamInterface<PickCase> {};

// A Marine leader seeks 128 pixels, a tank-mode Siege Tank 256.
TEST_P(AttackSquadPick, TheNearestEnemyStrictlyWithinSeekRange) {
  const PickCase& c = GetParam();
  holdMiddleWithLeader();
  host::HostUnit* marine = own(Types::Terran_Marine, {880, 300});
  squad.marines.push_back(marine);
  if (c.tankLeader) {
    squad.tanks = {own(Types::Terran_Siege_Tank_Tank_Mode, kLeaderAt)};
    squad.leader = squad.tanks.front();
  }
  host::HostUnit* first = enemyUnit(Types::Zerg_Zergling, {kLeaderAt.x + c.nearDistance, kLeaderAt.y});
  host::HostUnit* second = enemyUnit(Types::Zerg_Zergling, {kLeaderAt.x, kLeaderAt.y + c.farDistance});

  updateAt(c.frame);

  host::HostUnit* expected = c.picked == 1 ? first : c.picked == 2 ? second : nullptr;
  EXPECT_EQ(squadEngaged, expected != nullptr);
  for (host::HostUnit* member : {leader, marine}) {
    const auto orders = s.ordersOf(member);
    const bool attacked = !orders.empty() && orders[0].kind == OrderKind::AttackUnit;
    EXPECT_EQ(attacked, expected != nullptr);
    if (attacked && expected != nullptr) {
      EXPECT_EQ(orders[0].targetId, expected->getID());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, AttackSquadPick,
                         ::testing::Values(PickCase{"AtSeekRangeNotPicked", 2, 128, 200, 0},
                                           PickCase{"JustInside", 2, 127, 200, 1},
                                           PickCase{"NearerSecond", 2, 120, 100, 2},
                                           PickCase{"TieKeepsTheEarlier", 2, 100, 100, 1},
                                           PickCase{"ATankLeaderSeesFarther", 2, 200, 300, 1, true},
                                           PickCase{"OffThePickFrame", 3, 50, 60, 0}),
                         [](const ::testing::TestParamInfo<PickCase>& row) { return std::string(row.param.name); });

TEST_F(AttackSquadUpdate, ABusyLeaderKeepsTheModeUntilItsTargetDies) {
  holdMiddleWithLeader();
  host::HostUnit* foe = enemyUnit(Types::Zerg_Zergling, {kLeaderAt.x + 300, kLeaderAt.y});
  leader->setAttackTarget(foe);
  squadEngaged = true;

  updateAt(2);
  EXPECT_TRUE(squadEngaged);
  EXPECT_TRUE(s.orders().empty());

  s.world().killUnit(foe);
  host::HostUnit* sieged = own(Types::Terran_Siege_Tank_Siege_Mode, kLeaderAt);
  squad.tanks = {sieged};
  squad.leader = sieged;  // a sieged leader is unsieged when nothing is left to shoot
  squad.marines.clear();
  updateAt(5);
  EXPECT_FALSE(squadEngaged);
  const auto kinds = kindsOf(sieged);
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds[0], OrderKind::Unsiege);
}

// ---- engaged, waiting, or without a leader ----

struct ModeCase {
  const char* name;
  bool engaged;
  bool strayCalledIn;  // the formation keeping ran
  int counterAfter;    // the attack gate ran: one more waiting frame
  int boxes;
};
PRINT_ROW_BY_NAME(ModeCase)

class AttackSquadMode : public AttackSquadUpdate, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AttackSquadMode, EngagedFramesOnlyCastWaitingFramesKeepFormationAndCount) {
  const ModeCase& c = GetParam();
  holdMiddleWithLeader();
  host::HostUnit* stray = own(Types::Terran_Marine, {kLeaderAt.x + 300, kLeaderAt.y});
  squad.marines.push_back(stray);
  squadEngaged = c.engaged;
  attackDelayCounter = 7;

  updateAt(12);  // a Marine formation frame that is no pick frame

  if (c.strayCalledIn) {
    EXPECT_TRUE(onlySentTo(stray, kLeaderAt));
  } else {
    EXPECT_TRUE(s.orders().empty());
  }
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(attackDelayCounter, c.counterAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, AttackSquadMode,
                         ::testing::Values(ModeCase{"Engaged", true, false, 7, 0},
                                           ModeCase{"Waiting", false, true, 8, 1}),
                         table_case::CaseName{});

TEST_F(AttackSquadUpdate, WithoutALivingLeaderTheSquadFallsBackAndTheWaitDoesNotCount) {
  analyseMap();
  holdRegions(far, middle);
  host::HostUnit* fallen = dead(Types::Terran_Marine, kFarCentre);
  host::HostUnit* marine = own(Types::Terran_Marine, {300, 300});  // at home, outside the target
  squad.marines = {fallen, marine};
  squad.leader = fallen;
  attackDelayCounter = 7;

  updateAt(1);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_TRUE(onlySentTo(marine, kMiddleCentre));
  EXPECT_EQ(squad.marines, UnitList{marine});

  // Staging at home, the squad falls back no further; nobody leads, nothing counts.
  s.clearLog();
  updateAt(2);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_TRUE(s.orders().empty());
  EXPECT_EQ(attackDelayCounter, 7);
  EXPECT_EQ(boxes(), 0);
}

TEST_F(AttackSquadUpdate, MedicsRestoreAndVesselsShieldInListOrderWhileEngaged) {
  holdMiddleWithLeader();
  squadEngaged = true;
  std::vector<host::HostUnit*> goliaths;
  for (int i = 0; i < 3; ++i) {
    goliaths.push_back(own(Types::Terran_Goliath, kLeaderAt));
    goliaths.back()->effects().lockdown = 100;
  }
  host::HostUnit* deadGoliath = dead(Types::Terran_Goliath, kLeaderAt);
  squad.goliaths = {goliaths[0], deadGoliath, goliaths[1], goliaths[2]};
  host::HostUnit* tired = own(Types::Terran_Medic, kLeaderAt);
  tired->setEnergy(50);
  host::HostUnit* medicA = own(Types::Terran_Medic, kLeaderAt);
  medicA->setEnergy(51);
  host::HostUnit* medicB = own(Types::Terran_Medic, kLeaderAt);
  medicB->setEnergy(200);
  squad.medics = {tired, medicA, medicB};
  host::HostUnit* shielded = own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});
  shielded->effects().defensiveMatrix = 100;
  host::HostUnit* bare = own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});
  host::HostUnit* deadTank = dead(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});
  squad.tanks = {shielded, deadTank, bare};
  // A tank-mode leader: the leader choice purges no list, so the casts drop the dead themselves.
  squad.leader = shielded;
  host::HostUnit* weakVessel = own(Types::Terran_Science_Vessel, kLeaderAt);
  weakVessel->setEnergy(100);
  host::HostUnit* vessel = own(Types::Terran_Science_Vessel, kLeaderAt);
  vessel->setEnergy(101);
  squad.scienceVessels = {weakVessel, vessel};

  updateAt(13);

  auto onlyCast = [this](host::HostUnit* caster, BWAPI::TechType tech, host::HostUnit* target) {
    const auto orders = s.ordersOf(caster);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].kind, OrderKind::UseTechOnUnit);
    EXPECT_EQ(orders[0].tech, tech);
    EXPECT_EQ(orders[0].targetId, target->getID());
  };
  onlyCast(medicA, BWAPI::TechTypes::Restoration, goliaths[0]);
  onlyCast(medicB, BWAPI::TechTypes::Restoration, goliaths[1]);
  onlyCast(vessel, BWAPI::TechTypes::Defensive_Matrix, bare);
  EXPECT_TRUE(s.ordersOf(tired).empty());
  EXPECT_TRUE(s.ordersOf(weakVessel).empty());
  EXPECT_EQ(squad.goliaths, (UnitList{goliaths[0], goliaths[1], goliaths[2]}));
  EXPECT_EQ(squad.tanks, (UnitList{shielded, bare}));
  // The queues are left as the casters left them, and rebuilt on the next frame.
  EXPECT_EQ(restorationQueue, UnitList{goliaths[2]});
  EXPECT_TRUE(matrixQueue.empty());
  s.clearLog();
  updateAt(16);
  onlyCast(medicA, BWAPI::TechTypes::Restoration, goliaths[0]);
  onlyCast(medicB, BWAPI::TechTypes::Restoration, goliaths[1]);
  onlyCast(vessel, BWAPI::TechTypes::Defensive_Matrix, bare);
}

// ---- wait and advance ----

TEST_F(AttackSquadUpdate, TheSquadWaitsUntilMoreThanFiftyFramesHavePassed) {
  holdMiddleWithLeader();
  makeReady();
  knownEnemyTiles.insert({50, 10});
  attackDelayCounter = 50;

  updateAt(1);
  EXPECT_EQ(attackDelayCounter, 51);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(boxes(), 1);

  updateAt(4);
  EXPECT_EQ(attackDelayCounter, 0);
  EXPECT_EQ(squadTargetRegion, far);
  EXPECT_EQ(squadStagingRegion, middle);
  EXPECT_TRUE(onlySentTo(leader, kFarCentre));
}

TEST_F(AttackSquadUpdate, AnAdvanceThatStaysInTheTargetStillResetsTheCounter) {
  holdMiddleWithLeader();
  makeReady();
  knownEnemyTiles.insert({35, 10});  // in the middle region, where the squad already is
  attackDelayCounter = 51;

  updateAt(1);

  EXPECT_EQ(attackDelayCounter, 0);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_TRUE(s.ordersOf(leader).empty());
}

// Where the squad goes when it advances: one region further along the leader's way to the enemy
// building nearest the leader.
struct AdvanceCase {
  const char* name;
  bool fromHome;  // the squad holds and stages at home; otherwise it holds the middle region
  Position leaderAt;
  std::vector<TilePosition> enemyTiles;
  bool toMiddle;  // the new target; the old one becomes the staging region
};
PRINT_ROW_BY_NAME(AdvanceCase)

class AttackSquadAdvance : public AttackSquadUpdate, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AttackSquadAdvance, StepsOneRegionTowardTheBuildingNearestTheLeader) {
  const AdvanceCase& c = GetParam();
  holdMiddleWithLeader();
  makeReady();
  BWTA::Region* const from = c.fromHome ? home : middle;
  holdRegions(from, home);
  leader->setPosition(c.leaderAt);
  knownEnemyTiles.insert(c.enemyTiles.begin(), c.enemyTiles.end());
  attackDelayCounter = 51;

  updateAt(1);

  EXPECT_EQ(attackDelayCounter, 0);
  EXPECT_EQ(squadTargetRegion, c.toMiddle ? middle : home);
  EXPECT_EQ(squadStagingRegion, from);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AttackSquadAdvance,
    ::testing::Values(
        // The building lies two regions away: the squad goes to the first of them only.
        AdvanceCase{"OneRegionAtATime", true, {300, 300}, {{50, 10}}, true},
        // From the west edge of the middle region a building at home is nearer than one in the far
        // region (from the region's centre it is the other way round).
        AdvanceCase{"TowardTheBuildingNearestTheLeader", false, {688, 336}, {{3, 10}, {50, 10}}, false}),
    table_case::CaseName{});

TEST_F(AttackSquadUpdate, AReadySquadWithNoBuildingLeftToAttackWaits) {
  holdMiddleWithLeader();
  makeReady();
  knownEnemyTiles.insert({50, 10});
  forgetEnemyTile({50, 10});  // destroyed
  attackDelayCounter = 51;

  updateAt(1);

  EXPECT_EQ(attackDelayCounter, 52);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_EQ(boxes(), 1);
}

TEST_F(AttackSquadUpdate, AnUnreadySquadWaitsAndMarksItsTarget) {
  holdMiddleWithLeader();
  knownEnemyTiles.insert({50, 10});
  attackDelayCounter = 500;

  updateAt(1);

  EXPECT_EQ(attackDelayCounter, 501);
  EXPECT_EQ(squadTargetRegion, middle);
  ASSERT_EQ(boxes(), 1);
  const host::Drawing& box = s.drawings().back();
  EXPECT_EQ(std::vector<int>({box.x1, box.y1, box.x2, box.y2}), std::vector<int>({960, 320, 1024, 384}));
}

TEST_F(AttackSquadUpdate, AStrayLeaderIsCalledBackOnlyOnItsFrame) {
  holdMiddleWithLeader();
  host::HostUnit* tank = own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});  // at home
  squad.tanks = {tank};
  squad.leader = tank;

  updateAt(26);
  EXPECT_TRUE(s.ordersOf(tank).empty());
  updateAt(27);
  EXPECT_TRUE(onlySentTo(tank, kMiddleCentre));
  EXPECT_EQ(attackDelayCounter, 2);

  // Back in the target, it is left alone on that frame.
  s.clearLog();
  tank->setPosition(kLeaderAt);
  updateAt(77);
  EXPECT_TRUE(s.ordersOf(tank).empty());
}

// ---- the periodic purge ----

TEST_F(AttackSquadUpdate, EachListIsPurgedOnItsOwnFrame) {
  // A living tank-mode leader: the leader choice then purges neither the tanks nor the Marines.
  squad.leader = own(Types::Terran_Siege_Tank_Tank_Mode, {100, 100});
  squad.marines = {dead(Types::Terran_Marine, {100, 100})};
  squad.tanks = {dead(Types::Terran_Siege_Tank_Tank_Mode, {100, 100})};
  squad.medics = {dead(Types::Terran_Medic, {100, 100})};
  squad.goliaths = {dead(Types::Terran_Goliath, {100, 100})};
  squad.scienceVessels = {dead(Types::Terran_Science_Vessel, {100, 100})};
  squad.firebats = {dead(Types::Terran_Firebat, {100, 100})};
  auto listed = [this] {
    return squad.marines.size() + squad.tanks.size() + squad.medics.size() + squad.goliaths.size() +
           squad.scienceVessels.size() + squad.firebats.size();
  };

  for (int frame : {211, 110, 120}) updateAt(frame);  // no list's frame of the 200
  EXPECT_EQ(listed(), 6u);
  updateAt(200);
  EXPECT_TRUE(squad.marines.empty());
  EXPECT_EQ(listed(), 5u);
  updateAt(220);
  EXPECT_TRUE(squad.tanks.empty());
  EXPECT_EQ(listed(), 4u);
  updateAt(210);
  EXPECT_TRUE(squad.medics.empty());
  EXPECT_EQ(squad.goliaths.size(), 1u);
  updateAt(230);
  EXPECT_TRUE(squad.goliaths.empty());
  EXPECT_EQ(squad.scienceVessels.size(), 1u);
  updateAt(240);
  EXPECT_TRUE(squad.scienceVessels.empty());
  EXPECT_EQ(squad.firebats.size(), 1u);
  updateAt(250);
  EXPECT_TRUE(squad.firebats.empty());
}

// ---- a fight under the host's rules ----

TEST_F(AttackSquadUpdate, MarinesKillAZerglingThatComesNearTheLeader) {
  holdMiddleWithLeader();
  for (int i = 0; i < 3; ++i) squad.marines.push_back(own(Types::Terran_Marine, {kLeaderAt.x - 20, 280 + 20 * i}));
  host::HostUnit* zergling = enemyUnit(Types::Zerg_Zergling, {kLeaderAt.x + 100, kLeaderAt.y});

  int frame = 0;
  for (; frame < 24 * 20 && zergling->alive(); ++frame) {
    updateAt(frame);
    s.step();
  }
  ASSERT_FALSE(zergling->alive());
  for (int end = frame + 6; frame < end; ++frame) {
    updateAt(frame);
    s.step();
  }
  EXPECT_FALSE(squadEngaged);
}

}  // namespace
}  // namespace squad_test
