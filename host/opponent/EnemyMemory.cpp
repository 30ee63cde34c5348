/*
 * Each update rebuilds the list of enemy units the player sees now and refreshes remembered enemy
 * buildings. It forgets those whose spot is in sight but empty. A start location is marked
 * explored once its whole depot spot is visible. The enemy start is then settled either by a
 * remembered building near it or by elimination when exactly one start is left unexplored. A start
 * known from a building is never replaced, while an inferred one gives way to a sighting.
 */
#include "host/opponent/EnemyMemory.h"

#include <cstdlib>
#include <set>

#include "host/opponent/OwnForces.h"
#include "host/rules/CombatRules.h"

namespace host::opponent {
namespace {

// A building this close to a start location (pixels, either axis) marks it as the enemy's.
constexpr int kStartReach = 10 * 32;

bool nearStart(BWAPI::Position a, BWAPI::Position b) {
  return std::abs(a.x - b.x) <= kStartReach && std::abs(a.y - b.y) <= kStartReach;
}

// The whole depot spot of a start location is in sight: a depot there would be seen now.
bool depotSpotInSight(const World& world, const HostPlayer& me, BWAPI::Position centre) {
  const BWAPI::UnitType depot = BWAPI::UnitTypes::Terran_Command_Center;
  // The Terran_Command_Center's tile size serves as the depot footprint. Example: centre
  // (1000,500) with a 4 by 3 footprint gives corner ((1000-64)/32, (500-48)/32) = (29,14).
  const BWAPI::TilePosition corner((centre.x - depot.tileWidth() * 16) / 32, (centre.y - depot.tileHeight() * 16) / 32);
  for (int dy = 0; dy < depot.tileHeight(); ++dy)
    for (int dx = 0; dx < depot.tileWidth(); ++dx)
      if (!world.isVisible(&me, {corner.x + dx, corner.y + dy})) return false;
  return true;
}

}  // namespace

bool sees(const World& world, const HostPlayer& me, const HostUnit& unit) {
  // Dead and loaded units are never seen; the unit's tile must be visible, and detection then
  // decides.
  if (!unit.alive() || unit.isLoaded() || !world.isVisible(&me, unit.getTilePosition())) return false;
  return rules::isDetectedBy(world, unit, &me);
}

void EnemyMemory::update(World& world, const HostPlayer& me, const MapKnowledge& map) {
  const std::vector<BWAPI::Position>& starts = map.otherStarts();
  // resize keeps earlier explored flags, so exploration accumulates across updates.
  explored_.resize(starts.size(), false);
  visible_.clear();
  std::set<int> seenNow;
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    // Only units of players that are enemies of me are looked at; neutral players and me are
    // skipped.
    if (player == &me || player->isNeutral() || !me.isEnemy(player)) continue;
    for (BWAPI::Unit* other : player->ownUnits()) {
      auto* unit = static_cast<HostUnit*>(other);
      if (!sees(world, me, *unit)) continue;
      visible_.push_back(unit);
      if (!unit->getType().isBuilding()) continue;
      // Every sighting overwrites the entry with the current type, position and frame.
      buildings_[unit->getID()] = {unit, unit->getType(), unit->getPosition(), world.frame()};
      seenNow.insert(unit->getID());
    }
  }
  // A remembered building whose place is in sight and which is no longer there is gone.
  for (auto it = buildings_.begin(); it != buildings_.end();) {
    const SeenBuilding& seen = it->second;
    // Only the tile under the remembered centre is checked; while it stays out of sight, the
    // building is kept.
    const bool inSight = world.isVisible(&me, BWAPI::TilePosition(seen.position.x / 32, seen.position.y / 32));
    if (inSight && seenNow.count(it->first) == 0) it = buildings_.erase(it);
    else ++it;
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (!explored_[i] && depotSpotInSight(world, me, starts[i])) explored_[i] = true;
    // Once a start is known from a sighting, no start is checked again; an inferred one keeps
    // being checked so a sighting can replace it.
    if (enemyStart_ != BWAPI::Positions::None && !inferred_) continue;
    for (const auto& [id, seen] : buildings_) {
      if (nearStart(seen.position, starts[i])) {
        // Seen beats guessed.
        enemyStart_ = starts[i];
        inferred_ = false;
        break;
      }
    }
  }
  // With every other start looked at but one, the enemy is at that one.
  if (enemyStart_ == BWAPI::Positions::None) {
    int unexplored = -1, count = 0;
    for (std::size_t i = 0; i < starts.size(); ++i)
      if (!explored_[i]) unexplored = static_cast<int>(i), ++count;
    // Example: of three other starts, two explored leaves the third. With a single other start and
    // nothing explored, the count is 1 at once, so it is inferred on the first update.
    if (count == 1) {
      enemyStart_ = starts[static_cast<std::size_t>(unexplored)];
      inferred_ = true;
    }
  }
}

const SeenBuilding* EnemyMemory::nearestBuilding(BWAPI::Position from) const {
  const SeenBuilding* best = nullptr;
  double bestDistance = 0;
  for (const auto& [id, seen] : buildings_) {
    const double d = from.getDistance(seen.position);
    // Ties keep the building with the lower id, since the map is walked in id order.
    if (best == nullptr || d < bestDistance) best = &seen, bestDistance = d;
  }
  return best;
}

int EnemyMemory::armedValueNear(BWAPI::Position at, int range) const {
  int value = 0;
  for (const HostUnit* unit : visible_) {
    const BWAPI::UnitType type = unit->getType();
    // Bunkers count even though their type cannot attack, while workers never count.
    if (!type.canAttack() && type != BWAPI::UnitTypes::Terran_Bunker) continue;
    if (type.isWorker()) continue;
    const BWAPI::Position p = unit->getPosition();
    // Armed buildings weigh 100 more than their valueOf; the range is tested on each axis, as a
    // square.
    if (std::abs(p.x - at.x) <= range && std::abs(p.y - at.y) <= range) value += valueOf(type) + (type.isBuilding() ? 100 : 0);
  }
  return value;
}

}  // namespace host::opponent
