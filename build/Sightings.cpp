// What the bot does with what it sees of the enemy: the first enemy building after the terrain
// analysis places the enemy base, later buildings are remembered for the attack squad, hidden units
// are scanned, and a nuclear launch is answered with a scan and the home guard's marines.
#include <BWAPI.h>
#include <BWTA.h>

#include "build/BuildManager.h"
#include "build/Lookups.h"
#include "squads/AttackSquad.h"
#include "squads/HomeGuard.h"

namespace {

// A sighting is scanned only with more than 50 energy; the periodic scan and the nuke reaction
// need 50.
constexpr int kSightingScanEnergy = 51;
constexpr int kScanEnergy = 50;
// A Ghost this far beyond its sight range from the nuke's target can still be the one guiding it.
constexpr int kGhostReachBeyondSight = 64;

namespace Types = BWAPI::UnitTypes;

BWAPI::Unit* findComsat() { return findOwnUnit(Types::Terran_Comsat_Station.getID()); }

bool canScan(BWAPI::Unit* comsat, int minimumEnergy) {
  return comsat != nullptr && comsat->exists() && comsat->getEnergy() >= minimumEnergy;
}

void scanAt(BWAPI::Unit* comsat, BWAPI::Position position) {
  comsat->useTech(BWAPI::TechTypes::Scanner_Sweep, position);
}

bool isHidden(BWAPI::Unit* unit) { return unit->isCloaked() || unit->isBurrowed(); }

// The first region, in the kit's order, whose outline holds the position; null when none does.
BWTA::Region* regionHolding(BWAPI::Position position) {
  for (BWTA::Region* region : BWTA::getRegions())
    if (region->getPolygon().isInside(position)) return region;
  return nullptr;
}

// The enemy Ghost nearest the position by the cheap distance; ties keep the first in the set.
BWAPI::Unit* nearestGhost(const BWAPI::UnitSet& enemyUnits, BWAPI::Position position) {
  BWAPI::Unit* nearest = nullptr;
  double nearestDistance = 0;
  for (BWAPI::Unit* unit : enemyUnits) {
    if (unit == nullptr || !unit->exists() || unit->getType() != Types::Terran_Ghost) continue;
    const double distance = unit->getPosition().getApproxDistance(position);
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = unit;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Whether the Ghost stands close enough to the target to be the one that called the nuke.
bool ghostGuidesNuke(BWAPI::Unit* ghost, BWAPI::Position target) {
  const int distance = static_cast<int>(ghost->getDistance(target));
  return distance <= ghost->getType().sightRange() + kGhostReachBeyondSight;
}

}  // namespace

void BuildManager::onEnemySighted(BWAPI::Unit* unit) {
  if (unit == nullptr) return;
  BWAPI::Player* self = BWAPI::Broodwar->self();
  const bool enemy = unit->exists() && self != nullptr && self->isEnemy(unit->getPlayer());
  const bool enemyBuilding = enemy && unit->getType().isBuilding();

  // Buildings seen before the analysis is known are neither placed nor remembered: the regions to
  // place them in may not exist yet.
  if (enemyBuilding && enemyBaseUnknown && analysisSeen) {
    enemyBaseUnknown = false;
    enemyRegion = regionHolding(unit->getPosition());
  }
  if (enemyBuilding && !enemyBaseUnknown && analysisSeen) {
    rememberEnemyTile(unit);
    return;
  }

  if (enemy && isHidden(unit) && !unit->isDetected() && owned[TerranUnitSlot::ComsatStation] >= 1) {
    BWAPI::Unit* comsat = findComsat();
    if (canScan(comsat, kSightingScanEnergy)) scanAt(comsat, unit->getPosition());
  }
}

void BuildManager::scanHiddenEnemies() {
  // Without an enemy player there is nothing to look for.
  BWAPI::Player* enemy = BWAPI::Broodwar->enemy();
  if (enemy == nullptr || enemy->getUnits().empty()) return;
  BWAPI::Unit* comsat = findComsat();
  if (!canScan(comsat, kScanEnergy)) return;
  for (BWAPI::Unit* unit : enemy->getUnits()) {
    if (unit == nullptr || !unit->exists() || !isHidden(unit) || !unit->isVisible() || unit->isDetected()) continue;
    if (comsat->getEnergy() >= kScanEnergy) scanAt(comsat, unit->getPosition());
  }
}

void BuildManager::reactToNuke(BWAPI::Position target) {
  // Without an enemy player (or with nothing of it left) no Ghost can be guiding the nuke and the
  // launch is not answered.
  BWAPI::Player* enemy = BWAPI::Broodwar->enemy();
  if (enemy == nullptr || enemy->getUnits().empty()) return;
  BWAPI::Unit* ghost = nearestGhost(enemy->getUnits(), target);
  BWAPI::Unit* comsat = findComsat();

  if (ghost != nullptr && ghostGuidesNuke(ghost, target)) {
    const BWAPI::Position ghostPosition = ghost->getPosition();
    if (canScan(comsat, kScanEnergy) && !ghost->isDetected()) scanAt(comsat, ghostPosition);
    if (homeGuard != nullptr) homeGuard->stimAndAttackMove(ghostPosition);
  } else {
    if (canScan(comsat, kScanEnergy)) scanAt(comsat, target);
    if (homeGuard != nullptr) homeGuard->stimAndAttackMove(target);
  }
}
