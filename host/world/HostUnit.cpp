/*
 * Implements a unit's interface answers and its orders. Queries about existence, visibility and
 * targets go through World::viewerSees, so they answer for the viewer and not the true state. Each
 * order method packs its arguments into a Command and sends it through issue to the world's rules,
 * which decide whether it succeeds. setActivity keeps the moving flag, order target and order
 * position consistent with the activity whenever the rules change it.
 */
#include "host/world/HostUnit.h"

#include "host/world/HostPlayer.h"
#include "host/world/World.h"

namespace host {

namespace {
// The interface answers null for a unit handle the viewer cannot see.
BWAPI::Unit* seenOrNull(const World& world, HostUnit* unit) {
  // A null unit stays null; a live but unseen unit is also answered as null.
  return unit != nullptr && world.viewerSees(unit) ? unit : nullptr;
}
// A null handle stays null after the cast.
HostUnit* asHost(BWAPI::Unit* unit) { return static_cast<HostUnit*>(unit); }
}  // namespace

// Hit points and shields start at the type's maximum; energy and resources start at zero, and the
// unit counts as completed and alive until a setter says otherwise.
HostUnit::HostUnit(World& world, int id, HostPlayer* owner, BWAPI::UnitType type, BWAPI::Position position)
    : world_(world),
      id_(id),
      owner_(owner),
      type_(type),
      position_(position),
      hitPoints_(type.maxHitPoints()),
      shields_(type.maxShields()) {}

BWAPI::Player* HostUnit::getPlayer() const { return owner_; }

// A building 4 by 3 tiles centred at (128, 96) gives ((128 - 64) / 32, (96 - 48) / 32) = (2, 1).
BWAPI::TilePosition HostUnit::getTilePosition() const {
  // The game's tile of a unit is the top-left tile of its footprint.
  return BWAPI::TilePosition((position_.x - type_.tileWidth() * 16) / 32, (position_.y - type_.tileHeight() * 16) / 32);
}

double HostUnit::getDistance(BWAPI::Position target) const { return position_.getDistance(target); }
double HostUnit::getDistance(BWAPI::Unit* target) const {
  // A null target gives 0; otherwise the distance is between the two centre positions.
  return target == nullptr ? 0.0 : position_.getDistance(target->getPosition());
}

// The stored attack and order targets are kept even when unseen; only the answer to the module is
// hidden.
BWAPI::Unit* HostUnit::getTarget() const { return seenOrNull(world_, attackTarget_); }
BWAPI::Unit* HostUnit::getOrderTarget() const { return seenOrNull(world_, orderTarget_); }

// The list copies loaded_ in the same order, with no visibility filter on the passengers.
std::list<BWAPI::Unit*> HostUnit::getLoadedUnits() const { return {loaded_.begin(), loaded_.end()}; }

// exists and isVisible both come from viewerSees, so they always give the same answer.
bool HostUnit::exists() const { return world_.viewerSees(this); }

bool HostUnit::isBeingConstructed() const {
  // Once completed, a unit never reports being constructed.
  if (completed_) return false;
  // Terran buildings rise only while a worker works on them; the other races' build themselves.
  if (type_.getRace() != BWAPI::Races::Terran || !type_.isBuilding() || type_.isAddon()) return true;
  // If the builder died, left, or switched to another activity or building, an unfinished Terran
  // building reports not being constructed.
  return builder_ != nullptr && builder_->alive() && builder_->activity() == Activity::Constructing &&
         builder_->orderTarget() == this;
}

// MoveToBuild is included, so a worker still walking to its site already reports constructing.
bool HostUnit::isConstructing() const {
  return activity_ == Activity::MoveToBuild || activity_ == Activity::Constructing ||
         activity_ == Activity::BuildingAddon;
}

bool HostUnit::isIdle() const {
  // An unfinished unit, or one with a training queue, research or upgrade under way, is busy even
  // if its activity is Idle.
  if (!completed_ || !trainingQueue_.empty() || isResearching() || isUpgrading()) return false;
  // Holding position counts as idle.
  return activity_ == Activity::Idle || activity_ == Activity::HoldPosition;
}

// This returns a stored flag rather than deriving it from the activity, so the movement rules can
// clear it while the activity stays the same.
bool HostUnit::isMoving() const { return moving_; }
// A target that has died no longer counts as being attacked, even though the pointer is still
// stored.
bool HostUnit::isAttacking() const { return attackTarget_ != nullptr && attackTarget_->alive(); }
bool HostUnit::isGatheringMinerals() const { return isMineralActivity(activity_); }
bool HostUnit::isGatheringGas() const { return isGasActivity(activity_); }

bool HostUnit::isDetected() const {
  // A unit that is neither cloaked nor burrowed is always detected.
  if (!cloaked_ && !burrowed_) return true;
  // A cloaked or burrowed unit counts as detected when there is no viewer, to its own owner, or
  // when the vision rules set detectedByViewer.
  return world_.viewer() == nullptr || owner_ == world_.viewer() || detectedByViewer;
}

bool HostUnit::isVisible() const { return world_.viewerSees(this); }

void HostUnit::setOwner(HostPlayer* owner) { owner_ = owner; }

// Each call replaces the target and position too, so calling with the defaults clears them.
// Switching to MoveToMinerals sets moving_, and switching to MiningMinerals clears it.
void HostUnit::setActivity(Activity activity, HostUnit* target, BWAPI::Position position) {
  activity_ = activity;
  moving_ = isMovingActivity(activity);
  orderTarget_ = target;
  orderPosition_ = position;
}

// The result is whatever the world's rules return for the order.
bool HostUnit::issue(Command command) { return world_.issueFromInterface(*this, command); }

// Fields left out of the designated initializer keep the Command defaults of null or None.
bool HostUnit::move(BWAPI::Position target) { return issue({.kind = OrderKind::Move, .position = target}); }
bool HostUnit::attack(BWAPI::Position target) { return issue({.kind = OrderKind::AttackMove, .position = target}); }
// Designated initializers must follow Command's declaration order (kind, target, position, tile,
// unitType, tech, upgrade), which is why target comes before tech.
bool HostUnit::attack(BWAPI::Unit* target) { return issue({.kind = OrderKind::AttackUnit, .target = asHost(target)}); }
bool HostUnit::rightClick(BWAPI::Position target) {
  return issue({.kind = OrderKind::RightClickPosition, .position = target});
}
bool HostUnit::rightClick(BWAPI::Unit* target) {
  return issue({.kind = OrderKind::RightClickUnit, .target = asHost(target)});
}
bool HostUnit::build(BWAPI::TilePosition target, BWAPI::UnitType type) {
  return issue({.kind = OrderKind::Build, .tile = target, .unitType = type});
}
bool HostUnit::buildAddon(BWAPI::UnitType type) { return issue({.kind = OrderKind::BuildAddon, .unitType = type}); }
bool HostUnit::train(BWAPI::UnitType type) { return issue({.kind = OrderKind::Train, .unitType = type}); }
bool HostUnit::research(BWAPI::TechType tech) { return issue({.kind = OrderKind::Research, .tech = tech}); }
bool HostUnit::upgrade(BWAPI::UpgradeType type) { return issue({.kind = OrderKind::Upgrade, .upgrade = type}); }
bool HostUnit::repair(BWAPI::Unit* target) { return issue({.kind = OrderKind::Repair, .target = asHost(target)}); }
// Siege, unsiege, unburrow, hold and stop send only the kind; every other field stays at its
// default.
bool HostUnit::siege() { return issue({.kind = OrderKind::Siege}); }
bool HostUnit::unsiege() { return issue({.kind = OrderKind::Unsiege}); }
bool HostUnit::unburrow() { return issue({.kind = OrderKind::Unburrow}); }
bool HostUnit::load(BWAPI::Unit* target) { return issue({.kind = OrderKind::Load, .target = asHost(target)}); }
bool HostUnit::holdPosition() { return issue({.kind = OrderKind::HoldPosition}); }
bool HostUnit::stop() { return issue({.kind = OrderKind::Stop}); }
bool HostUnit::useTech(BWAPI::TechType tech) { return issue({.kind = OrderKind::UseTech, .tech = tech}); }
bool HostUnit::useTech(BWAPI::TechType tech, BWAPI::Unit* target) {
  return issue({.kind = OrderKind::UseTechOnUnit, .target = asHost(target), .tech = tech});
}
bool HostUnit::useTech(BWAPI::TechType tech, BWAPI::Position target) {
  return issue({.kind = OrderKind::UseTechAtPosition, .position = target, .tech = tech});
}

}  // namespace host
