// Building a chokepoint defence: which chokepoint it holds, where its line and rally point lie, and
// the tiles it hands out for bunkers, turrets and tanks. The line searches are in BunkerLineSearch.cpp,
// the upkeep in DefenceUpkeep.cpp.
#include "defence/ChokeDefense.h"

#include <array>
#include <cstdlib>
#include <string>

#include "defence/BuildSite.h"
#include "module/BaseSites.h"
#include "module/MapGeometry.h"
#include "module/MatchState.h"

namespace {

// Marines wait this many tiles behind the first bunker, out of the line's way.
constexpr int kRallyTiles = 6;
// How far from the rally point the dozen marines waiting there stand.
constexpr int kRallyReach = 2 * BWAPI::TILE_SIZE;
// On this one map the chokepoint nearest the middle column is not the one worth holding: there the
// natural's easternmost chokepoint is.
constexpr const char* kEasternmostChokeMap = "| iCCup | Destination 1.1";
// A natural with exactly this many chokepoints has one toward home and one to defend.
constexpr int kTwoChokeNatural = 2;

bool westHalf(int quadrant) { return quadrant == 1 || quadrant == 3; }
bool northHalf(int quadrant) { return quadrant == 1 || quadrant == 2; }

// Whether the chokepoint lies north of the region's centre. A defence without a chokepoint has no
// line, so the answer only matters when both exist.
bool chokeNorthOfCentre(const BWTA::Chokepoint* chokepoint, const BWTA::Region* region) {
  return chokepoint != nullptr && region != nullptr && chokepoint->getCenter().y < region->getCenter().y;
}

BWAPI::TilePosition tileOf(BWAPI::Position position) { return BWAPI::TilePosition(position); }

// The natural's chokepoint nearest home by ground. No path (-1) counts as nearest: the kit's answer
// is compared as a plain number.
BWTA::Chokepoint* nearestToHome(const BWTA::ChokepointSet& chokepoints) {
  BWTA::Chokepoint* nearest = nullptr;
  double nearestDistance = 0.0;
  // Without a home region nothing is nearer than anything else: the first chokepoint stays.
  const bool measurable = homeRegion != nullptr;
  const BWAPI::TilePosition home = measurable ? tileOf(homeRegion->getCenter()) : BWAPI::TilePosition();
  for (BWTA::Chokepoint* chokepoint : chokepoints) {
    const double distance = measurable ? BWTA::getGroundDistance(home, tileOf(chokepoint->getCenter())) : 0.0;
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = chokepoint;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Among the chokepoints other than the one toward home: the one nearest the map's middle column,
// or the easternmost on the one map where that is the way in. Ties keep the earlier.
BWTA::Chokepoint* outerChokepoint(const BWTA::ChokepointSet& chokepoints, const BWTA::Chokepoint* towardHome) {
  const bool easternmost = BWAPI::Broodwar->mapName() == kEasternmostChokeMap;
  const int middleColumn = BWAPI::Broodwar->mapWidth() * BWAPI::TILE_SIZE / 2;
  BWTA::Chokepoint* pick = nullptr;
  for (BWTA::Chokepoint* chokepoint : chokepoints) {
    if (chokepoint == towardHome) continue;
    if (pick == nullptr) {
      pick = chokepoint;
      continue;
    }
    const int x = chokepoint->getCenter().x;
    const int pickX = pick->getCenter().x;
    const bool better = easternmost ? x > pickX : std::abs(x - middleColumn) < std::abs(pickX - middleColumn);
    if (better) pick = chokepoint;
  }
  return pick;
}

}  // namespace

ChokeDefense::ChokeDefense(BWTA::Chokepoint* chokepoint_, BWTA::Region* region_)
    : region(region_), chokepoint(chokepoint_) {
  // A map whose home region has no way in leaves the main base without a line.
  if (chokepoint != nullptr && region != nullptr)
    bunkerTile = findMainBunkerTile(mapQuadrant(region->getCenter()), chokeAngle(chokepoint), chokepoint->getCenter());
  rallyPending = false;
  setRallyPoint();
}

std::unique_ptr<ChokeDefense> ChokeDefense::forNatural(BWTA::Region* region, BWTA::Region* enemyRegion) {
  auto defence = std::make_unique<ChokeDefense>(nullptr, nullptr);
  if (region == nullptr) return defence;
  const BWTA::ChokepointSet& chokepoints = region->getChokepoints();
  const BWTA::Chokepoint* towardHome = nearestToHome(chokepoints);
  defence->regionChokeCount = static_cast<int>(chokepoints.size());
  defence->chokepoint = outerChokepoint(chokepoints, towardHome);
  defence->region = region;
  // A region with a single way in has nothing to hold apart from home: no line.
  if (defence->chokepoint != nullptr)
    defence->bunkerTile = defence->planNaturalBunker(region, defence->chokepoint, enemyRegion);
  defence->rallyPending = false;
  defence->setRallyPoint();
  return defence;
}

std::unique_ptr<BWAPI::TilePosition> ChokeDefense::planNaturalBunker(BWTA::Region* region_,
                                                                      BWTA::Chokepoint* chokepoint_,
                                                                      BWTA::Region* enemyRegion) {
  const int angle = chokeAngle(chokepoint_);
  const int quadrant = mapQuadrant(region_->getCenter());
  int layout = kColumn;
  if (regionChokeCount == kTwoChokeNatural) {
    // A steep side segment means the passage runs east-west: bunkers stacked across it.
    const bool steep = (angle >= 0 && angle <= 45) || (angle >= 135 && angle <= 179);
    layout = steep ? kColumn : kRow;
  } else if (enemyRegion != nullptr) {
    // The enemy comes more from the north or south than from the side: a row faces it.
    const int dx = std::abs(region_->getCenter().x - enemyRegion->getCenter().x);
    const int dy = std::abs(region_->getCenter().y - enemyRegion->getCenter().y);
    layout = dx < dy ? kRow : kColumn;
  }
  return findNaturalBunkerTile(quadrant, layout, chokepoint_->getCenter());
}

void ChokeDefense::setRallyPoint() {
  rallyPoint = nullptr;
  if (bunkerTile == nullptr || region == nullptr) return;
  const int quadrant = mapQuadrant(region->getCenter());
  BWAPI::TilePosition rally = *bunkerTile;
  if (orientation == kRow)
    rally.y += northHalf(quadrant) ? -kRallyTiles : kRallyTiles;
  else
    rally.x += westHalf(quadrant) ? -kRallyTiles : kRallyTiles;
  // Not clamped: near the map edge the point lies off the map, and the marines go as near as they can.
  // Marines waiting on a base's Command Center site would keep the base from being taken: they wait
  // beside it.
  rallyPoint = std::make_unique<BWAPI::Position>(clearOfBaseSites(BWAPI::Position(rally), kRallyReach));
}

std::array<BWAPI::TilePosition, 3> ChokeDefense::lineTiles(int layout, BWAPI::TilePosition first) {
  const int x = first.x;
  const int y = first.y;
  if (layout == kRow) return {{{x, y}, {x + 3, y}, {x - 3, y}}};
  return {{{x, y}, {x, y + 2}, {x, y - 2}}};
}

// A tile the game refuses for good would be offered on every pass, and the build order fail on every
// pass: the queries pass over it.
std::unique_ptr<BWAPI::TilePosition> ChokeDefense::getBunkerPosition() {
  if (!mapAnalyzed.load(std::memory_order_acquire) || bunkerTile == nullptr) return nullptr;
  const BWAPI::UnitType bunker = BWAPI::UnitTypes::Terran_Bunker;
  for (const BWAPI::TilePosition& tile : lineTiles(orientation, *bunkerTile))
    if (!isTypeOnTile(bunker.getID(), tile) && !siteRefused(bunker, tile)) return std::make_unique<BWAPI::TilePosition>(tile);
  return nullptr;
}

std::array<BWAPI::TilePosition, 2> ChokeDefense::turretTiles(int layout, BWAPI::TilePosition first,
                                                             bool ownSide) const {
  const int x = first.x;
  const int y = first.y;
  if (ownSide && chokepoint != nullptr) {
    // Behind a line on the expansion's own side lies the base, its Command Center and mining
    // ground: the turrets stand in front, on the chokepoint's side.
    const BWAPI::TilePosition choke = tileOf(chokepoint->getCenter());
    if (layout == kRow) {
      const int dy = choke.y < y ? -2 : 2;
      return {{{x + 4, y + dy}, {x - 3, y + dy}}};
    }
    const int dx = choke.x < x ? -2 : 3;
    return {{{x + dx, y - 3}, {x + dx, y + 3}}};
  }
  const int quadrant = mapQuadrant(region->getCenter());
  if (layout == kRow) {
    // The turrets stand off both ends of the row, two rows to one side of it; in the top-left
    // quarter the side follows where the chokepoint lies.
    int dy = 2;
    if (quadrant == 1) dy = chokeNorthOfCentre(chokepoint, region) ? 2 : -2;
    if (quadrant == 2) dy = -2;
    return {{{x + 4, y + dy}, {x - 3, y + dy}}};
  }
  const int dx = westHalf(quadrant) ? -2 : 3;
  return {{{x + dx, y - 3}, {x + dx, y + 3}}};
}

// The line searches keep the bunkers off the bases' Command Center sites, not the turrets beside
// them: a turret tile on a site is passed over too, and the base stays free for its Command Center.
std::unique_ptr<BWAPI::TilePosition> ChokeDefense::getTurretPosition() {
  if (region == nullptr || bunkerTile == nullptr) return nullptr;
  const BWAPI::UnitType turret = BWAPI::UnitTypes::Terran_Missile_Turret;
  for (const BWAPI::TilePosition& tile : turretTiles(orientation, *bunkerTile, ownSideLine))
    if (!isTypeOnTile(turret.getID(), tile) && !siteClosedToDefence(turret, tile))
      return std::make_unique<BWAPI::TilePosition>(tile);
  return nullptr;
}

bool ChokeDefense::coversLineSite(BWAPI::TilePosition topLeft, int width, int height) const {
  if (region == nullptr || bunkerTile == nullptr) return false;
  for (const BWAPI::TilePosition& site : lineTiles(orientation, *bunkerTile))
    if (rectangleOverlaps(topLeft, width, height, BWAPI::UnitTypes::Terran_Bunker, site)) return true;
  for (const BWAPI::TilePosition& site : turretTiles(orientation, *bunkerTile, ownSideLine))
    if (rectangleOverlaps(topLeft, width, height, BWAPI::UnitTypes::Terran_Missile_Turret, site)) return true;
  return false;
}

bool ChokeDefense::mayBeBuiltFor(BWAPI::Unit* building) {
  if (!hasLine()) return true;
  const BWAPI::UnitType type = building->getType();
  if (coversLineSite(building->getTilePosition(), type.tileWidth(), type.tileHeight())) return true;
  return (type == BWAPI::UnitTypes::Terran_Bunker ? getBunkerPosition() : getTurretPosition()) != nullptr;
}

bool ChokeDefense::replaceDeadTank(BWAPI::Unit* tank) {
  for (auto& [spot, holder] : tanks) {
    if (holder == nullptr || !holder->exists()) {
      holder = tank;
      return true;
    }
  }
  return false;
}

std::unique_ptr<BWAPI::TilePosition> ChokeDefense::tankAnchor() {
  if (region == nullptr || bunkerTile == nullptr) return nullptr;
  const int x = bunkerTile->x;
  const int y = bunkerTile->y;
  if (orientation == kRow)
    return std::make_unique<BWAPI::TilePosition>(x, chokeNorthOfCentre(chokepoint, region) ? y + 3 : y - 2);
  return std::make_unique<BWAPI::TilePosition>(westHalf(mapQuadrant(region->getCenter())) ? x - 2 : x + 4, y);
}

bool isTypeOnTile(int typeId, BWAPI::TilePosition tile) {
  for (BWAPI::Unit* unit : BWAPI::Broodwar->getUnitsOnTile(tile.x, tile.y))
    if (unit->getType().getID() == typeId) return true;
  return false;
}
