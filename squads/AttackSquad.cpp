// The squad's data and its membership. Its per-frame behaviour is still to be written; until then
// the squad only files the units it is given.
#include "squads/AttackSquad.h"

BWTA::Region* squadTargetRegion = nullptr;
BWTA::Region* squadStagingRegion = nullptr;
int attackDelayCounter = 0;
bool squadEngaged = false;
UnitList restorationQueue;
UnitList matrixQueue;
std::set<BWAPI::TilePosition> knownEnemyTiles;

AttackSquad::AttackSquad() { knownEnemyTiles.clear(); }

void AttackSquad::addReinforcement(BWAPI::Unit* unit) { reinforcements.push_back(unit); }
void AttackSquad::addSquadUnit(BWAPI::Unit*) {}
bool AttackSquad::containsUnit(BWAPI::Unit*) const { return false; }
bool AttackSquad::isReadyToAttack() const { return false; }
void AttackSquad::chooseLeader() {}
void AttackSquad::purgeDead(UnitList& units) {
  units.remove_if([](BWAPI::Unit* unit) { return !unit->exists(); });
}
void AttackSquad::stimUnits(UnitList&) {}
void AttackSquad::updateSquad() {}
void AttackSquad::attackTarget(BWAPI::Unit*) {}
void AttackSquad::regroup() {}
void AttackSquad::moveSquadTo(BWAPI::Position) {}
void AttackSquad::keepFormation() {}

void rememberEnemyTile(BWAPI::Unit* building) { knownEnemyTiles.insert(building->getTilePosition()); }
void forgetEnemyTile(BWAPI::TilePosition tile) { knownEnemyTiles.erase(tile); }
