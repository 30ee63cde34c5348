// Keeping a chokepoint defence running: taking in the units the build manager hands it, manning the
// bunkers, sieging the tanks on their spots, rallying the marines and dropping the dead.
#include <algorithm>
#include <cmath>
#include <memory>

#include "defence/ChokeDefense.h"
#include "module/BaseSites.h"

namespace {

namespace Types = BWAPI::UnitTypes;

// Tank spots run this many pixels apart along the line.
constexpr int kTankSpacing = 44;
// A bunker takes marines while it holds fewer than this many units.
constexpr std::size_t kBunkerRoom = 4;
// The defence wants tanks while fewer than this many of its tanks live.
constexpr int kWantedTanks = 3;
// A rally held back by a fight is tried again on frames that are multiples of this.
constexpr int kRallyRetryPeriod = 24;
// Bunkers are manned and tanks sieged on frames that are multiples of this.
constexpr int kManningPeriod = 150;
// A single bunker is left to the marines' own devices; from this many on, they are manned.
constexpr int kBunkersToMan = 2;

// Spots tried past the one a new tank's number gives, when spots lie on a base's Command Center site.
constexpr int kSpareTankSpots = 8;

bool living(const BWAPI::Unit* unit) { return unit != nullptr && unit->exists(); }

// The spot with the number along the row (or down the column) from the anchor tile's corner.
BWAPI::Position spotNumber(int layout, BWAPI::Position corner, int number) {
  return layout == ChokeDefense::kRow ? BWAPI::Position(corner.x + kTankSpacing * number, corner.y + 16)
                                      : BWAPI::Position(corner.x + 16, corner.y + kTankSpacing * number - 16);
}

// A sieged tank on a base's Command Center site would hold that base's ground for good: spots from
// which a tank reaches a site are passed over, and the tank numbered n takes the clear spot numbered
// n, counting clear spots only. When too few of the spots tried are clear, spot n is kept.
BWAPI::Position tankSpot(int layout, BWAPI::Position corner, int n) {
  // The circle around a sieged tank's box.
  const BWAPI::UnitType sieged = Types::Terran_Siege_Tank_Siege_Mode;
  const int reach = static_cast<int>(std::ceil(std::hypot(std::max(sieged.dimensionLeft(), sieged.dimensionRight()),
                                                          std::max(sieged.dimensionUp(), sieged.dimensionDown()))));
  int clear = 0;
  for (int number = 0; number <= n + kSpareTankSpots; ++number) {
    const BWAPI::Position spot = spotNumber(layout, corner, number);
    if (reachesBaseSite(spot, reach)) continue;
    if (clear == n) return spot;
    ++clear;
  }
  return spotNumber(layout, corner, n);
}

int countLiving(const std::list<BWAPI::Unit*>& units) {
  int count = 0;
  for (const BWAPI::Unit* unit : units) count += living(unit) ? 1 : 0;
  return count;
}

// A marine that can take an order now: alive, trained, and not sitting in a bunker or transport.
bool isFree(const BWAPI::Unit* marine) { return living(marine) && marine->isCompleted() && !marine->isLoaded(); }

}  // namespace

void ChokeDefense::addDefender(BWAPI::Unit* unit) {
  if (unit == nullptr) return;
  const BWAPI::UnitType type = unit->getType();
  if (type == Types::Terran_Bunker) {
    bunkers.push_back(unit);
  } else if (type == Types::Terran_Missile_Turret) {
    turrets.push_back(unit);
  } else if (type == Types::Terran_Marine) {
    marines.push_back(unit);
    if (rallyPoint != nullptr) unit->move(*rallyPoint);
  } else if (type == Types::Terran_Siege_Tank_Tank_Mode) {
    // A dead tank's spot goes first; the next manning step sends the new tank there.
    if (replaceDeadTank(unit)) return;
    const std::unique_ptr<BWAPI::TilePosition> anchor = tankAnchor();
    if (anchor == nullptr) {
      // Without a line there is nowhere to stand: the tank is held (so the defence stops asking for
      // more) but gets no spot and no order.
      tanks.emplace_back(nullptr, unit);
      return;
    }
    const BWAPI::Position spot = tankSpot(orientation, BWAPI::Position(*anchor), static_cast<int>(tanks.size()));
    tanks.emplace_back(std::make_unique<BWAPI::Position>(spot), unit);
    unit->move(spot);
  }
}

int ChokeDefense::countBunkers() const { return countLiving(bunkers); }
int ChokeDefense::countTurrets() const { return countLiving(turrets); }
int ChokeDefense::countMarines() const { return countLiving(marines); }
int ChokeDefense::countTanks() const {
  int count = 0;
  for (const auto& [spot, tank] : tanks) count += living(tank) ? 1 : 0;
  return count;
}

bool ChokeDefense::needsTanks() const { return countTanks() < kWantedTanks; }

bool ChokeDefense::hasBunker(BWAPI::Unit* unit) const {
  if (unit == nullptr) return false;
  // No existence test: a bunker that was just destroyed is still recognised as ours.
  for (const BWAPI::Unit* bunker : bunkers)
    if (bunker->getID() == unit->getID()) return true;
  return false;
}

bool ChokeDefense::isDefendingMarine(BWAPI::Unit* unit) const {
  if (!living(unit)) return false;
  for (const BWAPI::Unit* marine : marines)
    if (living(marine) && marine->getID() == unit->getID()) return true;
  return false;
}

void ChokeDefense::updateDefense() {
  const int frame = BWAPI::Broodwar->getFrameCount();
  if (frame % kRallyRetryPeriod == 0 && rallyPending) rallyMarines();
  if (frame % kManningPeriod == 0) {
    if (countBunkers() >= kBunkersToMan) loadBunkers();
    updateTanks();
  }
}

void ChokeDefense::rallyMarines() {
  if (rallyPoint == nullptr) return;
  // Pulling marines out of a fight would hand the chokepoint to the enemy: wait until it is over.
  for (const BWAPI::Unit* marine : marines) {
    if (isFree(marine) && marine->isAttacking()) {
      rallyPending = true;
      return;
    }
  }
  for (BWAPI::Unit* marine : marines)
    if (isFree(marine)) marine->move(*rallyPoint);
  rallyPending = false;
}

void ChokeDefense::loadBunkers() {
  for (BWAPI::Unit* marine : marines) {
    if (!isFree(marine)) continue;
    // The loaded counts are the host's as of now: loads ordered in this run are not counted, so
    // several marines may head for the same bunker.
    for (BWAPI::Unit* bunker : bunkers) {
      if (living(bunker) && bunker->isCompleted() && bunker->getLoadedUnits().size() < kBunkerRoom) {
        bunker->load(marine);
        break;
      }
    }
  }
}

void ChokeDefense::updateTanks() {
  for (auto& [spot, tank] : tanks) {
    if (!living(tank) || spot == nullptr) continue;
    const BWAPI::Position position = tank->getPosition();
    if (tank->isIdle() && !tank->isSieged() && position == *spot)
      tank->siege();
    else
      tank->move(*spot);
  }
}

void ChokeDefense::removeDeadUnits() {
  for (auto it = bunkers.begin(); it != bunkers.end();) {
    if (living(*it)) {
      ++it;
      continue;
    }
    it = bunkers.erase(it);
    // A lost bunker spills its marines: gather them again.
    rallyMarines();
  }
  turrets.remove_if([](const BWAPI::Unit* turret) { return !living(turret); });
  marines.remove_if([](const BWAPI::Unit* marine) { return !living(marine); });
}

void ChokeDefense::onDefenderDestroyed(BWAPI::Unit* unit) {
  if (unit == nullptr) return;
  const BWAPI::UnitType type = unit->getType();
  if (type == Types::Terran_Bunker) {
    if (hasBunker(unit)) removeDeadUnits();
  } else if (type == Types::Terran_Missile_Turret || type == Types::Terran_Siege_Tank_Tank_Mode ||
             type == Types::Terran_Siege_Tank_Siege_Mode) {
    removeDeadUnits();
  }
}
