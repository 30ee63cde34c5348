// The squad's whole-group orders: attacking one enemy, regrouping toward home or a second base, and
// stepping aside from a building site.
#include "AttackSquadScenario.h"

namespace squad_test {
namespace {

// Fixture that gives each test a fresh squad; only the regroup tests run the map analysis.
class AttackSquadOrders : public AttackSquadScenario {
 protected:
  AttackSquad squad;
};

// ---- attackTarget ----

TEST_F(AttackSquadOrders, InfantryAndGoliathsAttackAndDropTheirDeadTanksPickTheirMode) {
  const Position foeAt{1000, 1000};
  host::HostUnit* foe = enemyUnit(Types::Zerg_Hydralisk, foeAt);
  host::HostUnit* marine = own(Types::Terran_Marine, {900, 1000});
  host::HostUnit* deadMarine = dead(Types::Terran_Marine, {900, 1000});
  host::HostUnit* firebat = own(Types::Terran_Firebat, {900, 1000});
  host::HostUnit* firebat2 = own(Types::Terran_Firebat, {900, 1000});
  host::HostUnit* deadFirebat = dead(Types::Terran_Firebat, {900, 1000});
  host::HostUnit* goliath = own(Types::Terran_Goliath, {900, 1000});
  host::HostUnit* deadGoliath = dead(Types::Terran_Goliath, {900, 1000});
  // Tank-mode tanks seek 256 pixels, sieged ones 384.
  host::HostUnit* nearTank = own(Types::Terran_Siege_Tank_Tank_Mode, {foeAt.x - 200, foeAt.y});
  host::HostUnit* midTank = own(Types::Terran_Siege_Tank_Tank_Mode, {foeAt.x - 300, foeAt.y});
  // 300 pixels is within the sieged reach of 384, so this tank attacks as it is; 400 is beyond it,
  // so the next one unsieges first.
  host::HostUnit* midSieged = own(Types::Terran_Siege_Tank_Siege_Mode, {foeAt.x, foeAt.y - 300});
  host::HostUnit* farSieged = own(Types::Terran_Siege_Tank_Siege_Mode, {foeAt.x - 400, foeAt.y});
  // Exactly at its mode's range a tank is within reach.
  host::HostUnit* edgeTank = own(Types::Terran_Siege_Tank_Tank_Mode, {foeAt.x + 256, foeAt.y});
  host::HostUnit* edgeSieged = own(Types::Terran_Siege_Tank_Siege_Mode, {foeAt.x, foeAt.y + 384});
  host::HostUnit* deadTank = dead(Types::Terran_Siege_Tank_Tank_Mode, {foeAt.x - 100, foeAt.y});
  squad.marines = {deadMarine, marine};
  squad.firebats = {deadFirebat, firebat, firebat2};
  squad.goliaths = {goliath, deadGoliath};
  squad.tanks = {nearTank, deadTank, midTank, midSieged, farSieged, edgeTank, edgeSieged};
  squad.leader = marine;

  squad.attackTarget(foe);

  using K = OrderKind;
  // A Marine attacks first and stims afterwards, while the Firebats below stim before they attack.
  EXPECT_EQ(kindsOf(marine), (std::vector<K>{K::AttackUnit, K::UseTech}));
  // The Firebats take their stim together, before the first one's attack.
  const auto& log = s.orders();
  std::vector<std::pair<int, K>> firebatOrders;
  for (const host::OrderRecord& order : log)
    if (order.unitId == firebat->getID() || order.unitId == firebat2->getID())
      firebatOrders.push_back({order.unitId, order.kind});
  // Both Firebats stim before either attacks, so the Firebat stim is one pass over the list and
  // the attacks a later pass.
  EXPECT_EQ(firebatOrders, (std::vector<std::pair<int, K>>{{firebat->getID(), K::UseTech},
                                                            {firebat2->getID(), K::UseTech},
                                                            {firebat->getID(), K::AttackUnit},
                                                            {firebat2->getID(), K::AttackUnit}}));
  EXPECT_EQ(kindsOf(goliath), std::vector<K>{K::AttackUnit});
  EXPECT_EQ(kindsOf(nearTank), (std::vector<K>{K::Siege, K::AttackUnit}));
  EXPECT_EQ(kindsOf(midTank), std::vector<K>{K::AttackUnit});
  EXPECT_EQ(kindsOf(midSieged), std::vector<K>{K::AttackUnit});
  EXPECT_EQ(kindsOf(farSieged), (std::vector<K>{K::Unsiege, K::AttackUnit}));
  EXPECT_EQ(kindsOf(edgeTank), (std::vector<K>{K::Siege, K::AttackUnit}));
  EXPECT_EQ(kindsOf(edgeSieged), std::vector<K>{K::AttackUnit});
  for (const host::OrderRecord& order : log)
    if (order.kind == K::AttackUnit) {
      EXPECT_EQ(order.targetId, foe->getID());
    }
  // Dead Marines, Firebats and Goliaths are purged from their lists by the attack.
  EXPECT_EQ(squad.marines, UnitList{marine});
  EXPECT_EQ(squad.firebats, (UnitList{firebat, firebat2}));
  EXPECT_EQ(squad.goliaths, UnitList{goliath});
  // The tank list keeps all seven entries, dead one included; the dead tank is skipped but not
  // removed.
  EXPECT_EQ(squad.tanks.size(), 7u);
  EXPECT_TRUE(s.ordersOf(deadTank).empty());
}

// The tank is 100 pixels from the Hydralisk, within siege reach, but does not siege because the
// leader is aboard a Dropship.
TEST_F(AttackSquadOrders, TanksDoNotSiegeWhileTheLeaderIsAboard) {
  host::HostUnit* foe = enemyUnit(Types::Zerg_Hydralisk, {1000, 1000});
  host::HostUnit* tank = own(Types::Terran_Siege_Tank_Tank_Mode, {900, 1000});
  host::HostUnit* leader = own(Types::Terran_Marine, {500, 500});
  leader->setTransport(own(Types::Terran_Dropship, {500, 500}));
  squad.tanks = {tank};
  squad.leader = leader;

  squad.attackTarget(foe);

  EXPECT_EQ(kindsOf(tank), std::vector<OrderKind>{OrderKind::AttackUnit});
}

// ---- regroup ----

class AttackSquadRegroup : public AttackSquadOrders {
 protected:
  // Regroup tests start with far as target and middle as staging region.
  AttackSquadRegroup() {
    analyseMap();
    holdRegions(far, middle);
  }
  // Places one of each kind, away from everywhere the squad is sent.
  void fillSquad() {
    const Position at{1500, 500};
    marine = own(Types::Terran_Marine, at);
    deadMarine = dead(Types::Terran_Marine, at);
    medic = own(Types::Terran_Medic, at);
    sieged = own(Types::Terran_Siege_Tank_Siege_Mode, at);
    goliath = own(Types::Terran_Goliath, at);
    vessel = own(Types::Terran_Science_Vessel, at);
    firebat = own(Types::Terran_Firebat, at);
    queued = own(Types::Terran_Goliath, at);
    squad.marines = {deadMarine, marine};
    squad.medics = {medic};
    squad.tanks = {sieged};
    squad.goliaths = {goliath};
    squad.scienceVessels = {vessel};
    squad.firebats = {firebat};
    squad.reinforcements = {queued};
  }
  // Home Command Center; one test kills it so that a base away from home is left alone.
  host::HostUnit* homeBase = s.add(Types::Terran_Command_Center, {5, 5});
  host::HostUnit* marine = nullptr;
  host::HostUnit* deadMarine = nullptr;
  host::HostUnit* medic = nullptr;
  host::HostUnit* sieged = nullptr;
  host::HostUnit* goliath = nullptr;
  host::HostUnit* vessel = nullptr;
  host::HostUnit* firebat = nullptr;
  host::HostUnit* queued = nullptr;
};

TEST_F(AttackSquadRegroup, StepsBackOneRegionSendsTheSquadAndFilesTheQueue) {
  fillSquad();

  // Target steps back from far to middle and staging from middle to home.
  squad.regroup();

  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  for (host::HostUnit* member : {marine, medic, goliath, vessel}) EXPECT_TRUE(onlySentTo(member, kMiddleCentre));
  // The sieged tank unsieges before it moves, and the Firebat is not sent at all.
  EXPECT_EQ(kindsOf(sieged), (std::vector<OrderKind>{OrderKind::Unsiege, OrderKind::RightClickPosition}));
  EXPECT_TRUE(s.ordersOf(firebat).empty());
  EXPECT_TRUE(s.ordersOf(deadMarine).empty());
  EXPECT_TRUE(squad.reinforcements.empty());
  // The queued Goliath is filed after the one already listed and sent to the middle centre too.
  EXPECT_EQ(squad.goliaths, (UnitList{goliath, queued}));
  EXPECT_TRUE(onlySentTo(queued, kMiddleCentre));
}

TEST_F(AttackSquadRegroup, AtTheRegroupRegionNobodyIsOrderedAndTheQueueStays) {
  // Staging home and target middle already, so regroup changes nothing, orders nobody and leaves
  // the queue.
  holdRegions(middle, home);
  fillSquad();

  squad.regroup();

  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, home);
  EXPECT_TRUE(s.orders().empty());
  EXPECT_EQ(squad.reinforcements, UnitList{queued});
}

TEST_F(AttackSquadRegroup, ASecondCommandCenterAwayFromHomeBecomesTheRegroupRegion) {
  holdRegions(middle, home);
  s.add(Types::Terran_Command_Center, {45, 8});  // in the far region

  // With a second Command Center in far, target middle and staging home become target home and
  // staging middle.
  squad.regroup();

  EXPECT_EQ(squadTargetRegion, home);
  EXPECT_EQ(squadStagingRegion, middle);
}

TEST_F(AttackSquadRegroup, ALoneCommandCenterAwayFromHomeDoesNotCount) {
  holdRegions(middle, far);
  // With the home Command Center dead, the one in far is the only base, and from target far and
  // staging middle the target stays far.
  s.world().killUnit(homeBase);
  s.add(Types::Terran_Command_Center, {45, 8});

  squad.regroup();

  EXPECT_EQ(squadTargetRegion, far);
  EXPECT_EQ(squadStagingRegion, middle);
}

TEST_F(AttackSquadRegroup, ABaseStandingInNoRegionIsPassedOver) {
  holdRegions(far, middle);
  // The base at (10, 40) lies in no region and is skipped; the one in far moves target to middle
  // and staging to far.
  s.add(Types::Terran_Command_Center, {10, 40});  // below the three regions
  s.add(Types::Terran_Command_Center, {45, 8});   // in the far region

  squad.regroup();

  EXPECT_EQ(squadTargetRegion, middle);
  EXPECT_EQ(squadStagingRegion, far);
}

TEST_F(AttackSquadOrders, RegroupBeforeTheAnalysisDoesNothing) {
  host::HostUnit* queuedMarine = own(Types::Terran_Marine, {100, 100});
  squad.reinforcements = {queuedMarine};

  // Before analysis regroup leaves the target null, the queue full and the log empty.
  squad.regroup();

  EXPECT_EQ(squadTargetRegion, nullptr);
  EXPECT_EQ(squad.reinforcements, UnitList{queuedMarine});
  EXPECT_TRUE(s.orders().empty());
}

// ---- moveSquadTo ----

TEST_F(AttackSquadOrders, TheLeaderStepsAsideAndMarinesMoreThanTwoPixelsAwayFollowIt) {
  const Position site{600, 600};
  host::HostUnit* leader = own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});
  host::HostUnit* close = own(Types::Terran_Marine, {302, 300});
  host::HostUnit* apart = own(Types::Terran_Marine, {303, 300});
  host::HostUnit* gone = dead(Types::Terran_Marine, {400, 300});
  host::HostUnit* goliath = own(Types::Terran_Goliath, {400, 300});
  squad.marines = {close, apart, gone};
  squad.goliaths = {goliath};
  squad.leader = leader;

  // The leader goes to the site; Marines farther than two pixels from the leader are sent to the
  // leader's position, so (302, 300) stays and (303, 300) moves.
  squad.moveSquadTo(site);

  EXPECT_TRUE(onlySentTo(leader, site));
  EXPECT_TRUE(s.ordersOf(close).empty());
  EXPECT_TRUE(onlySentTo(apart, {300, 300}));
  EXPECT_TRUE(s.ordersOf(gone).empty());
  // Dead Marines and all other kinds get no order here.
  EXPECT_TRUE(s.ordersOf(goliath).empty());
}

TEST_F(AttackSquadOrders, NothingStepsAsideWithoutMarinesOrWithoutALivingLeader) {
  host::HostUnit* leader = own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});
  squad.leader = leader;
  // With no Marines, even the living leader is not moved.
  squad.moveSquadTo({600, 600});
  EXPECT_TRUE(s.orders().empty());

  host::HostUnit* marine = own(Types::Terran_Marine, {400, 300});
  squad.marines = {marine};
  s.world().killUnit(leader);
  // With a dead leader, nobody moves, Marines included.
  squad.moveSquadTo({600, 600});
  EXPECT_TRUE(s.orders().empty());
}

}  // namespace
}  // namespace squad_test
