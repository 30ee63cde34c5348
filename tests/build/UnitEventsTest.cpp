/*
 * Tests BuildManager's onUnitCreated and onUnitDestroyed handlers. They cover the unit counts and
 * the constructionPending latch, research flags, which group a new unit joins, registration of
 * bunkers and turrets with the choke defences, and how losses reach those defences. The fixture
 * analyses the map, owns a fresh BuildManager and puts each unit it makes on its own tile. It
 * decides where a unit went by checking the main defence, the natural defence and the Easy squad,
 * then looking for a Move order to home's centre. Dead group members are killed in the world
 * before they are listed, so the handlers meet entries that exist but are no longer alive.
 */
#include <optional>

#include "ManagerScenario.h"
#include "module/BaseSites.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
using buildmgr_test::squadHolds;
namespace Types = BWAPI::UnitTypes;

namespace {

// Where a new unit went: into a defence's marine or tank list, the squad's queue, or the guard (as
// its move home shows).
enum class Went { MainDefence, NaturalDefence, Squad, Guard, Nowhere };
using W = Went;

// A null defence holds nothing. Otherwise the unit is held if it is in the marine list or is the
// unit half of any tank pair; bunker and turret lists are not searched.
bool defenceHolds(const std::unique_ptr<ChokeDefense>& defence, Unit* unit) {
  if (defence == nullptr) return false;
  if (std::find(defence->marines.begin(), defence->marines.end(), unit) != defence->marines.end()) return true;
  for (const auto& [spot, tank] : defence->tanks)
    if (tank == unit) return true;
  return false;
}

class UnitEvents : public ManagerScenario {
 protected:
  // The map is analysed before any test body runs, and defence() builds each ChokeDefense from the
  // fixture's entrance and home.
  UnitEvents() { analyseMap(); }

  std::unique_ptr<ChokeDefense> defence() { return std::make_unique<ChokeDefense>(entrance, home); }
  host::HostUnit* unit(UnitType type, host::HostPlayer* owner = nullptr) {
    // slot counts up from 0 for each fixture: slot 0 lands at (0,40), slot 59 at (59,40) and slot
    // 60 at (0,41), so no two units made here share a tile. The tests pass a null owner for the
    // player's own units.
    const int slot = next_++;
    return s.add(type, {slot % 60, 40 + slot / 60}, owner);
  }
  // Living and dead entries in a list of the groups.
  template <class List, class Make>
  void fill(List& list, int living, int dead, UnitType type, Make make) {
    // The first living units stay alive and the rest are killed before being listed; living 2,
    // dead 1 gives two live entries followed by one dead one.
    for (int i = 0; i < living + dead; ++i) {
      host::HostUnit* member = unit(type);
      if (i >= living) s.world().killUnit(member);
      list.push_back(make(member));
    }
  }
  void fillUnits(std::list<Unit*>& list, int living, int dead, UnitType type) {
    // Unit lists store the unit itself, so make returns its argument unchanged.
    fill(list, living, dead, type, [](Unit* u) { return u; });
  }
  // Supply Depots (as big as a Bunker, bigger than a Missile Turret) on every free site of the line
  // for the type, until the game refuses them all.
  void blockSites(ChokeDefense& defence, UnitType type) {
    const auto site = [&] {
      return type == Types::Terran_Bunker ? defence.getBunkerPosition() : defence.getTurretPosition();
    };
    // Each Depot is placed on the tile the defence offers, and the defence is asked again; the
    // loop stops at the first null answer.
    for (std::unique_ptr<TilePosition> tile = site(); tile != nullptr; tile = site())
      s.add(Types::Terran_Supply_Depot, *tile);
  }
  void fillTanks(ChokeDefense& defence, int living, int dead) {
    // Tanks are stored as a (position, unit) pair; the position plays no part in these tests, so
    // every pair gets (0, 0).
    fill(defence.tanks, living, dead, Types::Terran_Siege_Tank_Tank_Mode, [](Unit* u) {
      return std::make_pair(std::make_unique<Position>(0, 0), u);
    });
  }

  // A unit found in several places reports the first in this order. The guard's own lists are not
  // read, so Guard is only inferred from a Move order to home's centre.
  Went whereWent(Unit* newUnit) const {
    if (defenceHolds(manager->mainDefense, newUnit)) return Went::MainDefence;
    if (defenceHolds(manager->naturalDefense, newUnit)) return Went::NaturalDefence;
    if (squadHolds(*manager->Easy, newUnit)) return Went::Squad;
    for (const host::OrderRecord& move : ordersOf(newUnit, host::OrderKind::Move))
      if (move.position == home->getCenter()) return Went::Guard;
    return Went::Nowhere;
  }

  // Each test gets a new manager; the tank test replaces it for every row.
  std::unique_ptr<BuildManager> manager = std::make_unique<BuildManager>();

 private:
  int next_ = 0;
};

// ---- Counting and the latch ----

struct CountedKind {
  // typeId is turned into a UnitType by number; slot is the count that should become 1, or nullopt
  // when no count may change.
  int typeId;
  std::optional<TerranUnitSlot> slot;
};
void PrintTo(const CountedKind& row, std::ostream* out) { *out << "type " << row.typeId; }

class Counting : public UnitEvents, public ::testing::WithParamInterface<CountedKind> {};

TEST_P(Counting, OwnUnitsCountUpOnCreationAndDownOnDestruction) {
  host::HostUnit* made = unit(UnitType(GetParam().typeId));
  // The latch starts at 2 and must read 0 after one creation, so creation clears it outright
  // rather than counting down.
  manager->constructionPending = 2;
  manager->onUnitCreated(made);
  UnitCounts expected;
  if (GetParam().slot) expected[*GetParam().slot] = 1;
  EXPECT_EQ(manager->owned.values, expected.values);
  EXPECT_EQ(manager->constructionPending, 0);

  // The unit is killed in the world before the handler hears of it, and afterwards every count
  // must be back to zero.
  s.world().killUnit(made);
  manager->onUnitDestroyed(made);
  EXPECT_EQ(manager->owned.values, UnitCounts().values);
}

// Rows carry no name, so each test is named from its type number, as in Type112.
INSTANTIATE_TEST_SUITE_P(
    UnitEvents, Counting,
    ::testing::Values(
        CountedKind{112, TerranUnitSlot::Academy}, CountedKind{123, TerranUnitSlot::Armory},
        CountedKind{111, TerranUnitSlot::Barracks}, CountedKind{125, TerranUnitSlot::Bunker},
        CountedKind{106, TerranUnitSlot::CommandCenter}, CountedKind{107, TerranUnitSlot::ComsatStation},
        CountedKind{115, TerranUnitSlot::ControlTower}, CountedKind{117, TerranUnitSlot::CovertOps},
        CountedKind{11, TerranUnitSlot::Dropship}, CountedKind{122, TerranUnitSlot::EngineeringBay},
        CountedKind{113, TerranUnitSlot::Factory}, CountedKind{32, TerranUnitSlot::Firebat},
        CountedKind{1, TerranUnitSlot::Ghost}, CountedKind{3, TerranUnitSlot::Goliath},
        CountedKind{120, TerranUnitSlot::MachineShop}, CountedKind{0, TerranUnitSlot::Marine},
        CountedKind{34, TerranUnitSlot::Medic}, CountedKind{124, TerranUnitSlot::MissileTurret},
        CountedKind{110, TerranUnitSlot::Refinery}, CountedKind{7, TerranUnitSlot::SCV},
        CountedKind{116, TerranUnitSlot::ScienceFacility}, CountedKind{9, TerranUnitSlot::ScienceVessel},
        CountedKind{5, TerranUnitSlot::SiegeTankTankMode}, CountedKind{114, TerranUnitSlot::Starport},
        CountedKind{109, TerranUnitSlot::SupplyDepot}, CountedKind{2, TerranUnitSlot::Vulture},
        CountedKind{8, TerranUnitSlot::Wraith},
        // A tank that comes into being sieged counts as a tank both ways, as in the strategy manager.
        CountedKind{30, TerranUnitSlot::SiegeTankTankMode},
        // Not counted at all.
        CountedKind{12, std::nullopt}, CountedKind{13, std::nullopt}, CountedKind{14, std::nullopt},
        CountedKind{58, std::nullopt}, CountedKind{108, std::nullopt}, CountedKind{118, std::nullopt}),
    [](const ::testing::TestParamInfo<CountedKind>& row) { return "Type" + std::to_string(row.param.typeId); });

// Enemy and neutral creations still drop the latch from 1 to 0. They count nowhere, join no squad
// and draw no order, and their destruction leaves every count at zero.
TEST_F(UnitEvents, OtherPlayersUnitsOnlyClearTheLatch) {
  for (host::HostPlayer* owner : {s.enemy(), s.neutral()}) {
    host::HostUnit* made = unit(Types::Terran_Marine, owner);
    manager->constructionPending = 1;
    manager->onUnitCreated(made);
    EXPECT_EQ(manager->constructionPending, 0);
    EXPECT_FALSE(squadHolds(*manager->Easy, made));
    s.world().killUnit(made);
    manager->onUnitDestroyed(made);
  }
  EXPECT_EQ(manager->owned.values, UnitCounts().values);
  EXPECT_TRUE(s.orders().empty());
}

// Only the enemy Barracks' tile leaves knownEnemyTiles, while the enemy Marine's and the own
// Barracks' tiles stay, so forgetting needs both enemy ownership and a building.
TEST_F(UnitEvents, ADestroyedEnemyBuildingIsForgotten) {
  host::HostUnit* enemyBarracks = unit(Types::Terran_Barracks, s.enemy());
  host::HostUnit* enemyMarine = unit(Types::Terran_Marine, s.enemy());
  host::HostUnit* ownBarracks = unit(Types::Terran_Barracks);
  for (host::HostUnit* seen : {enemyBarracks, enemyMarine, ownBarracks}) knownEnemyTiles.insert(seen->getTilePosition());
  for (host::HostUnit* lost : {enemyBarracks, enemyMarine, ownBarracks}) {
    s.world().killUnit(lost);
    manager->onUnitDestroyed(lost);
  }
  EXPECT_EQ(knownEnemyTiles, (std::set<TilePosition>{enemyMarine->getTilePosition(), ownBarracks->getTilePosition()}));
}

// All flags start set. Losing one of two Academies keeps StimPacks and U238Shells, losing the last
// clears both, and losing the only Machine Shop clears TankSiegeMode, with every other flag still
// set.
TEST_F(UnitEvents, ResearchFlagsGoWithTheLastAcademyAndMachineShop) {
  manager->researchOrdered.values.fill(true);
  host::HostUnit* first = unit(Types::Terran_Academy);
  host::HostUnit* second = unit(Types::Terran_Academy);
  host::HostUnit* shop = unit(Types::Terran_Machine_Shop);
  for (host::HostUnit* made : {first, second, shop}) manager->onUnitCreated(made);

  s.world().killUnit(first);
  manager->onUnitDestroyed(first);
  EXPECT_TRUE(manager->researchOrdered[ResearchSlot::StimPacks]);
  EXPECT_TRUE(manager->researchOrdered[ResearchSlot::U238Shells]);

  s.world().killUnit(second);
  manager->onUnitDestroyed(second);
  ResearchFlags expected;
  expected.values.fill(true);
  expected[ResearchSlot::StimPacks] = false;
  expected[ResearchSlot::U238Shells] = false;
  EXPECT_EQ(manager->researchOrdered.values, expected.values);

  s.world().killUnit(shop);
  manager->onUnitDestroyed(shop);
  expected[ResearchSlot::TankSiegeMode] = false;
  EXPECT_EQ(manager->researchOrdered.values, expected.values);
}

// ---- Group assignment ----

struct MarineCase {
  const char* name;
  int mainLiving, mainDead;        // -1: no main defence
  int naturalLiving;               // -1: no natural defence
  int marinesBefore;               // owned Marines before the new one
  int guardLiving, guardDead;
  Went expected;
};
void PrintTo(const MarineCase& row, std::ostream* out) { *out << row.name; }

class MarineAssignment : public UnitEvents, public ::testing::WithParamInterface<MarineCase> {};

// The Marine count before creation is written straight into owned. The log is cleared so that only
// the new Marine's own Move order can mark it as Guard.
TEST_P(MarineAssignment, FollowsTheDefencesThenTheGuardThenTheSquad) {
  const MarineCase& c = GetParam();
  if (c.mainLiving >= 0) {
    manager->mainDefense = defence();
    fillUnits(manager->mainDefense->marines, c.mainLiving, c.mainDead, Types::Terran_Marine);
  }
  if (c.naturalLiving >= 0) {
    manager->naturalDefense = defence();
    fillUnits(manager->naturalDefense->marines, c.naturalLiving, 0, Types::Terran_Marine);
  }
  fillUnits(manager->homeGuard->marines, c.guardLiving, c.guardDead, Types::Terran_Marine);
  manager->owned[TerranUnitSlot::Marine] = c.marinesBefore;
  s.clearLog();
  host::HostUnit* marine = unit(Types::Terran_Marine);
  manager->onUnitCreated(marine);
  EXPECT_EQ(whereWent(marine), c.expected);
}

// A defence takes a Marine while it has fewer than 12 living, and 11 living plus 3 dead still
// takes one. With both full, 15 Marines before send the new one to the squad and 16 to the guard.
// The guard counts dead entries: 2 living plus 2 dead still takes, while 3 plus 2 with 30 before
// goes to the squad. With no defences, 20 before goes to the guard.
INSTANTIATE_TEST_SUITE_P(
    UnitEvents, MarineAssignment,
    ::testing::Values(MarineCase{"MainTakesItsTwelfth", 11, 0, -1, 0, 0, 0, W::MainDefence},
                      MarineCase{"MainCountsOnlyLivingMarines", 11, 3, -1, 0, 0, 0, W::MainDefence},
                      MarineCase{"FullMainNoNatural", 12, 0, -1, 0, 0, 0, W::Squad},
                      MarineCase{"NaturalTakesItsTwelfth", 12, 0, 11, 0, 0, 0, W::NaturalDefence},
                      MarineCase{"SixteenthGoesToTheSquad", 12, 0, 12, 15, 0, 0, W::Squad},
                      MarineCase{"SeventeenthJoinsTheGuard", 12, 0, 12, 16, 0, 0, W::Guard},
                      MarineCase{"GuardCountsItsDeadEntries", 12, 0, 12, 16, 2, 2, W::Guard},
                      MarineCase{"FullGuardCountingDead", 12, 0, 12, 30, 3, 2, W::Squad},
                      MarineCase{"NoDefencesYet", -1, 0, -1, 20, 0, 0, W::Guard}),
    buildmgr_test::RowName());

TEST_F(UnitEvents, TanksGoToADefenceWithFewerThanThreeLivingTanks) {
  struct Row {
    int mainLiving, mainDead, naturalLiving;  // -1: no such defence
    Went expected;
  };
  // A defence takes a tank while it has fewer than 3 living tanks, dead ones not counted, so 2
  // living plus 4 dead still takes one while 3 plus 2 does not. The main is tried before the
  // natural, and with no defence the tank joins the squad.
  for (const Row& row : {Row{2, 0, -1, W::MainDefence}, Row{3, 0, 2, W::NaturalDefence}, Row{3, 0, 3, W::Squad},
                         Row{3, 2, -1, W::Squad}, Row{2, 4, -1, W::MainDefence}, Row{-1, 0, -1, W::Squad}}) {
    // A fresh manager per row keeps defences from earlier rows out; the fixture's unit counter is
    // not reset, so every tank still gets its own tile.
    manager = std::make_unique<BuildManager>();
    if (row.mainLiving >= 0) fillTanks(*(manager->mainDefense = defence()), row.mainLiving, row.mainDead);
    if (row.naturalLiving >= 0) fillTanks(*(manager->naturalDefense = defence()), row.naturalLiving, 0);
    host::HostUnit* tank = unit(Types::Terran_Siege_Tank_Tank_Mode);
    manager->onUnitCreated(tank);
    EXPECT_EQ(whereWent(tank), row.expected) << row.mainLiving << "+" << row.mainDead << " / " << row.naturalLiving;
  }
}

// One living medic leaves room; one living and one dead make two entries, so the next medic joins
// the squad instead.
TEST_F(UnitEvents, MedicsJoinTheGuardWhileItHoldsFewerThanTwoEntries) {
  fillUnits(manager->homeGuard->medics, 1, 0, Types::Terran_Medic);
  host::HostUnit* medic = unit(Types::Terran_Medic);
  manager->onUnitCreated(medic);
  EXPECT_EQ(whereWent(medic), W::Guard);

  manager->homeGuard->medics.clear();
  fillUnits(manager->homeGuard->medics, 1, 1, Types::Terran_Medic);
  host::HostUnit* another = unit(Types::Terran_Medic);
  manager->onUnitCreated(another);
  EXPECT_EQ(whereWent(another), W::Squad);
}

TEST_F(UnitEvents, AGuardMemberIsSentHomeOnlyOnceTheMapIsAnalysed) {
  // The fixture analysed the map, so the flag is cleared here to show that an unanalysed map
  // yields no Move order and no squad place either.
  mapAnalyzed.store(false);
  host::HostUnit* medic = unit(Types::Terran_Medic);
  manager->onUnitCreated(medic);
  EXPECT_TRUE(s.ordersOf(medic).empty());
  EXPECT_FALSE(squadHolds(*manager->Easy, medic));
}

// Home's centre lies on the home base's Command Center site: the guard gathers beside it, so that a
// lost main can be rebuilt there.
TEST_F(UnitEvents, AGuardMemberGathersOffTheHomeBaseSite) {
  // A map whose home region holds a base location is published after the fixture's own analysis.
  // The single Move must then avoid the region's centre and fail the reachesBaseSite check with
  // 176, while staying inside that region.
  test_support::TwoRegions map = test_support::buildTwoRegions();
  map.terrain->addBaseLocation({9, 9}, map.home, true);
  BWTA::Region* withBase = map.home;
  test_support::publishAnalysis(map);
  host::HostUnit* medic = unit(Types::Terran_Medic);
  manager->onUnitCreated(medic);
  const std::vector<host::OrderRecord> moves = ordersOf(medic, host::OrderKind::Move);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_NE(moves[0].position, withBase->getCenter());
  EXPECT_FALSE(reachesBaseSite(moves[0].position, 176));
  EXPECT_EQ(BWTA::getRegion(moves[0].position), withBase);
}

TEST_F(UnitEvents, AGhostTheGuardDoesNotWantGoesNowhere) {
  // The enemy is Zerg: the guard wants no Ghost.
  host::HostUnit* ghost = unit(Types::Terran_Ghost);
  manager->onUnitCreated(ghost);
  EXPECT_EQ(whereWent(ghost), W::Nowhere);
  EXPECT_TRUE(s.ordersOf(ghost).empty());
}

TEST(UnitEventsAgainstTerran, AGhostJoinsTheGuardWhileItIsWanted) {
  // This test builds its own scenario against Terran instead of using the fixture, and resets the
  // bot globals before and after so its state cannot reach other tests.
  resetBotGlobals();
  host::Scenario s(host::openMap(64, 64), Races::Terran);
  BuildManager manager;
  ASSERT_TRUE(manager.homeGuard->wantsGhosts()) << "the guard wants Ghosts against Terran";
  host::HostUnit* ghost = s.add(Types::Terran_Ghost, {5, 5});
  manager.onUnitCreated(ghost);
  EXPECT_FALSE(squadHolds(*manager.Easy, ghost));
  // The Ghost is placed in the guard's ghost list rather than the squad.
  EXPECT_EQ(manager.homeGuard->ghosts.size(), 1u);
  resetBotGlobals();
}

// Firebats, Goliaths and Science Vessels are queued in the squad. SCVs, Vultures, Wraiths and
// Dropships join no group and are sent nowhere.
TEST_F(UnitEvents, FirebatsGoliathsAndVesselsJoinTheSquad) {
  for (UnitType type : {Types::Terran_Firebat, Types::Terran_Goliath, Types::Terran_Science_Vessel}) {
    host::HostUnit* made = unit(type);
    manager->onUnitCreated(made);
    EXPECT_EQ(whereWent(made), W::Squad) << type.getName();
  }
  for (UnitType type : {Types::Terran_SCV, Types::Terran_Vulture, Types::Terran_Wraith, Types::Terran_Dropship}) {
    host::HostUnit* made = unit(type);
    manager->onUnitCreated(made);
    EXPECT_EQ(whereWent(made), W::Nowhere) << type.getName();
  }
}

// With an SCV set as scoutUnit, a new Vulture is still counted, but the scout pointer keeps
// pointing at the SCV.
TEST_F(UnitEvents, AVultureBeforeAnyScoutingLeavesTheScoutAlone) {
  host::HostUnit* scv = unit(Types::Terran_SCV);
  scoutUnit = scv;
  manager->onUnitCreated(unit(Types::Terran_Vulture));
  EXPECT_EQ(scoutUnit, scv);
  EXPECT_EQ(manager->owned[TerranUnitSlot::Vulture], 1);
}

// ---- Registration of bunkers and turrets ----

struct TurretCase {
  const char* name;
  int mainTurrets;     // living turrets in the main defence, -1: none
  bool ringWants;      // the anti-air ring has room
  int naturalTurrets;  // -1: no natural defence
  const char* takenBy;  // "main", "ring", "natural" or "nobody"
  // Buildings stand on the free turret sites of the main's line: the production pass served the
  // ring or the natural instead.
  bool mainSitesRefused = false;
};
void PrintTo(const TurretCase& row, std::ostream* out) { *out << row.name; }

class TurretRegistration : public UnitEvents, public ::testing::WithParamInterface<TurretCase> {};

// The ring's capacity is set to 1 or 0 to say whether it has room. Its entries are searched
// directly, since whereWent does not look at the ring.
TEST_P(TurretRegistration, MainThenRingThenNatural) {
  const TurretCase& c = GetParam();
  if (c.mainTurrets >= 0) fillUnits((manager->mainDefense = defence())->turrets, c.mainTurrets, 0, Types::Terran_Missile_Turret);
  // A natural made afterwards searches its own line around the depots.
  if (c.mainSitesRefused) blockSites(*manager->mainDefense, Types::Terran_Missile_Turret);
  manager->antiAir = std::make_unique<GrupoAntiaereo>(home);
  manager->antiAir->capacity = c.ringWants ? 1 : 0;
  if (c.naturalTurrets >= 0)
    fillUnits((manager->naturalDefense = defence())->turrets, c.naturalTurrets, 0, Types::Terran_Missile_Turret);
  host::HostUnit* turret = unit(Types::Terran_Missile_Turret);
  manager->onUnitCreated(turret);

  const auto holds = [turret](const std::unique_ptr<ChokeDefense>& d) {
    return d != nullptr && std::find(d->turrets.begin(), d->turrets.end(), turret) != d->turrets.end();
  };
  bool inRing = false;
  for (const TurretEntry& entry : manager->antiAir->turretEntries) inRing = inRing || entry.turret == turret;
  // The first holder in main, ring, natural order names the taker, so a turret listed twice would
  // report the earlier one.
  const std::string takenBy = holds(manager->mainDefense)      ? "main"
                              : inRing                          ? "ring"
                              : holds(manager->naturalDefense) ? "natural"
                                                                : "nobody";
  EXPECT_EQ(takenBy, c.takenBy);
}

// The main takes a turret while it has fewer than 2, then the ring if it has room, then a natural
// with fewer than 2. Once the main's sites are refused, the main takes none even with 0 or 1.
INSTANTIATE_TEST_SUITE_P(UnitEvents, TurretRegistration,
                         ::testing::Values(TurretCase{"MainFirst", 1, true, 0, "main"},
                                           TurretCase{"RingWhenMainHasTwo", 2, true, 0, "ring"},
                                           TurretCase{"RingWithoutMain", -1, true, 0, "ring"},
                                           TurretCase{"NaturalWhenRingIsFull", 2, false, 1, "natural"},
                                           TurretCase{"NobodyWhenAllAreFull", 2, false, 2, "nobody"},
                                           TurretCase{"RingWhenTheMainsSitesAreRefused", 0, true, 0, "ring", true},
                                           TurretCase{"NaturalWhenTheMainsSitesAreRefused", 1, false, 0, "natural", true}),
                         buildmgr_test::RowName());

TEST_F(UnitEvents, BunkersGoToTheMainThenTheNaturalUpToThreeLiving) {
  manager->mainDefense = defence();
  manager->naturalDefense = defence();
  // Two living and one dead bunker make the new one the main's third living bunker; the fourth
  // then goes to the natural.
  fillUnits(manager->mainDefense->bunkers, 2, 1, Types::Terran_Bunker);
  host::HostUnit* third = unit(Types::Terran_Bunker);
  manager->onUnitCreated(third);
  EXPECT_EQ(manager->mainDefense->bunkers.back(), third);
  host::HostUnit* fourth = unit(Types::Terran_Bunker);
  manager->onUnitCreated(fourth);
  EXPECT_EQ(manager->naturalDefense->bunkers.back(), fourth);
  // An enemy bunker is never registered.
  host::HostUnit* theirs = unit(Types::Terran_Bunker, s.enemy());
  manager->onUnitCreated(theirs);
  EXPECT_EQ(manager->naturalDefense->bunkers.back(), fourth);
}

// Once the game refuses every free site of the main's line, a bunker or turret elsewhere is not the
// main's: the production pass served the natural. One standing on the line itself still is.
TEST_F(UnitEvents, ALineTheGameRefusesTakesOnlyWhatStandsOnIt) {
  for (const UnitType type : {Types::Terran_Bunker, Types::Terran_Missile_Turret}) {
    SCOPED_TRACE(type.getName());
    manager->mainDefense = defence();
    manager->naturalDefense = std::make_unique<ChokeDefense>(nullptr, nullptr);  // no line: takes what comes
    const auto holds = [type](const ChokeDefense& defence, Unit* building) {
      const std::list<Unit*>& list = type == Types::Terran_Bunker ? defence.bunkers : defence.turrets;
      return std::find(list.begin(), list.end(), building) != list.end();
    };
    const std::unique_ptr<TilePosition> site = type == Types::Terran_Bunker
                                                   ? manager->mainDefense->getBunkerPosition()
                                                   : manager->mainDefense->getTurretPosition();
    ASSERT_NE(site, nullptr);
    // The on-line building is added before the line is blocked, so it stands on one of the line's
    // own sites.
    host::HostUnit* onTheLine = s.add(type, *site);
    blockSites(*manager->mainDefense, type);

    // This building stands on the fixture's grid, off the refused line, so it must go to the
    // natural.
    host::HostUnit* elsewhere = unit(type);
    manager->onUnitCreated(elsewhere);
    EXPECT_TRUE(holds(*manager->naturalDefense, elsewhere));
    manager->onUnitCreated(onTheLine);
    EXPECT_TRUE(holds(*manager->mainDefense, onTheLine));
  }
}

// ---- Losses reported to the defences ----

// Every destroyed unit, whoever owned it, is reported to both defences; each drops its dead when the
// loss is any turret or tank, or a bunker of its own.
TEST_F(UnitEvents, BothDefencesHearOfEveryLossAndDropTheirDead) {
  struct Row {
    const char* name;
    UnitType lostType;
    bool enemyLoss;
    bool mainDrops, naturalDrops;  // a lost bunker belongs to the natural
  };
  for (const Row& row : {Row{"own turret", Types::Terran_Missile_Turret, false, true, true},
                         Row{"enemy siege tank", Types::Terran_Siege_Tank_Siege_Mode, true, true, true},
                         Row{"the natural's bunker", Types::Terran_Bunker, false, false, true}}) {
    SCOPED_TRACE(row.name);
    manager->mainDefense = defence();
    manager->naturalDefense = defence();
    for (ChokeDefense* held : {manager->mainDefense.get(), manager->naturalDefense.get()}) {
      // Each defence starts with one living and one dead Marine and turret, four entries in all;
      // dropping the dead leaves two.
      fillUnits(held->marines, 1, 1, Types::Terran_Marine);
      fillUnits(held->turrets, 1, 1, Types::Terran_Missile_Turret);
    }
    host::HostUnit* lost = unit(row.lostType, row.enemyLoss ? s.enemy() : nullptr);
    // The bunker is listed only with the natural, so the main ignores its loss and keeps four
    // entries, while the natural drops it along with its dead.
    if (row.lostType == Types::Terran_Bunker) manager->naturalDefense->bunkers.push_back(lost);
    s.world().killUnit(lost);
    manager->onUnitDestroyed(lost);
    const auto entries = [](const ChokeDefense& held) { return held.marines.size() + held.turrets.size(); };
    EXPECT_EQ(entries(*manager->mainDefense), row.mainDrops ? 2u : 4u);
    EXPECT_EQ(entries(*manager->naturalDefense), row.naturalDrops ? 2u : 4u);
    EXPECT_TRUE(manager->naturalDefense->bunkers.empty());
  }
}

}  // namespace
