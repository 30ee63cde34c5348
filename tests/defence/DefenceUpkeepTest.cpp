// Keeping a chokepoint defence running: newcomers and their first orders, tank spots, the manning
// and siege step, the rally and its retry, the counts and the purge of the dead.
#include <memory>
#include <string>
#include <vector>

#include "DefenceWorld.h"
#include "support/TableCase.h"

using namespace BWAPI;
using namespace defence_test;
using host::OrderKind;
using table_case::CaseName;

namespace {

// Rally position given to defences in the newcomer, rally and loss cases; every Move sent to a
// marine is checked against it.
constexpr Position kRally{200, 300};

// Fixture holding one DefenceWorld and one bare defence. Units come from add, which places each at
// its own tile; every order the defence gives is read back from the scenario's log, in the order
// it was given. runFrame must be used to run upkeep because the upkeep steps depend on the frame
// number.
class Upkeep : public testing::Test {
 protected:
  // A line in the top-left quarter, its chokepoint south of the region's centre, first bunker (10, 12).
  void giveLine(int orientation) {
    defence->region = world.region(kTopLeft);
    // The chokepoint joins the top-left region to the region found at (5, 5), centred at pixel
    // (640, 800), which is tile (20, 25).
    defence->chokepoint = world.chokepoint(defence->region, world.region({5, 5}), {640, 800}, kLevel);
    defence->bunkerTile = std::make_unique<TilePosition>(10, 12);
    defence->orientation = orientation;
  }

  // Slots fill 25 tiles to a row, two tiles apart, from tile (2, 40): slot 0 lands at (2, 40),
  // slot 24 at (50, 40), slot 26 at (4, 42).
  host::HostUnit* add(UnitType type, host::HostPlayer* owner = nullptr) {
    const int slot = next_++;
    return world.scenario.add(type, {2 + 2 * (slot % 25), 40 + 2 * (slot / 25)}, owner);
  }
  host::HostUnit* marine() { return add(Types::Terran_Marine); }
  host::HostUnit* bunker() { return add(Types::Terran_Bunker); }
  host::HostUnit* tank() { return add(Types::Terran_Siege_Tank_Tank_Mode); }
  // The defence lists hold Unit*, so the cast assumes every listed unit was created by this
  // scenario.
  void kill(Unit* unit) { world.scenario.world().killUnit(static_cast<host::HostUnit*>(unit)); }
  // Puts the marine inside the bunker, as the host would after a load.
  void load(host::HostUnit* marine, host::HostUnit* bunker) {
    // Both sides are set, the bunker's loaded list and the marine's transport, so the marine
    // counts as inside whichever side the defence looks at.
    bunker->loaded().push_back(marine);
    marine->setTransport(bunker);
  }

  // Filters the whole log, so earlier orders stay in the result unless clearLog ran first.
  std::vector<host::OrderRecord> orders(OrderKind kind) const {
    std::vector<host::OrderRecord> result;
    for (const host::OrderRecord& order : world.scenario.orders())
      if (order.kind == kind) result.push_back(order);
    return result;
  }
  std::vector<host::OrderRecord> ordersOf(const Unit* unit) const { return world.scenario.ordersOf(unit); }
  // The frame is set before updateDefense runs: the cases show the manning and siege step acting
  // on multiples of 150 and the rally retry on multiples of 24.
  void runFrame(int frame) {
    world.scenario.setFrame(frame);
    defence->updateDefense();
  }

  // Declared before defence, so the world is built first and outlives the defence that refers to
  // its units.
  DefenceWorld world;
  // A bare defence has no line and no rally point until a case gives them, as the first newcomer
  // and the no-line tank cases rely on.
  std::unique_ptr<ChokeDefense> defence = DefenceWorld::bareDefence();

 private:
  int next_ = 0;
};

// ---- Newcomers ----

TEST_F(Upkeep, EachKindToItsListAndMarinesToTheRallyPoint) {
  host::HostUnit* first = marine();
  // Joins the list even though, with no rally point yet, it gets no order.
  defence->addDefender(first);
  EXPECT_TRUE(ordersOf(first).empty()) << "no rally point yet";

  defence->rallyPoint = std::make_unique<Position>(kRally);
  host::HostUnit* second = marine();
  host::HostUnit* b = bunker();
  host::HostUnit* turret = add(Types::Terran_Missile_Turret);
  defence->addDefender(second);
  defence->addDefender(b);
  defence->addDefender(turret);
  // A null newcomer is dropped: none of the lists checked below contains it.
  defence->addDefender(nullptr);
  // A tank already in siege mode does not join tanks, and the firebat joins no list.
  defence->addDefender(add(Types::Terran_Siege_Tank_Siege_Mode));
  defence->addDefender(add(Types::Terran_Firebat));

  // Lists keep arrival order.
  EXPECT_EQ(defence->marines, (std::list<Unit*>{first, second}));
  EXPECT_EQ(defence->bunkers, std::list<Unit*>{b});
  EXPECT_EQ(defence->turrets, std::list<Unit*>{turret});
  EXPECT_TRUE(defence->tanks.empty());
  // Exactly one order in all: the bunker and turret get none, and only the marine that arrived
  // after the rally point was set is moved.
  ASSERT_EQ(world.scenario.orders().size(), 1u);
  EXPECT_EQ(world.scenario.orders()[0].unitId, second->getID());
  EXPECT_EQ(world.scenario.orders()[0].kind, OrderKind::Move);
  EXPECT_EQ(world.scenario.orders()[0].position, kRally);
}

// Expected spots, in the order the tanks arrive.
struct SpotCase {
  std::string name;
  int orientation;
  std::vector<Position> spots;
};
PRINT_ROW_BY_NAME(SpotCase)

class TankSpots : public Upkeep, public testing::WithParamInterface<SpotCase> {};

// Anchors: (10, 10) for the row (the chokepoint lies south), (8, 12) for the column (west half).
TEST_P(TankSpots, FortyFourPixelsApartFromTheAnchor) {
  giveLine(GetParam().orientation);
  std::vector<Position> spots;
  // Each tank gets one Move as it joins, and its entry keeps the same spot it was sent to.
  for (std::size_t i = 0; i < GetParam().spots.size(); ++i) {
    host::HostUnit* t = tank();
    defence->addDefender(t);
    const std::vector<host::OrderRecord> given = ordersOf(t);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].kind, OrderKind::Move);
    spots.push_back(given[0].position);
    EXPECT_EQ(*defence->tanks.back().first, given[0].position);
  }
  EXPECT_EQ(spots, GetParam().spots);
}

// Spots step 44 pixels: along the row x runs 320, 364, 408 at y 336; down the column y runs 368,
// 412, 456 at x 272.
INSTANTIATE_TEST_SUITE_P(Layouts, TankSpots,
                         testing::Values(SpotCase{"AlongTheRow", ChokeDefense::kRow, {{320, 336}, {364, 336}, {408, 336}}},
                                         SpotCase{"DownTheColumn", ChokeDefense::kColumn,
                                                  {{272, 368}, {272, 412}, {272, 456}}}),
                         CaseName());

// A new tank takes the first dead tank's entry and spot; the next manning step sends it there.
TEST_F(Upkeep, ANewTankTakesTheSpotOfTheFirstDeadOne) {
  giveLine(ChokeDefense::kRow);
  host::HostUnit* a = tank();
  host::HostUnit* b = tank();
  host::HostUnit* c = tank();
  for (host::HostUnit* t : {a, b, c}) defence->addDefender(t);
  // b dies before a, yet the replacement below takes a's entry: the front one in list order, not
  // the first to die.
  kill(b);
  kill(a);
  world.scenario.clearLog();

  host::HostUnit* replacement = tank();
  defence->addDefender(replacement);
  // Reusing an entry sends no order; the manning step at frame 150 does.
  EXPECT_TRUE(world.scenario.orders().empty());
  ASSERT_EQ(defence->tanks.size(), 3u);
  EXPECT_EQ(defence->tanks.front().second, replacement);
  EXPECT_EQ(*defence->tanks.front().first, Position(320, 336));

  // With every entry's tank alive again, the next one gets a fourth spot.
  host::HostUnit* another = tank();
  defence->addDefender(another);
  // another fills b's entry, the second in the list.
  EXPECT_EQ(defence->tanks.size(), 3u) << "b's entry was free";
  EXPECT_EQ(std::next(defence->tanks.begin())->second, another);
  host::HostUnit* fourth = tank();
  defence->addDefender(fourth);
  ASSERT_EQ(defence->tanks.size(), 4u);
  // The fourth spot continues the row: 408 + 44 = 452.
  EXPECT_EQ(*defence->tanks.back().first, Position(452, 336));

  world.scenario.clearLog();
  // Only the replacement's orders are checked here; it goes back to the spot of a's entry.
  runFrame(150);
  const std::vector<host::OrderRecord> moves = ordersOf(replacement);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].kind, OrderKind::Move);
  EXPECT_EQ(moves[0].position, Position(320, 336));
}

// Without a line there is no anchor: the tank is held, counted, and never ordered anywhere.
TEST_F(Upkeep, ATankOfADefenceWithoutLineGetsNoSpot) {
  host::HostUnit* t = tank();
  defence->addDefender(t);
  // The entry is kept with a null spot and still counted, and the manning step gives it no order.
  ASSERT_EQ(defence->tanks.size(), 1u);
  EXPECT_EQ(defence->tanks.front().first, nullptr);
  EXPECT_EQ(defence->countTanks(), 1);
  runFrame(150);
  EXPECT_TRUE(world.scenario.orders().empty());
}

// ---- Counts and membership ----

TEST_F(Upkeep, CountsPassOverTheDead) {
  for (int i = 0; i < 3; ++i) {
    defence->bunkers.push_back(bunker());
    defence->turrets.push_back(add(Types::Terran_Missile_Turret));
    defence->marines.push_back(marine());
    // Every tank entry here shares the spot (0, 0); only the unit in each entry matters for the
    // counts.
    defence->tanks.emplace_back(std::make_unique<Position>(0, 0), tank());
  }
  kill(defence->bunkers.front());
  kill(defence->turrets.back());
  kill(defence->marines.front());
  EXPECT_EQ(defence->countBunkers(), 2);
  EXPECT_EQ(defence->countTurrets(), 2);
  EXPECT_EQ(defence->countMarines(), 2);
  // Each count passes over dead units: 3 listed minus 1 dead gives 2.
  EXPECT_EQ(defence->countTanks(), 3);
  EXPECT_FALSE(defence->needsTanks());
  kill(defence->tanks.front().second);
  EXPECT_EQ(defence->countTanks(), 2);
  // needsTanks is false with three living tanks and true with two, counted by living tanks and not
  // by entries.
  EXPECT_TRUE(defence->needsTanks()) << "two living tanks, whatever the number of entries";
}

TEST_F(Upkeep, MembershipTests) {
  host::HostUnit* ours = bunker();
  host::HostUnit* other = bunker();
  host::HostUnit* living = marine();
  host::HostUnit* dead = marine();
  defence->bunkers.push_back(ours);
  defence->marines = {living, dead};
  kill(ours);
  kill(dead);
  // hasBunker checks list membership only, so a dead bunker still matches; isDefendingMarine also
  // asks that the marine be alive.
  EXPECT_TRUE(defence->hasBunker(ours)) << "a destroyed bunker is still recognised";
  EXPECT_FALSE(defence->hasBunker(other));
  EXPECT_FALSE(defence->hasBunker(nullptr));
  EXPECT_TRUE(defence->isDefendingMarine(living));
  EXPECT_FALSE(defence->isDefendingMarine(dead));
  EXPECT_FALSE(defence->isDefendingMarine(marine()));
  EXPECT_FALSE(defence->isDefendingMarine(nullptr));
}

// ---- Manning the bunkers ----

TEST_F(Upkeep, OneLivingBunkerIsNotManned) {
  host::HostUnit* b = bunker();
  host::HostUnit* dead = bunker();
  defence->bunkers = {b, dead};
  // One of the two listed bunkers is dead, and one living bunker gets no manning; with two living
  // bunkers, as on frame 600 below, a Load is given.
  kill(dead);
  defence->marines.push_back(marine());
  runFrame(150);
  EXPECT_TRUE(orders(OrderKind::Load).empty());
}

TEST_F(Upkeep, FreeMarinesGoToTheFirstCompletedBunkerWithRoom) {
  host::HostUnit* unfinished = bunker();
  // An unfinished bunker is passed over, as is full once it holds four marines.
  unfinished->setCompleted(false);
  host::HostUnit* full = bunker();
  host::HostUnit* open = bunker();
  defence->bunkers = {unfinished, full, open};
  for (int i = 0; i < 4; ++i) load(marine(), full);
  host::HostUnit* inOpen = marine();
  load(inOpen, open);
  host::HostUnit* first = marine();
  host::HostUnit* training = marine();
  // A marine still training is not sent; neither is inOpen, already inside a bunker.
  training->setCompleted(false);
  host::HostUnit* second = marine();
  defence->marines = {first, inOpen, training, second};

  // 149 is not a multiple of 150, so nothing runs yet.
  runFrame(149);
  EXPECT_TRUE(world.scenario.orders().empty());
  runFrame(150);
  const std::vector<host::OrderRecord> loads = orders(OrderKind::Load);
  ASSERT_EQ(loads.size(), 2u);
  // The host's loaded counts as they stand: both go to the bunker that holds one.
  for (std::size_t i = 0; i < 2; ++i) {
    // The bunker is the ordered unit and the marine its target. Both loads go to open because its
    // loaded count is read as it stands and the first Load does not change it.
    EXPECT_EQ(loads[i].unitId, open->getID());
    EXPECT_EQ(loads[i].targetId, (i == 0 ? first : second)->getID());
  }
}

TEST_F(Upkeep, WithoutRoomNoMarineIsSent) {
  host::HostUnit* a = bunker();
  host::HostUnit* b = bunker();
  defence->bunkers = {a, b};
  for (host::HostUnit* full : {a, b})
    for (int i = 0; i < 4; ++i) load(marine(), full);
  defence->marines.push_back(marine());
  // Frame 300 is a multiple of 150, so the manning step runs and still finds no room.
  runFrame(300);
  EXPECT_TRUE(orders(OrderKind::Load).empty());
}

// ---- Sieging the tanks ----

struct SiegeCase {
  std::string name;
  // A one-pixel offset in either axis is enough to count as off the spot.
  Position offset;  // from the spot
  bool idle;
  bool siegeMode;
  OrderKind order;
};
PRINT_ROW_BY_NAME(SiegeCase)

class SiegeStep : public Upkeep, public testing::WithParamInterface<SiegeCase> {};

TEST_P(SiegeStep, SiegeOnlyStandingIdleExactlyOnTheSpot) {
  const SiegeCase& c = GetParam();
  const Position spot(400, 500);
  host::HostUnit* t = world.scenario.addAt(c.siegeMode ? Types::Terran_Siege_Tank_Siege_Mode
                                                       : Types::Terran_Siege_Tank_Tank_Mode,
                                           spot + c.offset);
  // An ordered move toward the spot makes the tank not idle.
  if (!c.idle) t->setActivity(host::Activity::Move, nullptr, spot);
  defence->tanks.emplace_back(std::make_unique<Position>(spot), t);
  // 450 is a multiple of 150. Each case expects exactly one order: Siege only for a tank in tank
  // mode, idle, on the exact spot; anything else is sent back to the spot.
  runFrame(450);
  const std::vector<host::OrderRecord> given = ordersOf(t);
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].kind, c.order);
  if (c.order == OrderKind::Move) {
    EXPECT_EQ(given[0].position, spot);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SiegeStep,
                         testing::Values(SiegeCase{"OnTheSpot", {0, 0}, true, false, OrderKind::Siege},
                                         SiegeCase{"SameColumnOtherRow", {0, 1}, true, false, OrderKind::Move},
                                         SiegeCase{"SameRowOtherColumn", {-1, 0}, true, false, OrderKind::Move},
                                         SiegeCase{"StillMoving", {0, 0}, false, false, OrderKind::Move},
                                         SiegeCase{"AlreadySieged", {0, 0}, true, true, OrderKind::Move}),
                         CaseName());

TEST_F(Upkeep, DeadTanksAreLeftAlone) {
  host::HostUnit* t = tank();
  defence->tanks.emplace_back(std::make_unique<Position>(400, 500), t);
  kill(t);
  // A dead tank's entry stays listed but gets no order.
  runFrame(150);
  EXPECT_TRUE(world.scenario.orders().empty());
}

// ---- The rally ----

TEST_F(Upkeep, ARallyWaitsWhileAFreeMarineFights) {
  defence->rallyPoint = std::make_unique<Position>(kRally);
  host::HostUnit* fighter = marine();
  host::HostUnit* other = marine();
  host::HostUnit* inside = marine();
  load(inside, bunker());
  host::HostUnit* training = marine();
  training->setCompleted(false);
  // An enemy-owned zergling, so the fighter has a real target.
  host::HostUnit* enemy = add(Types::Zerg_Zergling, world.scenario.enemy());
  defence->marines = {other, fighter, inside, training};
  fighter->setAttackTarget(enemy);

  // With a free marine fighting the rally is deferred: pending is set and nobody moves, not even
  // the idle one.
  defence->rallyMarines();
  EXPECT_TRUE(defence->rallyPending);
  EXPECT_TRUE(world.scenario.orders().empty());
  runFrame(24);
  EXPECT_TRUE(world.scenario.orders().empty()) << "still fighting";

  fighter->setAttackTarget(nullptr);
  // Frames 24, 25, 48 and 72 are not multiples of 150, so only the rally retry can give orders
  // here.
  runFrame(25);
  EXPECT_TRUE(world.scenario.orders().empty()) << "retries only on multiples of 24";
  runFrame(48);
  EXPECT_FALSE(defence->rallyPending);
  const std::vector<host::OrderRecord> moves = orders(OrderKind::Move);
  // Moves follow list order, other then fighter; the marine inside a bunker and the one in
  // training are skipped.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].unitId, other->getID());
  EXPECT_EQ(moves[1].unitId, fighter->getID());
  for (const host::OrderRecord& move : moves) EXPECT_EQ(move.position, kRally);

  world.scenario.clearLog();
  runFrame(72);
  EXPECT_TRUE(world.scenario.orders().empty()) << "nothing pending any more";
}

TEST_F(Upkeep, AMarineInsideABunkerDoesNotHoldTheRallyBack) {
  defence->rallyPoint = std::make_unique<Position>(kRally);
  host::HostUnit* inside = marine();
  load(inside, bunker());
  // Fighting from inside a bunker does not defer the rally, and the marine inside is not moved.
  inside->setAttackTarget(add(Types::Zerg_Zergling, world.scenario.enemy()));
  host::HostUnit* outside = marine();
  defence->marines = {inside, outside};
  defence->rallyMarines();
  EXPECT_FALSE(defence->rallyPending);
  ASSERT_EQ(orders(OrderKind::Move).size(), 1u);
  EXPECT_EQ(orders(OrderKind::Move)[0].unitId, outside->getID());
}

TEST_F(Upkeep, WithoutRallyPointTheRallyDoesNothing) {
  defence->marines.push_back(marine());
  defence->rallyPending = true;
  // With no rally point, pending keeps whatever value it had and no order is given.
  defence->rallyMarines();
  EXPECT_TRUE(defence->rallyPending);
  EXPECT_TRUE(world.scenario.orders().empty());
}

// On frame 600 the rally retry runs before the manning step.
TEST_F(Upkeep, OnACommonMultipleTheRallyComesFirst) {
  defence->rallyPoint = std::make_unique<Position>(kRally);
  defence->rallyPending = true;
  defence->bunkers = {bunker(), bunker()};
  host::HostUnit* m = marine();
  defence->marines.push_back(m);
  // 600 is a multiple of both 24 and 150; both orders go to m, the rally Move logged first, then
  // the first bunker's Load of it.
  runFrame(600);
  const std::vector<host::OrderRecord> all = world.scenario.orders();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].kind, OrderKind::Move);
  EXPECT_EQ(all[1].kind, OrderKind::Load);
  EXPECT_EQ(all[1].targetId, m->getID());
}

// ---- Losses ----

struct LossCase {
  std::string name;
  UnitType type;
  bool ours;     // the destroyed unit is the defence's own bunker
  // Whether the loss should drop the dead units from the lists.
  bool purges;
};
PRINT_ROW_BY_NAME(LossCase)

class Losses : public Upkeep, public testing::WithParamInterface<LossCase> {};

TEST_P(Losses, SomeLossesPurgeTheLists) {
  const LossCase& c = GetParam();
  defence->rallyPoint = std::make_unique<Position>(kRally);
  host::HostUnit* deadBunker = bunker();
  host::HostUnit* livingBunker = bunker();
  host::HostUnit* deadTurret = add(Types::Terran_Missile_Turret);
  host::HostUnit* deadMarine = marine();
  host::HostUnit* livingMarine = marine();
  host::HostUnit* deadTank = tank();
  defence->bunkers = {deadBunker, livingBunker};
  defence->turrets = {deadTurret};
  defence->marines = {deadMarine, livingMarine};
  defence->tanks.emplace_back(std::make_unique<Position>(0, 0), deadTank);
  for (host::HostUnit* u : {deadBunker, deadTurret, deadMarine, deadTank}) kill(u);
  // In every case but OurBunker the destroyed unit is a new enemy one, so a purge follows from its
  // type: any turret or tank, whoever owns it, but a bunker only if it is in the defence's list.
  host::HostUnit* destroyed = c.ours ? deadBunker : add(c.type, world.scenario.enemy());
  kill(destroyed);

  defence->onDefenderDestroyed(destroyed);
  if (c.purges) {
    EXPECT_EQ(defence->bunkers, std::list<Unit*>{livingBunker});
    EXPECT_TRUE(defence->turrets.empty());
    EXPECT_EQ(defence->marines, std::list<Unit*>{livingMarine});
  } else {
    EXPECT_EQ(defence->bunkers.size(), 2u);
    EXPECT_EQ(defence->turrets.size(), 1u);
    EXPECT_EQ(defence->marines.size(), 2u);
  }
  // The dead tank's entry stays after any loss, keeping its spot for a replacement.
  EXPECT_EQ(defence->tanks.size(), 1u) << "tank entries are never removed";
  // Each dead bunker a purge drops sends the marines back to the rally point.
  EXPECT_EQ(ordersOf(livingMarine).size(), c.purges ? 1u : 0u);
}

// Marines and other types never purge, so the dead marine and dead bunker stay listed in those
// cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, Losses,
    testing::Values(LossCase{"OurBunker", Types::Terran_Bunker, true, true},
                    LossCase{"SomeoneElsesBunker", Types::Terran_Bunker, false, false},
                    LossCase{"AnyMissileTurret", Types::Terran_Missile_Turret, false, true},
                    LossCase{"AnyTankInTankMode", Types::Terran_Siege_Tank_Tank_Mode, false, true},
                    LossCase{"AnyTankInSiegeMode", Types::Terran_Siege_Tank_Siege_Mode, false, true},
                    LossCase{"AMarine", Types::Terran_Marine, false, false},
                    LossCase{"AnythingElse", Types::Zerg_Zergling, false, false}),
    CaseName());

}  // namespace
