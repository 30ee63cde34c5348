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

}  // namespace

bool sees(const World& world, const HostPlayer& me, const HostUnit& unit) {
  if (!unit.alive() || unit.isLoaded() || !world.isVisible(&me, unit.getTilePosition())) return false;
  return rules::isDetectedBy(world, unit, &me);
}

void EnemyMemory::update(World& world, const HostPlayer& me, const MapKnowledge& map) {
  const std::vector<BWAPI::Position>& starts = map.otherStarts();
  explored_.resize(starts.size(), false);
  visible_.clear();
  std::set<int> seenNow;
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    if (player == &me || player->isNeutral() || !me.isEnemy(player)) continue;
    for (BWAPI::Unit* other : player->ownUnits()) {
      auto* unit = static_cast<HostUnit*>(other);
      if (!sees(world, me, *unit)) continue;
      visible_.push_back(unit);
      if (!unit->getType().isBuilding()) continue;
      buildings_[unit->getID()] = {unit, unit->getType(), unit->getPosition(), world.frame()};
      seenNow.insert(unit->getID());
    }
  }
  // A remembered building whose place is in sight and which is no longer there is gone.
  for (auto it = buildings_.begin(); it != buildings_.end();) {
    const SeenBuilding& seen = it->second;
    const bool inSight = world.isVisible(&me, BWAPI::TilePosition(seen.position.x / 32, seen.position.y / 32));
    if (inSight && seenNow.count(it->first) == 0) it = buildings_.erase(it);
    else ++it;
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (world.isVisible(&me, BWAPI::TilePosition(starts[i].x / 32, starts[i].y / 32))) explored_[i] = true;
    if (enemyStart_ != BWAPI::Positions::None) continue;
    for (const auto& [id, seen] : buildings_) {
      if (nearStart(seen.position, starts[i])) {
        enemyStart_ = starts[i];
        break;
      }
    }
  }
  // With every other start looked at but one, the enemy is at that one.
  if (enemyStart_ == BWAPI::Positions::None) {
    int unexplored = -1, count = 0;
    for (std::size_t i = 0; i < starts.size(); ++i)
      if (!explored_[i]) unexplored = static_cast<int>(i), ++count;
    if (count == 1) enemyStart_ = starts[static_cast<std::size_t>(unexplored)];
  }
}

const SeenBuilding* EnemyMemory::nearestBuilding(BWAPI::Position from) const {
  const SeenBuilding* best = nullptr;
  double bestDistance = 0;
  for (const auto& [id, seen] : buildings_) {
    const double d = from.getDistance(seen.position);
    if (best == nullptr || d < bestDistance) best = &seen, bestDistance = d;
  }
  return best;
}

int EnemyMemory::armedValueNear(BWAPI::Position at, int range) const {
  int value = 0;
  for (const HostUnit* unit : visible_) {
    const BWAPI::UnitType type = unit->getType();
    if (!type.canAttack() && type != BWAPI::UnitTypes::Terran_Bunker) continue;
    if (type.isWorker()) continue;
    const BWAPI::Position p = unit->getPosition();
    if (std::abs(p.x - at.x) <= range && std::abs(p.y - at.y) <= range) value += valueOf(type) + (type.isBuilding() ? 100 : 0);
  }
  return value;
}

}  // namespace host::opponent
