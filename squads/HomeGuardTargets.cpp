// Whom the home guard's spells are for: an enemy machine threatening the home region, an own unit
// disabled inside it.
#include <BWTA.h>

#include "squads/HomeGuard.h"

namespace {

namespace Sizes = BWAPI::UnitSizeTypes;

// The region of the own start base location, as the terrain kit knows it now; null without one.
const BWTA::Region* currentHomeRegion() {
  const BWTA::BaseLocation* start = BWTA::getStartLocation(BWAPI::Broodwar->self());
  return start != nullptr ? start->getRegion() : nullptr;
}

bool inside(const BWTA::Region& region, const BWAPI::Unit* unit) {
  return region.getPolygon().isInside(unit->getPosition());
}

// Standing in the home region, or aiming its order or its attack at a unit there.
bool threatens(const BWTA::Region& home, const BWAPI::Unit* unit) {
  if (inside(home, unit)) return true;
  const BWAPI::Unit* orderTarget = unit->getOrderTarget();
  if (orderTarget != nullptr && inside(home, orderTarget)) return true;
  const BWAPI::Unit* target = unit->getTarget();
  return target != nullptr && inside(home, target);
}

// Only a Small target gives way (to Medium or Large), and a Medium one only to Large; any other
// size class, or an equal one, keeps the earlier unit.
bool outranks(BWAPI::UnitSizeType candidate, BWAPI::UnitSizeType chosen) {
  if (chosen == Sizes::Small) return candidate == Sizes::Medium || candidate == Sizes::Large;
  if (chosen == Sizes::Medium) return candidate == Sizes::Large;
  return false;
}

// The type table marks Terran and Protoss buildings mechanical, but the game refuses Lockdown on
// any building: one chosen would take the cast every cycle while the machines walk in.
bool isLockdownable(BWAPI::UnitType type) { return type.isMechanical() && !type.isBuilding(); }

bool disabled(const BWAPI::Unit* unit) {
  return unit->isLockedDown() || unit->isBlind() || unit->isIrradiated() || unit->isPlagued() ||
         unit->isEnsnared() || unit->isParasited();
}

}  // namespace

BWAPI::Unit* findLockdownTarget() {
  const BWTA::Region* home = currentHomeRegion();
  const BWAPI::Player* enemy = BWAPI::Broodwar->enemy();
  if (home == nullptr || enemy == nullptr) return nullptr;
  BWAPI::Unit* chosen = nullptr;
  for (BWAPI::Unit* unit : enemy->getUnits()) {
    if (!unit->exists() || !unit->isVisible() || !isLockdownable(unit->getType()) || unit->isLockedDown()) continue;
    if (!threatens(*home, unit)) continue;
    if (chosen == nullptr || outranks(unit->getType().size(), chosen->getType().size())) chosen = unit;
  }
  return chosen;
}

BWAPI::Unit* findRestorationTarget() {
  const BWTA::Region* home = currentHomeRegion();
  if (home == nullptr) return nullptr;
  for (BWAPI::Unit* unit : BWAPI::Broodwar->self()->getUnits())
    if (unit->exists() && disabled(unit) && inside(*home, unit)) return unit;
  return nullptr;
}
