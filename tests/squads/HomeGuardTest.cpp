// The home guard's members, its Ghost wish, its 45-frame cycle and the Marines' answer to a nuke.
#include <algorithm>
#include <vector>

#include "GuardAndScoutWorld.h"
#include "squads/HomeGuard.h"

using namespace BWAPI;
using squads_test::GuardAndScoutWorld;
using squads_test::RowName;
namespace Types = BWAPI::UnitTypes;

namespace {

// Copies the list into a vector, so each check compares the whole sequence, order included.
std::vector<Unit*> asVector(const std::list<Unit*>& units) { return {units.begin(), units.end()}; }

// Each test in this fixture gets a fresh HomeGuard on top of the shared world, with no members
// until a test adds them.
class Guard : public GuardAndScoutWorld {
 protected:
  HomeGuard guard;
};

TEST_F(Guard, FilesMarinesMedicsAndGhostsInArrivalOrderAndIgnoresTheRest) {
  std::vector<Unit*> marines;
  std::vector<Unit*> medics;
  std::vector<Unit*> ghosts;
  // Ten arrivals: two Marines, two Medics and two Ghosts mixed with a Firebat, an SCV, a Vulture
  // and a Zealot. Only the first three types should be filed, each list in the order its units
  // came.
  for (UnitType type : {Types::Terran_Marine, Types::Terran_Firebat, Types::Terran_Medic, Types::Terran_Ghost,
                        Types::Terran_SCV, Types::Terran_Marine, Types::Terran_Vulture, Types::Terran_Medic,
                        Types::Protoss_Zealot, Types::Terran_Ghost}) {
    host::HostUnit* unit = s.add(type, {3, 3});
    guard.addGuardUnit(unit);
    if (type == Types::Terran_Marine) marines.push_back(unit);
    if (type == Types::Terran_Medic) medics.push_back(unit);
    if (type == Types::Terran_Ghost) ghosts.push_back(unit);
  }
  EXPECT_EQ(asVector(guard.marines), marines);
  EXPECT_EQ(asVector(guard.medics), medics);
  EXPECT_EQ(asVector(guard.ghosts), ghosts);
  // Being added to the guard must issue no order by itself; only the update and stim calls do.
  EXPECT_TRUE(s.orders().empty()) << "joining gives no order";
}

TEST_F(Guard, ThePurgeDropsTheDeadAndKeepsTheOrderOfTheRest) {
  std::vector<Unit*> living;
  for (int i = 0; i < 6; ++i) {
    host::HostUnit* marine = s.add(Types::Terran_Marine, {3, 3});
    guard.addGuardUnit(marine);
    // Odd arrivals die, so the living Marines (0, 2, 4) sit between dead ones and the purge has to
    // keep their order.
    if (i % 2 == 1) s.world().killUnit(marine);
    else living.push_back(marine);
  }
  host::HostUnit* medic = s.add(Types::Terran_Medic, {3, 4});
  host::HostUnit* ghost = s.add(Types::Terran_Ghost, {3, 5});
  guard.addGuardUnit(medic);
  guard.addGuardUnit(ghost);
  s.world().killUnit(medic);
  s.world().killUnit(ghost);
  // Six counts the three dead Marines too: a killed unit stays listed until purgeDeadMembers runs.
  EXPECT_EQ(guard.marines.size(), 6u) << "the dead stay listed until the purge";

  guard.purgeDeadMembers();
  EXPECT_EQ(asVector(guard.marines), living);
  EXPECT_TRUE(guard.medics.empty());
  EXPECT_TRUE(guard.ghosts.empty());
}

// ---- The wish for Ghosts ----

struct WishCase {
  const char* name;
  Race enemy;
  // Ghosts that stay alive when the wish is asked.
  int livingGhosts;
  // Ghosts killed after joining; they are still listed, since no purge runs in this test.
  int deadGhosts;
  // Whether wantsGhosts should return true for this row.
  bool wants;
};
// Names each row in test output by its name field.
void PrintTo(const WishCase& row, std::ostream* out) { *out << row.name; }

class GhostWish : public GuardAndScoutWorld, public ::testing::WithParamInterface<WishCase> {
 protected:
  // The world is built with the row's enemy race, so the parameter is read in the constructor.
  GhostWish() : GuardAndScoutWorld(GetParam().enemy) {}
};

TEST_P(GhostWish, FewerThanTwoListedAndAnEnemyWithMachines) {
  const WishCase& c = GetParam();
  HomeGuard guard;
  for (int i = 0; i < c.livingGhosts + c.deadGhosts; ++i) {
    host::HostUnit* ghost = s.add(Types::Terran_Ghost, {3, 3});
    guard.addGuardUnit(ghost);
    // Ghosts past livingGhosts are killed, so ADeadGhostCountsUntilThePurge lists two Ghosts (one
    // alive, one dead) and expects no wish.
    if (i >= c.livingGhosts) s.world().killUnit(ghost);
  }
  EXPECT_EQ(guard.wantsGhosts(), c.wants);
}

INSTANTIATE_TEST_SUITE_P(Enemies, GhostWish,
                         ::testing::Values(WishCase{"TerranNoGhost", Races::Terran, 0, 0, true},
                                           WishCase{"ProtossOneGhost", Races::Protoss, 1, 0, true},
                                           WishCase{"TwoGhostsAreEnough", Races::Terran, 2, 0, false},
                                           WishCase{"ADeadGhostCountsUntilThePurge", Races::Protoss, 1, 1, false},
                                           WishCase{"ZergNeverEvenWithoutGhosts", Races::Zerg, 0, 0, false}),
                         RowName{});

// ---- The cycle ----

// Every task primed: a dead Marine to purge, a Ghost and a Medic with energy, an enemy machine and
// an irradiated SCV in the home region. Each task runs only on its own frame of the 45.
TEST_F(Guard, EachTaskRunsOnItsOwnFrameOfThe45FrameCycle) {
  layHomeTerrain();
  host::HostUnit* deadMarine = s.add(Types::Terran_Marine, {3, 3});
  guard.addGuardUnit(deadMarine);
  s.world().killUnit(deadMarine);
  host::HostUnit* ghost = s.add(Types::Terran_Ghost, {4, 4});
  ghost->setEnergy(200);
  guard.addGuardUnit(ghost);
  host::HostUnit* medic = s.add(Types::Terran_Medic, {4, 5});
  medic->setEnergy(200);
  guard.addGuardUnit(medic);
  // An enemy tank near home gives the Ghost a machine to lock down.
  s.add(Types::Terran_Siege_Tank_Tank_Mode, {12, 12}, s.enemy());
  // An irradiated SCV gives the Medic something to restore.
  s.add(Types::Terran_SCV, {8, 8})->effects().irradiate = 1000;

  std::vector<int> purgedAt;
  for (int frame = 1; frame <= 90; ++frame) {
    const std::size_t before = guard.marines.size();
    s.setFrame(frame);
    guard.updateHomeGuard();
    // A purge is seen only as a drop in the Marine count. At frame 90 the dead Marine is already
    // gone, so the list stays the same size and 45 is the only frame recorded.
    if (guard.marines.size() != before) purgedAt.push_back(frame);
  }
  std::vector<int> lockdowns;
  for (const host::OrderRecord& order : s.ordersOf(ghost)) lockdowns.push_back(order.frame);
  std::vector<int> restorations;
  for (const host::OrderRecord& order : s.ordersOf(medic)) restorations.push_back(order.frame);
  // Over 90 frames each task runs once per 45-frame cycle: the purge at 45, the lockdown at 10 and
  // 55, the restoration at 20 and 65.
  EXPECT_EQ(purgedAt, (std::vector<int>{45}));
  EXPECT_EQ(lockdowns, (std::vector<int>{10, 55}));
  EXPECT_EQ(restorations, (std::vector<int>{20, 65}));
  // Four orders in all, two lockdowns and two restorations. No living Marine takes part in the
  // cycle.
  EXPECT_EQ(s.orders().size(), 4u);
}

// ---- Stim and attack-move ----

TEST_F(Guard, LivingMarinesStimAndAttackMoveWhateverTheirStateOthersStay) {
  const Position threat(900, 700);
  EXPECT_NO_FATAL_FAILURE(guard.stimAndAttackMove(threat));
  // With no members the call must neither crash nor order anything.
  EXPECT_TRUE(s.orders().empty()) << "no marines, no orders";

  host::HostUnit* first = s.add(Types::Terran_Marine, {3, 3});
  host::HostUnit* dead = s.add(Types::Terran_Marine, {3, 4});
  host::HostUnit* stimmed = s.add(Types::Terran_Marine, {3, 5});
  stimmed->effects().stim = 100;
  // A Marine already stimmed and down to 5 hit points is still sent to stim again.
  stimmed->setHitPoints(5);
  for (host::HostUnit* marine : {first, dead, stimmed}) guard.addGuardUnit(marine);
  // The dead Marine was added before it died, so it is still listed, but it must get no order.
  s.world().killUnit(dead);
  guard.addGuardUnit(s.add(Types::Terran_Ghost, {4, 4}));
  guard.addGuardUnit(s.add(Types::Terran_Medic, {4, 5}));

  // Stim Packs has not been researched: the orders go out all the same.
  guard.stimAndAttackMove(threat);
  struct Seen {
    int unit;
    host::OrderKind kind;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const host::OrderRecord& order : s.orders()) {
    seen.push_back({order.unitId, order.kind});
    if (order.kind == host::OrderKind::UseTech) {
      EXPECT_EQ(order.tech, TechTypes::Stim_Packs);
    }
    if (order.kind == host::OrderKind::AttackMove) {
      EXPECT_EQ(order.position, threat);
    }
  }
  const std::vector<Seen> expected{{first->getID(), host::OrderKind::UseTech},
                                   {first->getID(), host::OrderKind::AttackMove},
                                   {stimmed->getID(), host::OrderKind::UseTech},
                                   {stimmed->getID(), host::OrderKind::AttackMove}};
  // Compares the whole sequence: each living Marine stims and then attack-moves, the first before
  // the stimmed one. The dead Marine, the Ghost and the Medic get nothing.
  EXPECT_TRUE(seen == expected);
}

// In the host, with Stim Packs researched, the marines stim and set off toward the threat.
TEST_F(Guard, ResearchedStimTakesEffectAndTheMarinesGo) {
  s.self()->setResearched(TechTypes::Stim_Packs, true);
  host::HostUnit* marine = s.add(Types::Terran_Marine, {3, 3});
  guard.addGuardUnit(marine);
  const Position start = marine->getPosition();
  const Position threat(900, 700);
  guard.stimAndAttackMove(threat);
  s.step(10);
  EXPECT_TRUE(marine->isStimmed());
  // With the research done, ten frames later the stim has taken effect and cost the Marine 10 hit
  // points.
  EXPECT_EQ(marine->getHitPoints(), Types::Terran_Marine.maxHitPoints() - 10);
  // The Marine has moved nearer the threat than where it started, so the attack-move took effect.
  EXPECT_LT(marine->getDistance(threat), start.getDistance(threat));
}

}  // namespace
