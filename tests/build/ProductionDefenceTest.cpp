// The production pass's defence steps: which chokepoint defence gets the next bunker, and which of
// the main defence, the anti-air ring and the natural defence gets the next missile turret. The
// tiles are the defences' own answers; the tests check who is served and on what gates.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProductionWorld.h"
#include "build/Production.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"

using namespace BWAPI;
using host::OrderKind;
using Slot = TerranUnitSlot;

namespace {

constexpr const char* kNoBunkerTile = "ERROR: No encuentro posicion para construir el bunker";
// First bunker tiles of the two lines, horizontal rows well apart.
constexpr TilePosition kMainLine{8, 20};
constexpr TilePosition kNaturalLine{30, 40};
// A row in the unbuildable corner: the game refuses its three bunker sites and its two turret sites
// (unbuildable ground, or off the map), for good.
constexpr TilePosition kRefusedLine{59, 1};

enum class Served { Nobody, Main, Ring, Natural };
// What a defence's search left it: a line the game takes, no line at all, or a line the game refuses
// at every site.
enum class Line { Open, None, Refused };

// The first bunker tile of a line of the kind: `open` where the game takes the line, null for none.
const TilePosition* firstTile(Line line, const TilePosition& open) {
  if (line == Line::None) return nullptr;
  return line == Line::Open ? &open : &kRefusedLine;
}

}  // namespace

class DefenceWorld : public ProductionWorld {
 protected:
  ~DefenceWorld() override { antiAirWest.reset(); }

  // A defence with a horizontal line of bunkers starting at `line`, or none without a line.
  std::unique_ptr<ChokeDefense> makeDefence(BWTA::Region* region, const TilePosition* line) {
    auto defence = std::make_unique<ChokeDefense>(*region->getChokepoints().begin(), region);
    defence->bunkerTile = line != nullptr ? std::make_unique<TilePosition>(*line) : nullptr;
    defence->orientation = 90;
    return defence;
  }
  // Living units of a type handed to a defence list, standing out of the way.
  std::vector<host::HostUnit*> addUnits(UnitType type, int count) {
    std::vector<host::HostUnit*> units;
    for (int i = 0; i < count; ++i) units.push_back(add(type, {2 + 3 * static_cast<int>(parked_++), 60}));
    return units;
  }
  void giveBunkers(ChokeDefense& defence, int count) {
    for (host::HostUnit* bunker : addUnits(UnitTypes::Terran_Bunker, count)) defence.bunkers.push_back(bunker);
  }
  void giveTurrets(ChokeDefense& defence, int count) {
    for (host::HostUnit* turret : addUnits(UnitTypes::Terran_Missile_Turret, count)) defence.turrets.push_back(turret);
  }
  void giveTanks(ChokeDefense& defence, int count) {
    for (host::HostUnit* tank : addUnits(UnitTypes::Terran_Siege_Tank_Siege_Mode, count))
      defence.tanks.emplace_back(std::make_unique<Position>(tank->getPosition()), tank);
  }

 private:
  unsigned parked_ = 0;
};

// ---- Step 15: bunkers ----

struct BunkerCase {
  const char* name;
  int mainBunkers;     // -1: no main defence
  int naturalBunkers;  // -1: no natural defence
  int minerals;
  int ownedBunkers;
  int latch;
  Served served;
  // A served defence without a line the game takes has no tile to offer: the pass says so.
  Line mainLine = Line::Open;
  Line naturalLine = Line::Open;
};

class BunkerStep : public DefenceWorld, public ::testing::WithParamInterface<BunkerCase> {};

// The main defence first while it has fewer than 3 living bunkers and a site the game takes (or no
// line at all), then the natural; the chosen defence's tile gets the Bunker, or the pass says it
// found none.
TEST_P(BunkerStep, ServesTheFirstDefenceThatNeedsOne) {
  const BunkerCase& c = GetParam();
  addWorker();
  if (c.mainBunkers >= 0) {
    manager->mainDefense = makeDefence(home, firstTile(c.mainLine, kMainLine));
    giveBunkers(*manager->mainDefense, c.mainBunkers);
  }
  if (c.naturalBunkers >= 0) {
    manager->naturalDefense = makeDefence(natural, firstTile(c.naturalLine, kNaturalLine));
    giveBunkers(*manager->naturalDefense, c.naturalBunkers);
  }
  for (const auto& [defence, line] : {std::pair{manager->mainDefense.get(), c.mainLine},
                                      std::pair{manager->naturalDefense.get(), c.naturalLine}}) {
    if (defence != nullptr && line == Line::Refused) {
      ASSERT_EQ(defence->getBunkerPosition(), nullptr) << "the game refuses every site of the line";
    }
  }
  setOwned(Slot::Bunker, c.ownedBunkers);
  setWanted(Slot::Bunker, 7);
  setStock(c.minerals, 0);
  manager->constructionPending = c.latch;

  const bool servedHasLine = (c.served == Served::Main ? c.mainLine : c.naturalLine) == Line::Open;
  std::unique_ptr<TilePosition> expected;
  if (c.served == Served::Main) expected = manager->mainDefense->getBunkerPosition();
  if (c.served == Served::Natural) expected = manager->naturalDefense->getBunkerPosition();
  produce(*manager);

  const std::vector<host::OrderRecord> builds = ordersOfKind(OrderKind::Build);
  if (c.served == Served::Nobody) {
    EXPECT_TRUE(builds.empty());
    EXPECT_TRUE(s.printed().empty());
  } else if (!servedHasLine) {
    EXPECT_TRUE(builds.empty());
    EXPECT_EQ(s.printed(), std::vector<std::string>{kNoBunkerTile});
  } else {
    ASSERT_NE(expected, nullptr) << "the line's first tile is free";
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0].unitType, UnitTypes::Terran_Bunker);
    EXPECT_EQ(builds[0].tile, *expected);
    EXPECT_TRUE(s.printed().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Choice, BunkerStep,
    ::testing::Values(
        BunkerCase{"MainFirst", 0, 0, 151, 0, 0, Served::Main},
        BunkerCase{"MainFullThenNatural", 3, 2, 151, 5, 0, Served::Natural},
        BunkerCase{"BothFull", 3, 3, 1000, 6, 0, Served::Nobody},
        BunkerCase{"NaturalWithoutMain", -1, 0, 151, 0, 0, Served::Natural},
        BunkerCase{"NoDefenceYet", -1, -1, 1000, 0, 0, Served::Nobody},
        BunkerCase{"HundredFiftyMinerals", 0, 0, 150, 0, 0, Served::Nobody},
        BunkerCase{"EnoughOwned", 0, 0, 1000, 7, 0, Served::Nobody},
        BunkerCase{"LatchRaised", 0, 0, 1000, 0, 1, Served::Nobody},
        // The main has no tile to offer: the natural is not tried.
        BunkerCase{"MainWithoutALineIsStillChosen", 0, 0, 151, 0, 0, Served::Main, Line::None},
        BunkerCase{"NaturalWithoutALine", 3, 0, 151, 3, 0, Served::Natural, Line::Open, Line::None},
        // The game refuses every site of the main's line: the natural is served in its place, and
        // when it has no tile either, the pass says so once.
        BunkerCase{"RefusedMainPassesToTheNatural", 0, 0, 151, 0, 0, Served::Natural, Line::Refused},
        BunkerCase{"RefusedMainThenNaturalWithoutALine", 0, 0, 151, 0, 0, Served::Natural, Line::Refused, Line::None},
        BunkerCase{"RefusedMainAndRefusedNatural", 0, 0, 151, 0, 0, Served::Natural, Line::Refused, Line::Refused},
        BunkerCase{"RefusedMainAndAFullNatural", 0, 3, 151, 3, 0, Served::Main, Line::Refused}),
    CaseName());

// A line whose three tiles the game refuses (the home geyser covers two, the third lies off the map)
// gets no order that would fail on every pass: the pass says it has no tile.
TEST_F(DefenceWorld, ALineTheGameRefusesIsReportedNotBuiltOn) {
  addWorker();
  const TilePosition onTheGeyser = kHomeGeyserTile;
  manager->mainDefense = makeDefence(home, &onTheGeyser);
  setWanted(Slot::Bunker, 1);
  setStock(1000, 0);

  produce(*manager);

  EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
  EXPECT_EQ(s.printed(), std::vector<std::string>{kNoBunkerTile});
}

// ---- Step 16: missile turrets ----

struct TurretCase {
  const char* name;
  Line mainLine;     // the main's turret tiles come from its line
  int mainTurrets;
  int mainTanks;
  int ringCapacity;  // -1: no anti-air ring
  int naturalTurrets;  // -1: no natural defence
  int ownedTurrets;
  int ownedBays;
  int minerals;
  int latch;
  Served served;
};

class TurretStep : public DefenceWorld, public ::testing::WithParamInterface<TurretCase> {};

// The target is 2 per defence plus the ring's capacity; the first branch whose tests pass is the one
// carried out.
TEST_P(TurretStep, ServesTheFirstBranchThatPasses) {
  const TurretCase& c = GetParam();
  addWorker();
  manager->mainDefense = makeDefence(home, firstTile(c.mainLine, kMainLine));
  giveTurrets(*manager->mainDefense, c.mainTurrets);
  giveTanks(*manager->mainDefense, c.mainTanks);
  if (c.mainLine == Line::Refused) {
    ASSERT_EQ(manager->mainDefense->getTurretPosition(), nullptr) << "the game refuses both turret sites";
  }
  if (c.ringCapacity >= 0) {
    manager->antiAir = std::make_unique<GrupoAntiaereo>(home);
    manager->antiAir->capacity = c.ringCapacity;
    antiAirWest = std::make_unique<TilePosition>(6, 10);
  }
  if (c.naturalTurrets >= 0) {
    manager->naturalDefense = makeDefence(natural, &kNaturalLine);
    giveTurrets(*manager->naturalDefense, c.naturalTurrets);
  }
  setOwned(Slot::EngineeringBay, c.ownedBays);
  setOwned(Slot::MissileTurret, c.ownedTurrets);
  setStock(c.minerals, 0);
  manager->constructionPending = c.latch;

  std::unique_ptr<TilePosition> expected;
  if (c.served == Served::Main) expected = manager->mainDefense->getTurretPosition();
  if (c.served == Served::Natural) expected = manager->naturalDefense->getTurretPosition();
  if (c.served == Served::Ring) {
    ASSERT_TRUE(manager->antiAir->needsTurret());
    expected = manager->antiAir->getPosicionMisileTurret();
  }
  if (c.served != Served::Nobody) {
    ASSERT_NE(expected, nullptr) << "the served defence or ring has a free turret tile";
  }
  s.clearLog();
  produce(*manager);

  const std::vector<host::OrderRecord> builds = ordersOfKind(OrderKind::Build);
  if (c.served == Served::Nobody) {
    EXPECT_TRUE(s.orders().empty());
    return;
  }
  ASSERT_EQ(builds.size(), 1u);
  EXPECT_EQ(builds[0].unitType, UnitTypes::Terran_Missile_Turret);
  EXPECT_EQ(builds[0].tile, *expected);
}

INSTANTIATE_TEST_SUITE_P(
    Choice, TurretStep,
    ::testing::Values(
        TurretCase{"MainFirst", Line::Open, 0, 0, 3, 0, 0, 1, 101, 0, Served::Main},
        TurretCase{"TargetReached", Line::Open, 0, 0, 3, 0, 7, 1, 1000, 0, Served::Nobody},
        TurretCase{"NoEngineeringBay", Line::Open, 0, 0, 3, 0, 0, 0, 1000, 0, Served::Nobody},
        TurretCase{"HundredMinerals", Line::Open, 0, 3, 3, 0, 0, 1, 100, 0, Served::Nobody},
        TurretCase{"LatchRaised", Line::Open, 0, 3, 3, 0, 0, 1, 1000, 1, Served::Nobody},
        TurretCase{"RingOnceTheMainHoldsTanks", Line::Open, 2, 3, 3, 0, 2, 1, 101, 0, Served::Ring},
        TurretCase{"OuterTurretsWaitForTanks", Line::Open, 2, 2, 3, 0, 2, 1, 1000, 0, Served::Nobody},
        TurretCase{"NaturalWithoutRing", Line::Open, 2, 3, -1, 0, 2, 1, 101, 0, Served::Natural},
        TurretCase{"NaturalAfterAFullRing", Line::Open, 2, 3, 0, 1, 3, 1, 101, 0, Served::Natural},
        // The main's branch passes its tests but has no tile: the natural is not tried in this pass.
        TurretCase{"FirstPassingBranchOnly", Line::None, 0, 3, -1, 0, 0, 1, 1000, 0, Served::Nobody},
        // The game refuses both turret sites of the main's line: its branch fails, the next is served.
        TurretCase{"RefusedMainPassesToTheRing", Line::Refused, 0, 3, 3, 0, 0, 1, 101, 0, Served::Ring},
        TurretCase{"RefusedMainPassesToTheNatural", Line::Refused, 0, 3, -1, 0, 0, 1, 101, 0, Served::Natural},
        TurretCase{"RefusedMainStillLeavesTheOthersWaitingForTanks", Line::Refused, 0, 2, 3, 0, 0, 1, 1000, 0,
                   Served::Nobody}),
    CaseName());

// An unexplored ring tile is scanned by the first Comsat Station, which needs more than 50 energy.
TEST_F(DefenceWorld, UnexploredRingTileIsScanned) {
  addWorker();
  manager->mainDefense = makeDefence(home, &kMainLine);
  giveTurrets(*manager->mainDefense, 2);
  giveTanks(*manager->mainDefense, 3);
  manager->antiAir = std::make_unique<GrupoAntiaereo>(home);
  manager->antiAir->capacity = 3;
  antiAirWest = std::make_unique<TilePosition>(6, 10);
  ASSERT_TRUE(manager->antiAir->needsTurret()) << "the ring has room and a tile";
  const std::unique_ptr<TilePosition> tile = manager->antiAir->getPosicionMisileTurret();
  ASSERT_NE(tile, nullptr);
  s.setRevealAll(false);
  s.setExplored(*tile, false);
  host::HostUnit* comsat = add(UnitTypes::Terran_Comsat_Station, {40, 50});
  setOwned(Slot::EngineeringBay, 1);
  setOwned(Slot::MissileTurret, 2);
  setStock(1000, 0);

  comsat->setEnergy(50);
  produce(*manager);
  EXPECT_TRUE(s.orders().empty());

  comsat->setEnergy(51);
  produce(*manager);
  const std::vector<host::OrderRecord> scans = ordersOfKind(OrderKind::UseTechAtPosition);
  ASSERT_EQ(scans.size(), 1u);
  EXPECT_EQ(scans[0].unitId, comsat->getID());
  EXPECT_EQ(scans[0].tech, TechTypes::Scanner_Sweep);
  EXPECT_EQ(scans[0].position, Position(*tile));
  EXPECT_TRUE(ordersOfKind(OrderKind::Build).empty());
}
