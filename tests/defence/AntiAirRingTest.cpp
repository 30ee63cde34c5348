// The anti-air ring: which sides of the home region get anchors, where the anchors are found, the
// order in which turret slots are served, the rebuilding of lost turrets, and the footprint test.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BWTA.h>

#include "defence/GrupoAntiaereo.h"
#include "host/scenario/Scenario.h"
#include "support/TableCase.h"

using namespace BWAPI;
using Ring = GrupoAntiaereo;

namespace {

constexpr int kMapTiles = 64;
constexpr const char* kNoSlot = "Error en getPosicionMisileTurret, clase GrupoAntiaereo, no se encontro posicion";
constexpr const char* kBadSide =
    "Llamada erronea a metodo encontrarPosicion de la clase GrupoAntiaereo (parametro fuera de rango correcto)";

// A rectangle of tiles; right and bottom are exclusive.
struct TileRect {
  int left, top, right, bottom;
};

// Pixels; the outline below has a point at each corner and at the middle of each side.
struct PixelRect {
  int left, top, right, bottom;
  Position centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

BWTA::Polygon outlineOf(PixelRect r) {
  const Position c = r.centre();
  return BWTA::Polygon({{r.left, r.top},
                        {c.x, r.top},
                        {r.right, r.top},
                        {r.right, c.y},
                        {r.right, r.bottom},
                        {c.x, r.bottom},
                        {r.left, r.bottom},
                        {r.left, c.y}});
}

// The usual home: tiles 20 to 40 each way, centre (960, 960). Its side mid points lie on tiles
// (20, 30), (40, 30), (30, 20) and (30, 40), so each search starts there.
constexpr PixelRect kHome{640, 640, 1280, 1280};
const TilePosition kWestAnchor{22, 30};
const TilePosition kEastAnchor{38, 30};
const TilePosition kNorthAnchor{30, 22};
const TilePosition kSouthAnchor{30, 38};

void resetAnchors() {
  antiAirWest.reset();
  antiAirEast.reset();
  antiAirNorth.reset();
  antiAirSouth.reset();
}

std::optional<TilePosition> valueOf(const std::unique_ptr<TilePosition>& tile) {
  return tile != nullptr ? std::optional<TilePosition>(*tile) : std::nullopt;
}

class AntiAirRing : public ::testing::Test {
 protected:
  AntiAirRing() { resetAnchors(); }
  ~AntiAirRing() override { resetAnchors(); }

  // Tiles made unbuildable; only before start().
  void block(TileRect r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) map_.buildable[static_cast<std::size_t>(y * kMapTiles + x)] = 0;
  }
  void start() { s = std::make_unique<host::Scenario>(map_); }

  BWTA::Region* addHome(BWTA::Polygon outline, Position centre) {
    home = terrain_.addRegion(std::move(outline), centre);
    return home;
  }
  BWTA::Region* addHome(PixelRect r = kHome) { return addHome(outlineOf(r), r.centre()); }
  // A chokepoint centred at the point, into a region that leads on (or into a dead end). The home
  // region is the chokepoint's first region unless homeSecond.
  void addChokepoint(Position centre, bool leadsOn = true, bool homeSecond = false) {
    BWTA::Region* far = terrain_.addRegion({}, centre);
    const Position side1 = centre - Position(16, 0), side2 = centre + Position(16, 0);
    if (homeSecond)
      terrain_.addChokepoint(far, home, side1, side2);
    else
      terrain_.addChokepoint(home, far, side1, side2);
    if (leadsOn) terrain_.addChokepoint(far, terrain_.addRegion({}, centre), Position(0, 0), Position(0, 32));
  }
  // The exit chokepoint at this offset from the home's centre.
  void addExit(Position offset) { addChokepoint(home->getCenter() + offset); }

  host::HostUnit* turretAt(TilePosition tile) { return s->add(UnitTypes::Terran_Missile_Turret, tile); }
  // Asks for the next tile and registers a turret built there.
  host::HostUnit* buildNext(Ring& ring) {
    const std::unique_ptr<TilePosition> tile = ring.getPosicionMisileTurret();
    if (tile == nullptr) return nullptr;
    host::HostUnit* turret = turretAt(*tile);
    ring.addTurret(turret);
    return turret;
  }
  // The tiles served one after the other until none is left (at most 13).
  std::vector<TilePosition> serveAll(Ring& ring) {
    std::vector<TilePosition> tiles;
    for (int i = 0; i < 13; ++i) {
      host::HostUnit* turret = buildNext(ring);
      if (turret == nullptr) break;
      tiles.push_back(turret->getTilePosition());
    }
    return tiles;
  }

  std::unique_ptr<host::Scenario> s;
  BWTA::Region* home = nullptr;

 private:
  host::MapData map_ = host::openMap(kMapTiles, kMapTiles);
  BWTA::Terrain terrain_{kMapTiles, kMapTiles};
};

// ---- Which sides get anchors ----

struct SidesCase {
  const char* name;
  Position exit;  // offset of the exit chokepoint from the home's centre
  bool west, east, north, south;
};
PRINT_ROW_BY_NAME(SidesCase)

class ExitSides : public AntiAirRing, public ::testing::WithParamInterface<SidesCase> {};

// The side the exit lies toward gets no turrets: on a diagonal, neither of the two facing it does.
TEST_P(ExitSides, TheSidesFacingTheExitAreLeftOut) {
  const SidesCase& c = GetParam();
  start();
  addHome();
  addExit(c.exit);
  const Ring ring(home);
  const auto expect = [](bool set, const TilePosition& anchor) {
    return set ? std::optional<TilePosition>(anchor) : std::nullopt;
  };
  EXPECT_EQ(valueOf(antiAirWest), expect(c.west, kWestAnchor));
  EXPECT_EQ(valueOf(antiAirEast), expect(c.east, kEastAnchor));
  EXPECT_EQ(valueOf(antiAirNorth), expect(c.north, kNorthAnchor));
  EXPECT_EQ(valueOf(antiAirSouth), expect(c.south, kSouthAnchor));
  EXPECT_EQ(ring.capacity, 3 * (c.west + c.east + c.north + c.south));
  EXPECT_TRUE(ring.turretEntries.empty());
}

INSTANTIATE_TEST_SUITE_P(Ring, ExitSides,
                         ::testing::Values(SidesCase{"DueEast", {320, 0}, true, false, true, true},
                                           SidesCase{"DueWest", {-320, 0}, false, true, true, true},
                                           SidesCase{"DueNorth", {0, -320}, true, true, false, true},
                                           SidesCase{"DueSouth", {0, 320}, true, true, true, false},
                                           SidesCase{"NorthByEast", {50, -300}, true, true, false, true},
                                           SidesCase{"EastByNorth", {300, -50}, true, false, true, true},
                                           SidesCase{"NorthWestDiagonal", {-200, -200}, false, true, false, true},
                                           SidesCase{"SouthEastDiagonal", {200, 200}, true, false, true, false},
                                           SidesCase{"AtTheCentre", {0, 0}, false, false, false, false}),
                         table_case::CaseName());

struct EdgeCase {
  const char* name;
  PixelRect home;
  bool exitEast;  // else west
  bool west, east, north, south;
};
PRINT_ROW_BY_NAME(EdgeCase)

class MapEdges : public AntiAirRing, public ::testing::WithParamInterface<EdgeCase> {};

// A side whose outline comes within 4 tiles (128 pixels) of its map edge gets no turrets.
TEST_P(MapEdges, SidesAgainstTheMapEdgeAreLeftOut) {
  const EdgeCase& c = GetParam();
  start();
  addHome(c.home);
  addExit({c.exitEast ? 200 : -200, 0});
  const Ring ring(home);
  EXPECT_EQ(antiAirWest != nullptr, c.west);
  EXPECT_EQ(antiAirEast != nullptr, c.east);
  EXPECT_EQ(antiAirNorth != nullptr, c.north);
  EXPECT_EQ(antiAirSouth != nullptr, c.south);
  EXPECT_EQ(ring.capacity, 3 * (c.west + c.east + c.north + c.south));
}

// The map is 2048 pixels square, so the east and south limits are 1920.
INSTANTIATE_TEST_SUITE_P(Ring, MapEdges,
                         ::testing::Values(EdgeCase{"WestAt128", {128, 640, 768, 1280}, true, false, false, true, true},
                                           EdgeCase{"WestAt129", {129, 640, 769, 1280}, true, true, false, true, true},
                                           EdgeCase{"NorthAt128", {640, 128, 1280, 768}, true, true, false, false, true},
                                           EdgeCase{"NorthAt129", {640, 129, 1280, 769}, true, true, false, true, true},
                                           EdgeCase{"EastAt1920", {1280, 640, 1920, 1280}, false, false, false, true, true},
                                           EdgeCase{"EastAt1919", {1279, 640, 1919, 1280}, false, false, true, true, true},
                                           EdgeCase{"SouthAt1920", {640, 1280, 1280, 1920}, true, true, false, true, false},
                                           EdgeCase{"SouthAt1919", {640, 1279, 1280, 1919}, true, true, false, true, true}),
                         table_case::CaseName());

// The edge test looks at the outline's extreme points, the search starts from the point in the band
// across the centre (strictly within 96 pixels; the first of equals wins).
TEST_F(AntiAirRing, ExtremesDecideTheEdgeAndTheBandDecidesTheStart) {
  start();
  BWTA::Polygon outline = outlineOf(kHome);
  outline.insert(outline.begin(), {{600, 864}, {640, 900}, {640, 1000}});
  addHome(outline, kHome.centre());
  addExit({320, 0});
  Ring first(home);
  // (600, 864) lies on the band's edge: left out, else the anchor would be (20, 27).
  EXPECT_EQ(valueOf(antiAirWest), TilePosition(22, 28));

  BWTA::Polygon spiked = outlineOf(kHome);
  spiked.push_back({100, 700});
  addHome(spiked, kHome.centre());
  addExit({320, 0});
  Ring second(home);
  EXPECT_EQ(antiAirWest, nullptr);
  EXPECT_EQ(valueOf(antiAirNorth), kNorthAnchor);
  EXPECT_EQ(second.capacity, 6);
}

// The exit is the first chokepoint whose far region has another chokepoint, whichever of its two
// regions the home region is.
TEST_F(AntiAirRing, TheExitIsTheFirstChokepointThatLeadsOn) {
  start();
  addHome();
  // Two dead ends first, with the home region once first and once second: the far region is the
  // other one.
  addChokepoint(kHome.centre() + Position(0, -320), /*leadsOn=*/false);
  addChokepoint(kHome.centre() + Position(-320, 0), /*leadsOn=*/false, /*homeSecond=*/true);
  addChokepoint(kHome.centre() + Position(320, 0), /*leadsOn=*/true, /*homeSecond=*/true);
  addChokepoint(kHome.centre() + Position(0, 320), /*leadsOn=*/true);
  const Ring ring(home);
  // The exit due east: west, north and south.
  EXPECT_NE(antiAirWest, nullptr);
  EXPECT_EQ(antiAirEast, nullptr);
  EXPECT_NE(antiAirNorth, nullptr);
  EXPECT_NE(antiAirSouth, nullptr);
}

TEST_F(AntiAirRing, WithoutRegionExitOrOutlineThereIsNoRing) {
  start();
  const auto expectNoRing = [](const Ring& ring) {
    EXPECT_EQ(ring.capacity, 0);
    EXPECT_FALSE(ring.needsTurret());
    EXPECT_EQ(antiAirWest, nullptr);
    EXPECT_EQ(antiAirEast, nullptr);
    EXPECT_EQ(antiAirNorth, nullptr);
    EXPECT_EQ(antiAirSouth, nullptr);
  };
  expectNoRing(Ring(nullptr));  // no home region
  addHome();
  expectNoRing(Ring(home));  // no chokepoint at all
  addChokepoint(kHome.centre() + Position(320, 0), /*leadsOn=*/false);
  expectNoRing(Ring(home));  // only a dead end
  addHome(BWTA::Polygon(), kHome.centre());
  addExit({320, 0});
  expectNoRing(Ring(home));  // an exit, but no outline
}

// A new group answers for its own home only: anchors of an earlier one do not survive it.
TEST_F(AntiAirRing, ANewGroupReplacesEveryAnchor) {
  start();
  addHome();
  addExit({-320, 0});
  Ring first(home);
  ASSERT_NE(antiAirEast, nullptr);
  addHome();
  addExit({320, 0});
  Ring second(home);
  EXPECT_EQ(antiAirEast, nullptr);
  EXPECT_EQ(second.capacity, 9);
}

// ---- The anchor search ----

struct SearchCase {
  const char* name;
  int side;
  Position start;
  std::vector<TileRect> blocked;
  std::optional<TilePosition> anchor;
};
PRINT_ROW_BY_NAME(SearchCase)

class AnchorSearch : public AntiAirRing, public ::testing::WithParamInterface<SearchCase> {};

// Each step moves one tile inward and needs three turret footprints in a row along the border.
TEST_P(AnchorSearch, FindsTheFirstStepWithThreeFootprints) {
  const SearchCase& c = GetParam();
  for (const TileRect& r : c.blocked) block(r);
  start();
  addHome();
  Ring ring(home);
  EXPECT_EQ(valueOf(ring.encontrarPosicion(c.side, c.start)), c.anchor);
  EXPECT_TRUE(s->printed().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ring, AnchorSearch,
    ::testing::Values(SearchCase{"West", Ring::kWest, {640, 960}, {}, TilePosition(22, 30)},
                      SearchCase{"WestBorderBlocked", Ring::kWest, {640, 960}, {{20, 28, 21, 34}}, TilePosition(23, 30)},
                      // One tile under the southern footprint holds the first two steps back.
                      SearchCase{"WestFlankBlocked", Ring::kWest, {650, 970}, {{20, 33, 22, 34}}, TilePosition(24, 30)},
                      SearchCase{"WestFoundAtTheTenthStep", Ring::kWest, {640, 960}, {{20, 28, 29, 34}}, TilePosition(31, 30)},
                      SearchCase{"WestNothingInTenSteps", Ring::kWest, {640, 960}, {{20, 28, 30, 34}}, std::nullopt},
                      SearchCase{"EastBorderBlocked", Ring::kEast, {1280, 960}, {{41, 28, 42, 34}}, TilePosition(37, 30)},
                      SearchCase{"NorthBorderBlocked", Ring::kNorth, {960, 640}, {{28, 20, 34, 21}}, TilePosition(30, 23)},
                      SearchCase{"SouthBorderBlocked", Ring::kSouth, {960, 1280}, {{28, 41, 34, 42}}, TilePosition(30, 37)}),
    table_case::CaseName());

TEST_F(AntiAirRing, UnknownSideIsReportedAndFindsNothing) {
  start();
  addHome();
  Ring ring(home);
  for (int side : {-1, 4}) {
    s->clearLog();
    EXPECT_EQ(ring.encontrarPosicion(side, {960, 960}), nullptr);
    EXPECT_EQ(s->printed(), std::vector<std::string>{kBadSide});
  }
}

// A side whose search fails adds no slots, and the slots are served without it.
TEST_F(AntiAirRing, SideWithoutAnchorAddsNoSlots) {
  block({20, 28, 30, 34});
  start();
  addHome();
  addExit({320, 0});
  Ring ring(home);
  EXPECT_EQ(antiAirWest, nullptr);
  EXPECT_EQ(ring.capacity, 6);
  EXPECT_EQ(serveAll(ring).front(), TilePosition(30, 21));
}

// ---- Serving the slots ----

// Sides are tried west, east, north, south but served west, north, east, south; each side's first
// turret stands one tile nearer its map edge than the two that flank it.
TEST_F(AntiAirRing, SlotsAreServedSideBySideThenAnErrorIsPrinted) {
  start();
  addHome();
  addExit({320, 0});
  Ring ring(home);
  EXPECT_EQ(serveAll(ring), (std::vector<TilePosition>{{21, 30}, {22, 28}, {22, 32},    // west
                                                       {30, 21}, {28, 22}, {32, 22},    // north
                                                       {30, 39}, {28, 38}, {32, 38}}));  // south
  EXPECT_FALSE(ring.needsTurret());
  EXPECT_EQ(s->printed(), std::vector<std::string>{kNoSlot});
}

TEST_F(AntiAirRing, ServingPassesOverMissingSidesAndTakesNorthBeforeEast) {
  start();
  addHome();
  Ring ring(home);
  antiAirWest = std::make_unique<TilePosition>(10, 30);
  antiAirEast = std::make_unique<TilePosition>(50, 30);
  ring.capacity = 6;
  // Without north, the fourth turret is east's first.
  const std::vector<TilePosition> westAndEast{{9, 30}, {10, 28}, {10, 32}, {51, 30}, {50, 28}, {50, 32}};
  EXPECT_EQ(serveAll(ring), westAndEast);

  // With all four sides, the fifth turret is north's second.
  Ring full(home);
  antiAirWest = std::make_unique<TilePosition>(10, 30);
  antiAirNorth = std::make_unique<TilePosition>(30, 10);
  antiAirEast = std::make_unique<TilePosition>(50, 30);
  antiAirSouth = std::make_unique<TilePosition>(30, 50);
  for (int i = 0; i < 4; ++i) full.addTurret(turretAt({2 + 2 * i, 60}));
  EXPECT_EQ(valueOf(full.getPosicionMisileTurret()), TilePosition(28, 10));
}

// A lost turret's tile comes before any new slot; the turret rebuilt there takes over its entry.
TEST_F(AntiAirRing, LostTurretsAreRebuiltInPlaceFirst) {
  start();
  addHome();
  addExit({320, 0});
  Ring ring(home);
  host::HostUnit* first = buildNext(ring);
  buildNext(ring);
  s->world().killUnit(first);
  EXPECT_TRUE(ring.needsTurret());
  EXPECT_EQ(ring.countAliveTurrets(), 1);
  EXPECT_EQ(valueOf(ring.getPosicionMisileTurret()), TilePosition(21, 30));

  host::HostUnit* rebuilt = buildNext(ring);
  EXPECT_EQ(rebuilt->getTilePosition(), TilePosition(21, 30));
  ASSERT_EQ(ring.turretEntries.size(), 2u);
  EXPECT_EQ(ring.turretEntries.front().turret, rebuilt);
  EXPECT_EQ(ring.countAliveTurrets(), 2);
  EXPECT_EQ(valueOf(ring.getPosicionMisileTurret()), TilePosition(22, 32));
}

// Every registered turret takes the next slot's place, wherever it stands.
TEST_F(AntiAirRing, AnyRegisteredTurretAdvancesTheSlots) {
  start();
  addHome();
  addExit({320, 0});
  Ring ring(home);
  ring.addTurret(turretAt({2, 60}));
  ring.addTurret(turretAt({5, 60}));
  EXPECT_EQ(valueOf(ring.getPosicionMisileTurret()), TilePosition(22, 32));
}

struct NeedCase {
  const char* name;
  int capacity;
  int living;
  int dead;
  bool needs;
};
PRINT_ROW_BY_NAME(NeedCase)

class NeedsTurret : public AntiAirRing, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(NeedsTurret, WhileEntriesOrLivingTurretsAreBelowCapacity) {
  const NeedCase& c = GetParam();
  start();
  addHome();
  Ring ring(home);
  ring.capacity = c.capacity;
  for (int i = 0; i < c.living + c.dead; ++i) {
    host::HostUnit* turret = turretAt({2 + 3 * i, 60});
    ring.addTurret(turret);
    if (i >= c.living) s->world().killUnit(turret);
  }
  EXPECT_EQ(ring.needsTurret(), c.needs);
}

INSTANTIATE_TEST_SUITE_P(Ring, NeedsTurret,
                         ::testing::Values(NeedCase{"NoCapacity", 0, 0, 0, false},
                                           NeedCase{"Room", 3, 2, 0, true},
                                           NeedCase{"Full", 3, 3, 0, false},
                                           NeedCase{"OneLost", 3, 2, 1, true},
                                           NeedCase{"MoreLivingThanCapacity", 3, 3, 1, false}),
                         table_case::CaseName());

// ---- The footprint test ----

struct FootprintCase {
  const char* name;
  TilePosition tile;
  UnitType type;
  bool buildable;
};
PRINT_ROW_BY_NAME(FootprintCase)

class Footprint : public AntiAirRing, public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(Footprint, WholeFootprintOnTheMapAndBuildable) {
  block({11, 11, 12, 12});
  start();
  EXPECT_EQ(isBuildableArea(GetParam().tile, GetParam().type), GetParam().buildable);
}

INSTANTIATE_TEST_SUITE_P(
    Ring, Footprint,
    ::testing::Values(FootprintCase{"Open", {5, 5}, UnitTypes::Terran_Missile_Turret, true},
                      FootprintCase{"CoversABlockedTile", {10, 10}, UnitTypes::Terran_Missile_Turret, false},
                      FootprintCase{"NextToABlockedTile", {12, 12}, UnitTypes::Terran_Missile_Turret, true},
                      FootprintCase{"BarracksReachesTheBlockedTile", {8, 10}, UnitTypes::Terran_Barracks, false},
                      FootprintCase{"InTheMapsCorner", {62, 62}, UnitTypes::Terran_Missile_Turret, true},
                      FootprintCase{"OverTheEastEdge", {63, 10}, UnitTypes::Terran_Missile_Turret, false},
                      FootprintCase{"AtTheMapWidth", {64, 10}, UnitTypes::Terran_Missile_Turret, false},
                      FootprintCase{"BeyondTheMapHeight", {10, 65}, UnitTypes::Terran_Missile_Turret, false},
                      FootprintCase{"NegativeX", {-1, 10}, UnitTypes::Terran_Missile_Turret, false},
                      FootprintCase{"NegativeY", {10, -1}, UnitTypes::Terran_Missile_Turret, false}),
    table_case::CaseName());

}  // namespace
