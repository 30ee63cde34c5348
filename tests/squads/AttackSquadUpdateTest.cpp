// The squad's per-frame step: the target region, the enemy pick, the casts while engaged, the wait
// and the advance, and the periodic purge.
#include "AttackSquadScenario.h"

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
  updateAt(1);
  EXPECT_EQ(squadTargetRegion, home);
  EXPECT_EQ(squadStagingRegion, home);

  knownEnemyTiles.insert({50, 10});
  for (int frame = 2; frame < 15; ++frame) updateAt(frame);
  EXPECT_EQ(squadTargetRegion, home);

  updateAt(15);
  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  // Only while it holds home: a later update frame leaves it.
  updateAt(45);
  EXPECT_EQ(squadTargetRegion, middle);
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
};
void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class AttackSquadPick : public AttackSquadUpdate, public ::testing::WithParamInterface<PickCase> {};

// A Marine leader seeks 128 pixels.
TEST_P(AttackSquadPick, TheNearestEnemyStrictlyWithinSeekRange) {
  const PickCase& c = GetParam();
  holdMiddleWithLeader();
  host::HostUnit* marine = own(Types::Terran_Marine, {880, 300});
  squad.marines.push_back(marine);
  host::HostUnit* first = enemyUnit(Types::Zerg_Zergling, {kLeaderAt.x + c.nearDistance, kLeaderAt.y});
  host::HostUnit* second = enemyUnit(Types::Zerg_Zergling, {kLeaderAt.x, kLeaderAt.y + c.farDistance});

  updateAt(c.frame);

  host::HostUnit* expected = c.picked == 1 ? first : c.picked == 2 ? second : nullptr;
  EXPECT_EQ(squadEngaged, expected != nullptr);
  for (host::HostUnit* member : {leader, marine}) {
    const auto orders = s.ordersOf(member);
    const bool attacked = !orders.empty() && orders[0].kind == OrderKind::AttackUnit;
    EXPECT_EQ(attacked, expected != nullptr);
    if (attacked) {
      EXPECT_EQ(orders[0].targetId, expected->getID());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, AttackSquadPick,
                         ::testing::Values(PickCase{"AtSeekRangeNotPicked", 2, 128, 200, 0},
                                           PickCase{"JustInside", 2, 127, 200, 1},
                                           PickCase{"NearerSecond", 2, 120, 100, 2},
                                           PickCase{"TieKeepsTheEarlier", 2, 100, 100, 1},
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

// ---- while engaged ----

TEST_F(AttackSquadUpdate, EngagedFramesOnlyCastAndLeaveTheCounterAlone) {
  holdMiddleWithLeader();
  host::HostUnit* stray = own(Types::Terran_Marine, {kLeaderAt.x + 300, kLeaderAt.y});
  squad.marines.push_back(stray);
  squadEngaged = true;
  attackDelayCounter = 7;

  updateAt(12);  // a Marine formation frame that is no pick frame

  EXPECT_TRUE(s.orders().empty());
  EXPECT_TRUE(s.drawings().empty());
  EXPECT_EQ(attackDelayCounter, 7);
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
}

// ---- the periodic purge ----

TEST_F(AttackSquadUpdate, EachListIsPurgedOnItsOwnFrame) {
  squad.medics = {dead(Types::Terran_Medic, {100, 100})};
  squad.goliaths = {dead(Types::Terran_Goliath, {100, 100})};
  squad.scienceVessels = {dead(Types::Terran_Science_Vessel, {100, 100})};
  squad.firebats = {dead(Types::Terran_Firebat, {100, 100})};

  updateAt(211);  // no list's frame
  EXPECT_EQ(squad.medics.size() + squad.goliaths.size() + squad.scienceVessels.size() + squad.firebats.size(), 4u);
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
