// Where the squad's orders send it in a region whose centre is a base's Command Center site: every
// order that sends units to a region sends them to its gathering point beside the site instead, so
// that the squad never stands where the base's Command Center goes.
#include "AttackSquadScenario.h"
#include "module/BaseSites.h"

namespace squad_test {
namespace {

// A group holding formation stands up to this far from where it gathers (see the gathering point).
constexpr int kGatheringReach = 176;

class AttackSquadGathering : public AttackSquadScenario {
 protected:
  AttackSquadGathering() {
    analyseMap();
    // The middle and far regions hold a base whose site lies under the region's centre.
    for (BWTA::Region* region : {middle, far})
      terrain->addBaseLocation(TilePosition(region->getCenter().x / 32 - 1, region->getCenter().y / 32 - 1), region, false);
  }

  // The unit's last order was a right-click into the region, away from its centre and far enough
  // from every site that the squad gathered there stands off them.
  void expectGathersIn(const BWAPI::Unit* unit, const BWTA::Region* region) const {
    const auto orders = s.ordersOf(unit);
    ASSERT_FALSE(orders.empty());
    const host::OrderRecord& order = orders.back();
    ASSERT_EQ(order.kind, OrderKind::RightClickPosition);
    EXPECT_NE(order.position, region->getCenter());
    EXPECT_FALSE(reachesBaseSite(order.position, kGatheringReach)) << order.position.x << "," << order.position.y;
    EXPECT_EQ(BWTA::getRegion(order.position), region);
  }

  void updateAt(int frame) {
    s.setFrame(frame);
    squad.updateSquad();
  }

  AttackSquad squad;
};

TEST_F(AttackSquadGathering, ANewcomerWhileTheSquadStagesAway) {
  holdRegions(far, middle);
  host::HostUnit* marine = own(Types::Terran_Marine, {300, 300});
  squad.addReinforcement(marine);
  expectGathersIn(marine, middle);
}

TEST_F(AttackSquadGathering, ANewcomerFiledWhileTheSquadStagesAtHome) {
  holdRegions(middle, home);
  host::HostUnit* medic = own(Types::Terran_Medic, {300, 300});
  squad.addReinforcement(medic);
  expectGathersIn(medic, middle);
}

// A leader that strayed home is called back on its frame of the wait.
TEST_F(AttackSquadGathering, AStrayLeaderCalledBack) {
  holdRegions(middle, home);
  host::HostUnit* leader = own(Types::Terran_Marine, {300, 300});
  squad.marines = {leader};
  squad.leader = leader;
  updateAt(27);
  expectGathersIn(leader, middle);
}

// A ready squad advances toward a known building; its leader walks into the new target.
TEST_F(AttackSquadGathering, TheLeaderOfAnAdvance) {
  holdRegions(middle, home);
  const Position at{700, 200};
  host::HostUnit* leader = own(Types::Terran_Marine, at);
  squad.leader = leader;
  for (int i = 0; i < 10; ++i) squad.marines.push_back(i == 0 ? leader : own(Types::Terran_Marine, at));
  for (int i = 0; i < 5; ++i) squad.medics.push_back(own(Types::Terran_Medic, at));
  for (int i = 0; i < 3; ++i) squad.goliaths.push_back(own(Types::Terran_Goliath, at));
  // The first tank stands at home, so the Marine keeps the lead.
  squad.tanks.push_back(own(Types::Terran_Siege_Tank_Tank_Mode, {300, 300}));
  for (int i = 0; i < 3; ++i) squad.tanks.push_back(own(Types::Terran_Siege_Tank_Tank_Mode, at));
  squad.scienceVessels.push_back(own(Types::Terran_Science_Vessel, at));
  knownEnemyTiles.insert({50, 10});
  attackDelayCounter = 51;
  updateAt(1);
  ASSERT_EQ(squadTargetRegion, far);
  expectGathersIn(leader, far);
}

// Without a leader the squad steps back toward home, and every member is called to the target.
TEST_F(AttackSquadGathering, EveryMemberOfARegroup) {
  holdRegions(far, middle);
  host::HostUnit* marine = own(Types::Terran_Marine, {1500, 500});
  host::HostUnit* tank = own(Types::Terran_Siege_Tank_Tank_Mode, {1500, 500});
  squad.marines = {marine};
  squad.tanks = {tank};
  squad.regroup();
  ASSERT_EQ(squadTargetRegion, middle);
  expectGathersIn(marine, middle);
  expectGathersIn(tank, middle);
}

}  // namespace
}  // namespace squad_test
