/*
 * Implements a player's bookkeeping and its viewer-dependent answers. getUnits returns either
 * every unit the player owns or only the ones the viewer sees, and the unit counts go through it.
 * Research and upgrade state live in fixed 64-slot arrays indexed by type id.
 */
#include "host/world/HostPlayer.h"

#include <algorithm>

#include "host/rules/GameConstants.h"
#include "host/world/HostBullet.h"
#include "host/world/HostUnit.h"
#include "host/world/World.h"

namespace host {

// The force starts null and the start location starts None until the world sets them; resources,
// supply, research and upgrade slots start at zero.
HostPlayer::HostPlayer(World& world, int id, std::string name, BWAPI::Race race, bool neutral)
    : world_(world), id_(id), name_(std::move(name)), race_(race), neutral_(neutral) {}

BWAPI::Force* HostPlayer::getForce() const { return force_; }

int HostPlayer::supplyTotal() const { return std::min(supplyTotal_, rules::kMaxSupply); }

const BWAPI::UnitSet& HostPlayer::getUnits() const {
  const HostPlayer* viewer = world_.viewer();
  // With no viewer, or when the viewer asks about itself, the full set is returned; otherwise only
  // the units the world has marked visible.
  if (viewer == nullptr || viewer == this) return units_;
  return visibleUnits_;
}

bool HostPlayer::isEnemy(BWAPI::Player* other) const {
  // A player is never its own enemy, and neither side can be neutral.
  if (other == nullptr || other == this || neutral_ || other->isNeutral()) return false;
  // Two players with no force are enemies, and so are players in different forces; only a shared
  // non-null force makes them allies.
  return other->getForce() != force_ || force_ == nullptr;
}

int HostPlayer::allUnitCount(BWAPI::UnitType type) const {
  int count = 0;
  // This counts through getUnits, so for another player only the units the viewer sees are
  // counted, finished or not.
  for (BWAPI::Unit* unit : getUnits()) count += unit->getType() == type ? 1 : 0;
  return count;
}

int HostPlayer::completedUnitCount(BWAPI::UnitType type) const {
  int count = 0;
  for (BWAPI::Unit* unit : getUnits()) count += unit->getType() == type && unit->isCompleted() ? 1 : 0;
  return count;
}

void HostPlayer::addUnit(HostUnit* unit) { units_.insert(unit); }
void HostPlayer::removeUnit(HostUnit* unit) { units_.erase(unit); }

bool HostPlayer::hasResearched(BWAPI::TechType tech) const {
  // Ids outside the 64 slots read as not researched; a negative id converts to a huge size_t and
  // also falls outside.
  const auto id = static_cast<std::size_t>(tech.getID());
  return id < researched_.size() && researched_[id];
}

void HostPlayer::setResearched(BWAPI::TechType tech, bool done) {
  const auto id = static_cast<std::size_t>(tech.getID());
  // Writes to ids outside the 64 slots are dropped.
  if (id < researched_.size()) researched_[id] = done;
}

int HostPlayer::upgradeLevel(BWAPI::UpgradeType upgrade) const {
  const auto id = static_cast<std::size_t>(upgrade.getID());
  // An upgrade id out of range reads as level 0.
  return id < upgradeLevels_.size() ? upgradeLevels_[id] : 0;
}

void HostPlayer::setUpgradeLevel(BWAPI::UpgradeType upgrade, int level) {
  const auto id = static_cast<std::size_t>(upgrade.getID());
  if (id < upgradeLevels_.size()) upgradeLevels_[id] = level;
}

// This is defined here rather than inline in HostBullet.h because turning HostPlayer* into
// BWAPI::Player* needs HostPlayer complete, and the bullet header only declares it.
BWAPI::Player* HostBullet::getPlayer() const { return owner_; }

}  // namespace host
