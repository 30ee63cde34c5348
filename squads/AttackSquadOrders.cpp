// The squad's whole-group orders: the attack on one enemy, the regroup toward home and the step
// aside from a building site.
#include <BWAPI.h>
#include <BWTA.h>

#include "module/BaseSites.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/SquadTerrain.h"

namespace {

namespace Types = BWAPI::UnitTypes;
using squad_terrain::centreTile;
using squad_terrain::firstRegionAfter;

// Marines farther than this from the leader join it when the squad steps aside.
constexpr double kStepAsideSlack = 2.0;

bool isAlive(BWAPI::Unit* unit) { return unit != nullptr && unit->exists(); }

// Orders each living unit, erasing the dead from the list as it goes. The hook runs once, just
// before the first living unit's order.
template <class Order, class BeforeFirst>
void orderEraseDead(UnitList& units, Order order, BeforeFirst beforeFirst) {
  bool first = true;
  for (auto it = units.begin(); it != units.end();) {
    if (!(*it)->exists()) {
      it = units.erase(it);
      continue;
    }
    if (first) beforeFirst();
    first = false;
    order(*it);
    ++it;
  }
}

// Where the squad falls back to: home, or the region of the first own Command Center away from home
// once there are two or more.
BWTA::Region* regroupRegion() {
  BWAPI::Player* self = BWAPI::Broodwar->self();
  if (self->allUnitCount(Types::Terran_Command_Center) < 2) return homeRegion;
  for (BWAPI::Unit* unit : self->getUnits()) {
    if (unit->getType() != Types::Terran_Command_Center) continue;
    BWTA::Region* region = BWTA::getRegion(BWAPI::TilePosition(unit->getPosition()));
    // A base in no region (lifted off over cliffs, say) gives the squad nowhere to walk to.
    if (region != nullptr && region != homeRegion) return region;
  }
  return homeRegion;
}

void rightClickLiving(const UnitList& units, BWAPI::Position position) {
  for (BWAPI::Unit* unit : units)
    if (unit->exists()) unit->rightClick(position);
}

}  // namespace

void AttackSquad::attackTarget(BWAPI::Unit* enemy) {
  auto attack = [enemy](BWAPI::Unit* unit) { unit->attack(enemy); };
  orderEraseDead(marines, attack, [] {});
  stimUnits(marines);
  orderEraseDead(firebats, attack, [this] { stimUnits(firebats); });
  orderEraseDead(goliaths, attack, [] {});
  const bool leaderLoaded = leader != nullptr && leader->isLoaded();
  for (BWAPI::Unit* tank : tanks) {
    if (!tank->exists()) continue;
    // Out of reach of the current mode: a sieged tank packs up to close in; within reach a tank
    // sieges for the longer gun, unless the leader is aboard a transport and the squad is moving.
    if (tank->getType().seekRange() < tank->getDistance(enemy->getPosition())) {
      if (tank->isSieged()) tank->unsiege();
    } else if (!tank->isSieged() && !leaderLoaded) {
      tank->siege();
    }
    tank->attack(enemy);
  }
}

void AttackSquad::regroup() {
  // The home region is the analysis worker's until the map is analysed: not a pointer to read before.
  if (!mapAnalyzed.load(std::memory_order_acquire)) return;
  BWTA::Region* fallback = regroupRegion();
  if (squadStagingRegion == fallback) return;
  if (squadStagingRegion == nullptr || fallback == nullptr) return;
  const auto path = BWTA::getShortestPath(centreTile(squadStagingRegion), centreTile(fallback));
  if (BWTA::Region* next = firstRegionAfter(path, squadStagingRegion)) {
    squadTargetRegion = squadStagingRegion;
    squadStagingRegion = next;
  }
  if (squadTargetRegion != nullptr) {
    // Firebats are not called back here; the formation keeping brings them to the leader.
    const BWAPI::Position point = gatheringPoint(squadTargetRegion);
    rightClickLiving(marines, point);
    rightClickLiving(medics, point);
    for (BWAPI::Unit* tank : tanks) {
      if (!tank->exists()) continue;
      if (tank->isSieged()) tank->unsiege();
      tank->rightClick(point);
    }
    rightClickLiving(goliaths, point);
    rightClickLiving(scienceVessels, point);
  }
  releaseReinforcements();
}

void AttackSquad::moveSquadTo(BWAPI::Position position) {
  if (marines.empty() || !isAlive(leader)) return;
  leader->rightClick(position);
  const BWAPI::Position leaderAt = leader->getPosition();
  for (BWAPI::Unit* marine : marines)
    if (marine->exists() && marine->getDistance(leaderAt) > kStepAsideSlack) marine->rightClick(leaderAt);
}
