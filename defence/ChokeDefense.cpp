// The defence's data and its counts. Its line, its placement searches and its upkeep are still to
// be written; until then it finds no tile and takes no defender.
#include "defence/ChokeDefense.h"

namespace {
int countLiving(const std::list<BWAPI::Unit*>& units) {
  int count = 0;
  for (BWAPI::Unit* unit : units) count += unit->exists() ? 1 : 0;
  return count;
}
}  // namespace

ChokeDefense::ChokeDefense(BWTA::Chokepoint* chokepoint_, BWTA::Region* region_)
    : region(region_), chokepoint(chokepoint_) {}

std::unique_ptr<ChokeDefense> ChokeDefense::forNatural(BWTA::Region* region, BWTA::Region*) {
  return std::make_unique<ChokeDefense>(nullptr, region);
}

std::unique_ptr<BWAPI::TilePosition> ChokeDefense::getBunkerPosition() { return nullptr; }
std::unique_ptr<BWAPI::TilePosition> ChokeDefense::getTurretPosition() { return nullptr; }
void ChokeDefense::addDefender(BWAPI::Unit*) {}
int ChokeDefense::countBunkers() const { return countLiving(bunkers); }
int ChokeDefense::countTurrets() const { return countLiving(turrets); }
int ChokeDefense::countMarines() const { return countLiving(marines); }
int ChokeDefense::countTanks() const {
  int count = 0;
  for (const auto& [spot, tank] : tanks) count += tank != nullptr && tank->exists() ? 1 : 0;
  return count;
}
bool ChokeDefense::needsTanks() const { return countTanks() < 3; }
bool ChokeDefense::hasBunker(BWAPI::Unit* unit) const {
  for (BWAPI::Unit* bunker : bunkers)
    if (bunker == unit) return true;
  return false;
}
bool ChokeDefense::isDefendingMarine(BWAPI::Unit* unit) const {
  for (BWAPI::Unit* marine : marines)
    if (marine == unit && marine->exists()) return true;
  return false;
}
void ChokeDefense::updateDefense() {}
void ChokeDefense::rallyMarines() {}
void ChokeDefense::onDefenderDestroyed(BWAPI::Unit*) {}
