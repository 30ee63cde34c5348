/*
 * Builds the shared production-test world: an open map with an unbuildable strip, three band
 * regions joined by two chokepoints, two bases each with a neutral geyser, and a build manager
 * holding a squad, a guard and a home tile. The terrain, the analysed flag and the home region are
 * globals that the constructor sets and the destructor clears. The other helpers place add-ons and
 * filter the scenario's order log.
 */
#include "ProductionWorld.h"

#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/HomeGuard.h"

namespace {

constexpr int kTile = BWAPI::TILE_SIZE;

// Clears a 4-row strip from corner to the right edge, indexing row-major as y * size + x; with
// size 64 and corner {56, 0} that is x 56 to 63, y 0 to 3, 32 tiles.
host::MapData fieldWithUnbuildableCorner(int size, BWAPI::TilePosition corner) {
  host::MapData map = host::openMap(size, size);
  for (int y = corner.y; y < corner.y + 4; ++y)
    for (int x = corner.x; x < size; ++x) map.buildable[static_cast<std::size_t>(y * size + x)] = 0;
  return map;
}

// A region covering the columns [left, right) of the whole map's height.
BWTA::Region* addBand(BWTA::Terrain& terrain, int left, int right, int height) {
  // The outline is in pixels, hence kTile; for columns 0 to 24 on a 64-tile map the centre is
  // (384, 1024).
  BWTA::Polygon outline({{left * kTile, 0}, {right * kTile, 0}, {right * kTile, height * kTile}, {left * kTile, height * kTile}});
  BWTA::Region* region = terrain.addRegion(outline, {(left + right) * kTile / 2, height * kTile / 2});
  // Each tile is also mapped to the region, so tile lookups find this band.
  for (int x = left; x < right; ++x)
    for (int y = 0; y < height; ++y) terrain.setRegionAt({x, y}, region);
  return region;
}

// A chokepoint across the whole border column between two bands, in the map's middle rows.
void joinBands(BWTA::Terrain& terrain, BWTA::Region* west, BWTA::Region* east, int borderColumn) {
  terrain.addChokepoint(west, east, {borderColumn * kTile, 28 * kTile}, {borderColumn * kTile, 36 * kTile});
}

}  // namespace

ProductionWorld::ProductionWorld(BWAPI::Race enemyRace)
    : s(fieldWithUnbuildableCorner(kMapSize, kUnbuildableCorner), enemyRace) {
  homeGeyser = s.add(BWAPI::UnitTypes::Resource_Vespene_Geyser, kHomeGeyserTile, s.neutral());
  naturalGeyser = s.add(BWAPI::UnitTypes::Resource_Vespene_Geyser, kNaturalGeyserTile, s.neutral());
  s.self()->setStartLocation(kHomeBaseTile);

  auto terrain = std::make_unique<BWTA::Terrain>(kMapSize, kMapSize);
  home = addBand(*terrain, 0, 24, kMapSize);
  natural = addBand(*terrain, 24, 44, kMapSize);
  far = addBand(*terrain, 44, kMapSize, kMapSize);
  joinBands(*terrain, home, natural, 24);
  joinBands(*terrain, natural, far, 44);
  homeBase = terrain->addBaseLocation(kHomeBaseTile, home, true);
  homeBase->addGeyser(homeGeyser);
  naturalBase = terrain->addBaseLocation(kNaturalBaseTile, natural, false);
  naturalBase->addGeyser(naturalGeyser);
  terrain->connectReachableRegions();
  // The terrain is handed over here; home, natural, far and the base pointers stay valid while it
  // is installed.
  BWTA::setTerrain(std::move(terrain));

  homeRegion = home;
  mapAnalyzed.store(true);
  manager = std::make_unique<BuildManager>();
  // The manager makes its squad and guard when it starts; the tests rely on both being there.
  if (manager->Easy == nullptr) manager->Easy = std::make_unique<AttackSquad>();
  if (manager->homeGuard == nullptr) manager->homeGuard = std::make_unique<HomeGuard>();
  manager->homeTile = std::make_unique<BWAPI::TilePosition>(kHomeBaseTile);
  setStock(0, 0);
}

// Undoes the constructor's globals, manager first, so the next test does not see this test's
// terrain or analysed flag.
ProductionWorld::~ProductionWorld() {
  manager.reset();
  mapAnalyzed.store(false);
  homeRegion = nullptr;
  BWTA::setTerrain(nullptr);
}

host::HostUnit* ProductionWorld::addAddon(host::HostUnit* parent, BWAPI::UnitType addon) {
  const BWAPI::TilePosition at = parent->getTilePosition();
  const BWAPI::UnitType parentType = parent->getType();
  // Right of the parent, bottom-aligned: a 2x2 Machine Shop on a 4x3 Factory at (10, 44) lands at
  // (14, 45).
  host::HostUnit* unit = s.add(
      addon, {at.x + parentType.tileWidth(), at.y + parentType.tileHeight() - addon.tileHeight()});
  parent->setAddon(unit);
  unit->setAddonParent(parent);
  return unit;
}

std::vector<host::OrderRecord> ProductionWorld::ordersOfKind(host::OrderKind kind) const {
  std::vector<host::OrderRecord> result;
  for (const host::OrderRecord& order : s.orders())
    if (order.kind == kind) result.push_back(order);
  return result;
}

std::vector<host::OrderRecord> ProductionWorld::trainOrders(BWAPI::UnitType type) const {
  std::vector<host::OrderRecord> result;
  for (const host::OrderRecord& order : ordersOfKind(host::OrderKind::Train))
    if (order.unitType == type) result.push_back(order);
  return result;
}

host::OrderRecord ProductionWorld::onlyBuildOrder() const {
  const std::vector<host::OrderRecord> builds = ordersOfKind(host::OrderKind::Build);
  // Non-fatal: a wrong count is reported, then the first order or a default record is returned so
  // the caller can continue.
  EXPECT_EQ(builds.size(), 1u);
  if (!builds.empty()) return builds.front();
  host::OrderRecord none;
  return none;
}
