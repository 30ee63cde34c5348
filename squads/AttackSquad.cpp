// The squad's data and its membership: the reinforcement queue, filing by kind, the membership and
// readiness tests, the leader, and the remembered enemy building tiles.
#include "squads/AttackSquad.h"

#include <algorithm>

#include "module/BaseSites.h"
#include "module/MatchState.h"
#include "squads/SquadTerrain.h"

BWTA::Region* squadTargetRegion = nullptr;
BWTA::Region* squadStagingRegion = nullptr;
int attackDelayCounter = 0;
bool squadEngaged = false;
UnitList restorationQueue;
UnitList matrixQueue;
std::set<BWAPI::TilePosition> knownEnemyTiles;

namespace {

namespace Types = BWAPI::UnitTypes;
using squad_terrain::standsIn;

// Newcomers gather in groups of this size while the squad stages away from home.
constexpr std::size_t kReinforcementGroup = 5;

// What the squad needs before it advances: more than these many of each kind, and exactly one
// Science Vessel (a second one does not count as ready).
constexpr std::size_t kReadyGoliathsAbove = 2;
constexpr std::size_t kReadyTanksAbove = 3;
constexpr std::size_t kReadyScienceVessels = 1;
constexpr std::size_t kReadyMedicsAbove = 4;
constexpr std::size_t kReadyMarinesAbove = 9;

bool isAlive(BWAPI::Unit* unit) { return unit != nullptr && unit->exists(); }

bool listHoldsId(const UnitList& units, int id) {
  return std::any_of(units.begin(), units.end(), [id](BWAPI::Unit* member) { return member->getID() == id; });
}

// The first unit of the list, once the dead are gone, when it stands in the target region.
BWAPI::Unit* firstInTargetRegion(UnitList& units) {
  if (units.empty()) return nullptr;
  AttackSquad::purgeDead(units);
  if (units.empty() || !standsIn(units.front(), squadTargetRegion)) return nullptr;
  return units.front();
}

}  // namespace

AttackSquad::AttackSquad() { knownEnemyTiles.clear(); }

void AttackSquad::addReinforcement(BWAPI::Unit* unit) {
  reinforcements.push_back(unit);
  if (reinforcements.size() >= kReinforcementGroup) {
    releaseReinforcements();
    return;
  }
  if (squadStagingRegion == nullptr) return;
  if (mapAnalyzed.load() && squadStagingRegion == homeRegion) {
    releaseReinforcements();
    return;
  }
  if (unit->exists()) unit->rightClick(gatheringPoint(squadStagingRegion));
}

void AttackSquad::releaseReinforcements() {
  UnitList queued;
  queued.swap(reinforcements);
  for (BWAPI::Unit* unit : queued) addSquadUnit(unit);
}

void AttackSquad::addSquadUnit(BWAPI::Unit* unit) {
  if (!unit->exists()) return;
  const BWAPI::UnitType type = unit->getType();
  if (type == Types::Terran_Siege_Tank_Tank_Mode || type == Types::Terran_Siege_Tank_Siege_Mode)
    tanks.push_back(unit);
  else if (type == Types::Terran_Marine)
    marines.push_back(unit);
  else if (type == Types::Terran_Medic)
    medics.push_back(unit);
  else if (type == Types::Terran_Firebat)
    firebats.push_back(unit);
  else if (type == Types::Terran_Goliath)
    goliaths.push_back(unit);
  else if (type == Types::Terran_Science_Vessel)
    scienceVessels.push_back(unit);
  if (squadTargetRegion != nullptr) unit->rightClick(gatheringPoint(squadTargetRegion));
}

bool AttackSquad::containsUnit(BWAPI::Unit* unit) const {
  const BWAPI::UnitType type = unit->getType();
  if (type == Types::Terran_Marine) return listHoldsId(marines, unit->getID());
  if (type == Types::Terran_Medic) return listHoldsId(medics, unit->getID());
  if (type == Types::Terran_Firebat) return listHoldsId(firebats, unit->getID());
  return false;
}

bool AttackSquad::isReadyToAttack() const {
  return isAlive(leader) && goliaths.size() > kReadyGoliathsAbove && tanks.size() > kReadyTanksAbove &&
         scienceVessels.size() == kReadyScienceVessels && medics.size() > kReadyMedicsAbove &&
         marines.size() > kReadyMarinesAbove;
}

void AttackSquad::chooseLeader() {
  // A tank in tank mode leads best: it sets a pace the rest can hold and stays until it dies.
  if (isAlive(leader) && leader->getType() == Types::Terran_Siege_Tank_Tank_Mode) return;
  BWAPI::Unit* const previous = leader;
  for (UnitList* candidates : {&tanks, &marines}) {
    if (BWAPI::Unit* first = firstInTargetRegion(*candidates)) leader = first;
    if (isAlive(leader)) {
      // A new leader that is busy fighting would drag the squad after it; it stops first.
      if (leader != previous && leader->getTarget() != nullptr) leader->stop();
      return;
    }
  }
  regroup();
}

void AttackSquad::purgeDead(UnitList& units) {
  units.remove_if([](BWAPI::Unit* unit) { return !unit->exists(); });
}

void AttackSquad::stimUnits(UnitList& units) {
  for (BWAPI::Unit* unit : units)
    if (unit->exists() && !unit->isLoaded() && !unit->isStimmed()) unit->useTech(BWAPI::TechTypes::Stim_Packs);
}

void rememberEnemyTile(BWAPI::Unit* building) { knownEnemyTiles.insert(building->getTilePosition()); }
void forgetEnemyTile(BWAPI::TilePosition tile) { knownEnemyTiles.erase(tile); }
