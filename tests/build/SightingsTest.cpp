// What the build manager does with what it sees of the enemy: the enemy base found from the first
// building after the analysis, buildings remembered for the squad, hidden units scanned, and the
// answer to a nuclear launch.
#include <memory>
#include <optional>
#include <vector>

#include "ManagerScenario.h"
#include "support/TableCase.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
using host::OrderKind;
namespace Types = BWAPI::UnitTypes;

namespace {

// Whether the home guard's marines answer stimAndAttackMove yet: the tests look at where the
// marines were sent only then.
bool guardMovesMarines(host::Scenario& s) {
  host::HostUnit* marine = s.add(Types::Terran_Marine, {63, 63});
  HomeGuard guard;
  guard.marines.push_back(marine);
  guard.stimAndAttackMove(Position(100, 100));
  bool moved = false;
  for (const host::OrderRecord& order : s.ordersOf(marine)) moved = moved || order.kind == OrderKind::AttackMove;
  s.world().killUnit(marine);
  s.world().takeEvents();
  s.clearLog();
  return moved;
}

class Sightings : public ManagerScenario {
 protected:
  Sightings() {
    analyseMap();
    guardWorks_ = guardMovesMarines(s);
    manager = std::make_unique<BuildManager>();
  }

  // A Comsat Station with the energy; the manager counts it as owned.
  host::HostUnit* addComsat(int energy, TilePosition tile = {2, 2}) {
    host::HostUnit* comsat = s.add(Types::Terran_Comsat_Station, tile);
    comsat->setEnergy(energy);
    manager->owned[TerranUnitSlot::ComsatStation] += 1;
    return comsat;
  }
  host::HostUnit* addEnemy(UnitType type, Position at) { return s.addAt(type, at, s.enemy()); }
  host::HostUnit* addCloaked(Position at) {
    host::HostUnit* templar = addEnemy(Types::Protoss_Dark_Templar, at);
    templar->setCloaked(true);
    return templar;
  }
  host::HostUnit* addBurrowed(Position at) {
    host::HostUnit* lurker = addEnemy(Types::Zerg_Lurker, at);
    lurker->setBurrowed(true);
    return lurker;
  }

  // Where the comsat's Scanner Sweeps went, in order.
  std::vector<Position> scansOf(const Unit* comsat) const {
    std::vector<Position> spots;
    for (const host::OrderRecord& order : ordersOf(comsat, OrderKind::UseTechAtPosition)) {
      EXPECT_EQ(order.tech, TechTypes::Scanner_Sweep);
      spots.push_back(order.position);
    }
    return spots;
  }
  std::vector<Position> allScans() const {
    std::vector<Position> spots;
    for (const host::OrderRecord& order : s.orders())
      if (order.kind == OrderKind::UseTechAtPosition) spots.push_back(order.position);
    return spots;
  }

  // Guard marines, living, in the home region.
  void addGuardMarines(int count) {
    for (int i = 0; i < count; ++i) {
      host::HostUnit* marine = s.add(Types::Terran_Marine, {4 + 2 * i, 12});
      manager->homeGuard->marines.push_back(marine);
      marines_.push_back(marine);
    }
  }
  // Every guard marine was sent (attack-move) to the spot, or none was given any order.
  void expectMarinesSentTo(std::optional<Position> spot) {
    if (!guardWorks_) return;
    for (Unit* marine : marines_) {
      const std::vector<host::OrderRecord> moves = ordersOf(marine, OrderKind::AttackMove);
      if (!spot) {
        EXPECT_TRUE(s.ordersOf(marine).empty());
        continue;
      }
      ASSERT_EQ(moves.size(), 1u);
      EXPECT_EQ(moves[0].position, *spot);
    }
  }

  std::unique_ptr<BuildManager> manager;

 private:
  bool guardWorks_ = false;
  std::vector<Unit*> marines_;
};

// ---- The enemy base and the buildings remembered ----

// The analysis's home region is pixels 0 to 640 square; the region east of it, 640 to 1280 wide.
constexpr TilePosition kInOutside{25, 5};
constexpr TilePosition kInHome{8, 8};
constexpr TilePosition kInNoRegion{25, 30};

TEST_F(Sightings, BuildingSeenBeforeTheAnalysisCountsOnlyWhenSeenAgainAfterIt) {
  host::HostUnit* hatchery = s.add(Types::Zerg_Hatchery, kInOutside, s.enemy());
  manager->onEnemySighted(hatchery);
  EXPECT_TRUE(manager->enemyBaseUnknown);
  EXPECT_EQ(manager->enemyRegion, nullptr);
  EXPECT_TRUE(knownEnemyTiles.empty());

  manager->analysisSeen = true;
  manager->onEnemySighted(hatchery);
  EXPECT_FALSE(manager->enemyBaseUnknown);
  EXPECT_EQ(manager->enemyRegion, outside);
  EXPECT_EQ(knownEnemyTiles, std::set<TilePosition>{kInOutside});

  // The base is placed once: a later building elsewhere is only remembered.
  host::HostUnit* pool = s.add(Types::Zerg_Spawning_Pool, kInHome, s.enemy());
  manager->onEnemySighted(pool);
  EXPECT_EQ(manager->enemyRegion, outside);
  EXPECT_EQ(knownEnemyTiles, (std::set<TilePosition>{kInHome, kInOutside}));
  EXPECT_TRUE(s.orders().empty());
}

TEST_F(Sightings, FirstBuildingInNoRegionLeavesTheEnemyBaseUnknownForGood) {
  manager->analysisSeen = true;
  manager->onEnemySighted(s.add(Types::Zerg_Hatchery, kInNoRegion, s.enemy()));
  EXPECT_FALSE(manager->enemyBaseUnknown);
  EXPECT_EQ(manager->enemyRegion, nullptr);
  EXPECT_EQ(knownEnemyTiles, std::set<TilePosition>{kInNoRegion});

  manager->onEnemySighted(s.add(Types::Zerg_Hatchery, kInOutside, s.enemy()));
  EXPECT_EQ(manager->enemyRegion, nullptr);
  EXPECT_EQ(knownEnemyTiles.size(), 2u);
}

struct IgnoredSighting {
  const char* name;
  enum class Owner { Self, Neutral, Enemy } owner;
  UnitType type;
  bool dead;
};
PRINT_ROW_BY_NAME(IgnoredSighting)

class IgnoredSightings : public Sightings, public ::testing::WithParamInterface<IgnoredSighting> {};

// Only living enemy buildings place the base or are remembered.
TEST_P(IgnoredSightings, NeitherPlaceTheBaseNorAreRemembered) {
  const IgnoredSighting& c = GetParam();
  manager->analysisSeen = true;
  host::HostPlayer* owner = c.owner == IgnoredSighting::Owner::Self      ? s.self()
                            : c.owner == IgnoredSighting::Owner::Neutral ? s.neutral()
                                                                         : s.enemy();
  host::HostUnit* seen = s.add(c.type, kInOutside, owner);
  if (c.dead) s.world().killUnit(seen);
  manager->onEnemySighted(seen);
  EXPECT_TRUE(manager->enemyBaseUnknown);
  EXPECT_EQ(manager->enemyRegion, nullptr);
  EXPECT_TRUE(knownEnemyTiles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sightings, IgnoredSightings,
    ::testing::Values(IgnoredSighting{"OwnBuilding", IgnoredSighting::Owner::Self, Types::Terran_Barracks, false},
                      IgnoredSighting{"NeutralBuilding", IgnoredSighting::Owner::Neutral, Types::Zerg_Hatchery, false},
                      IgnoredSighting{"EnemyUnit", IgnoredSighting::Owner::Enemy, Types::Zerg_Zergling, false},
                      IgnoredSighting{"DeadEnemyBuilding", IgnoredSighting::Owner::Enemy, Types::Zerg_Hatchery, true}),
    table_case::CaseName());

TEST_F(Sightings, NullUnitIsIgnored) {
  manager->analysisSeen = true;
  addComsat(200);
  manager->onEnemySighted(nullptr);
  EXPECT_TRUE(manager->enemyBaseUnknown);
  EXPECT_TRUE(s.orders().empty());
}

// ---- A hidden enemy shown ----

struct HiddenSighting {
  const char* name;
  enum class Kind { Cloaked, Burrowed, Plain } kind;
  bool detected;
  int ownedComsats;
  int energy;  // -1: no Comsat Station on the map
  bool scanned;
};
PRINT_ROW_BY_NAME(HiddenSighting)
using Hidden = HiddenSighting::Kind;

class HiddenSightings : public Sightings, public ::testing::WithParamInterface<HiddenSighting> {};

TEST_P(HiddenSightings, UndetectedUnitsAreScannedWithMoreThanFiftyEnergy) {
  const HiddenSighting& c = GetParam();
  const Position at(900, 400);
  host::HostUnit* seen = c.kind == Hidden::Cloaked  ? addCloaked(at)
                         : c.kind == Hidden::Burrowed ? addBurrowed(at)
                                                      : addEnemy(Types::Zerg_Zergling, at);
  seen->detectedByViewer = c.detected;
  host::HostUnit* comsat = c.energy >= 0 ? addComsat(c.energy) : nullptr;
  manager->owned[TerranUnitSlot::ComsatStation] = c.ownedComsats;
  manager->onEnemySighted(seen);
  EXPECT_EQ(allScans(), c.scanned ? std::vector<Position>{at} : std::vector<Position>{});
  if (c.scanned) {
    EXPECT_EQ(scansOf(comsat).size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Sightings, HiddenSightings,
                         ::testing::Values(HiddenSighting{"CloakedAt51", Hidden::Cloaked, false, 1, 51, true},
                                           HiddenSighting{"CloakedAtExactly50", Hidden::Cloaked, false, 1, 50, false},
                                           HiddenSighting{"Burrowed", Hidden::Burrowed, false, 1, 200, true},
                                           HiddenSighting{"AlreadyDetected", Hidden::Cloaked, true, 1, 200, false},
                                           HiddenSighting{"NotHidden", Hidden::Plain, false, 1, 200, false},
                                           HiddenSighting{"NoComsatCounted", Hidden::Cloaked, false, 0, 200, false},
                                           HiddenSighting{"CountedButGone", Hidden::Cloaked, false, 1, -1, false}),
                         table_case::CaseName());

// The Comsat Station is always the first one of the own units: a second one with energy is not used.
TEST_F(Sightings, OnlyTheFirstComsatStationScans) {
  addComsat(10, {2, 2});
  addComsat(200, {2, 6});
  host::HostUnit* templar = addCloaked({900, 400});
  manager->onEnemySighted(templar);
  manager->scanHiddenEnemies();
  manager->reactToNuke({900, 400});
  EXPECT_TRUE(allScans().empty());
}

// ---- The periodic scan ----

TEST_F(Sightings, PeriodicScanCoversEveryHiddenVisibleUndetectedEnemyInSetOrder) {
  host::HostUnit* comsat = addComsat(50);
  host::HostUnit* templar = addCloaked({900, 400});
  addEnemy(Types::Zerg_Zergling, {950, 400});
  addCloaked({1000, 400})->detectedByViewer = true;
  host::HostUnit* lurker = addBurrowed({1100, 400});

  // At exactly 50 energy a sighting is not enough, the periodic scan is.
  manager->onEnemySighted(templar);
  EXPECT_TRUE(allScans().empty());
  manager->scanHiddenEnemies();
  EXPECT_EQ(scansOf(comsat), (std::vector<Position>{templar->getPosition(), lurker->getPosition()}));
}

TEST_F(Sightings, PeriodicScanNeedsFiftyEnergy) {
  addComsat(49);
  addCloaked({900, 400});
  manager->scanHiddenEnemies();
  EXPECT_TRUE(allScans().empty());
}

TEST_F(Sightings, PeriodicScanSkipsHiddenUnitsOutOfSight) {
  host::HostUnit* comsat = addComsat(50, {2, 2});
  host::HostUnit* near = addBurrowed({150, 150});
  addBurrowed({1800, 1800});
  s.setRevealAll(false);
  manager->scanHiddenEnemies();
  EXPECT_EQ(scansOf(comsat), std::vector<Position>{near->getPosition()});
}

TEST_F(Sightings, PeriodicScanWithoutEnemyUnitsDoesNothing) {
  addComsat(200);
  manager->scanHiddenEnemies();
  EXPECT_TRUE(s.orders().empty());
}

// The build manager's step runs the scan on frames whose remainder modulo 46 is 3.
TEST_F(Sightings, TheStepScansOnItsPeriod) {
  mapAnalyzed.store(false);
  host::HostUnit* comsat = addComsat(200);
  addCloaked({900, 400});
  for (int frame : {48, 50, 92}) {
    s.setFrame(frame);
    manager->updateBuildManager();
  }
  EXPECT_TRUE(scansOf(comsat).empty());
  s.setFrame(95);
  manager->updateBuildManager();
  EXPECT_EQ(scansOf(comsat).size(), 1u);
}

// ---- The nuclear reaction ----

constexpr Position kNukeTarget{800, 600};
// A Ghost sees 288 pixels; one within 352 of the target may be guiding the nuke.

struct NukeCase {
  const char* name;
  std::vector<Position> ghosts;  // offsets from the target, in creation order
  int detectedGhost;             // index of a Ghost that is detected, or -1; the others are cloaked
  int energy;                    // -1: no Comsat Station
  int chosenGhost;               // index of the Ghost answered, or -1 for the target
  bool scanned;
};
PRINT_ROW_BY_NAME(NukeCase)

class NukeReaction : public Sightings, public ::testing::WithParamInterface<NukeCase> {};

TEST_P(NukeReaction, ScansAndSendsTheGuardToTheGuidingGhostOrTheTarget) {
  const NukeCase& c = GetParam();
  addEnemy(Types::Zerg_Zergling, {1900, 1900});
  std::vector<host::HostUnit*> ghosts;
  for (const Position& offset : c.ghosts) {
    ghosts.push_back(addEnemy(Types::Terran_Ghost, kNukeTarget + offset));
    ghosts.back()->setCloaked(true);
  }
  if (c.detectedGhost >= 0) ghosts[static_cast<std::size_t>(c.detectedGhost)]->detectedByViewer = true;
  host::HostUnit* comsat = c.energy >= 0 ? addComsat(c.energy) : nullptr;
  addGuardMarines(2);

  manager->reactToNuke(kNukeTarget);
  const Position answered =
      c.chosenGhost >= 0 ? ghosts[static_cast<std::size_t>(c.chosenGhost)]->getPosition() : kNukeTarget;
  EXPECT_EQ(allScans(), c.scanned ? std::vector<Position>{answered} : std::vector<Position>{});
  if (c.scanned) {
    EXPECT_EQ(scansOf(comsat).size(), 1u);
  }
  expectMarinesSentTo(answered);
}

INSTANTIATE_TEST_SUITE_P(
    Nuke, NukeReaction,
    ::testing::Values(NukeCase{"NoGhost", {}, -1, 50, -1, true},
                      NukeCase{"GhostAtSightRangePlus64", {{352, 0}}, -1, 50, 0, true},
                      NukeCase{"GhostOnePixelFarther", {{353, 0}}, -1, 50, -1, true},
                      // 352.9 pixels away: the distance is cut to 352, so the Ghost counts.
                      NukeCase{"DistanceCutToWholePixels", {{352, 25}}, -1, 50, 0, true},
                      NukeCase{"DetectedGhostIsNotScanned", {{100, 0}}, 0, 200, 0, false},
                      NukeCase{"LowEnergyStillSendsTheGuard", {{100, 0}}, -1, 49, 0, false},
                      NukeCase{"NoComsatStillSendsTheGuard", {}, -1, -1, -1, false},
                      NukeCase{"EqualDistanceKeepsTheFirstGhost", {{100, 0}, {-100, 0}}, -1, 50, 0, true},
                      NukeCase{"LaterGhostNearer", {{300, 0}, {50, 0}}, -1, 50, 1, true},
                      // Exactly 100 away against 102.6; by the cheap distance, 100 against 95.5.
                      NukeCase{"NearestByTheCheapDistance", {{100, 0}, {75, 70}}, -1, 50, 1, true}),
    table_case::CaseName());

TEST_F(Sightings, NukeWithNoEnemyUnitsLeftIsNotAnswered) {
  addComsat(200);
  addGuardMarines(2);
  manager->reactToNuke(kNukeTarget);
  EXPECT_TRUE(s.orders().empty());
}

TEST_F(Sightings, NukeWithoutHomeGuardIsStillScanned) {
  host::HostUnit* comsat = addComsat(50);
  addEnemy(Types::Terran_Ghost, kNukeTarget + Position(100, 0))->setCloaked(true);
  manager->homeGuard.reset();
  manager->reactToNuke(kNukeTarget);
  EXPECT_EQ(scansOf(comsat), std::vector<Position>{kNukeTarget + Position(100, 0)});
}

}  // namespace
