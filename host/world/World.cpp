/*
 * Owns the map, players, forces, units and bullets, and keeps the handle sets the game interface
 * hands out in step with the owning vectors. Creating, killing, re-owning and morphing a unit
 * update liveUnits_, minerals_, geysers_ and the owner's unit set together, and bump
 * blockersVersion_ when a building or resource is involved. Kills, owner changes and morphs also
 * queue module events. Per-player vision grids are made on the first query that needs them. Orders
 * pass through issueFromInterface, which logs them, or through issue, and step advances the frame,
 * then the rules, then vision.
 */
#include "host/world/World.h"

#include <algorithm>
#include <cassert>

#include "host/rules/CombatState.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"

namespace host {

namespace {
// An explored-grid value that keeps a tile unexplored even while the map is revealed (tests).
constexpr unsigned char kHiddenOnPurpose = 2;
}  // namespace

// What one player sees: a count of its sight sources per tile, and the tiles it has ever seen.
struct World::Vision {
  // Count of sight sources per tile, indexed y * width + x; zero means not visible.
  std::vector<unsigned short> visible;
  std::vector<unsigned char> explored;
};

World::World(MapData map) : map_(std::move(map)) {}
World::~World() = default;

HostPlayer* World::addPlayer(std::string name, BWAPI::Race race, bool neutral) {
  // A player's id is its index in players_, so it also indexes visions_ in visionOf; nothing in
  // this class removes a player.
  const int id = static_cast<int>(players_.size());
  players_.push_back(std::make_unique<HostPlayer>(*this, id, std::move(name), race, neutral));
  playerSet_.insert(players_.back().get());
  return players_.back().get();
}

HostForce* World::addForce(std::string name) {
  forces_.push_back(std::make_unique<HostForce>(static_cast<int>(forces_.size()), std::move(name)));
  forceSet_.insert(forces_.back().get());
  return forces_.back().get();
}

HostPlayer* World::neutral() const {
  for (const auto& player : players_)
    if (player->isNeutral()) return player.get();
  return nullptr;
}

HostUnit* World::createUnit(HostPlayer* owner, BWAPI::UnitType type, BWAPI::Position position) {
  // Unit ids are indexes into units_, and killUnit leaves the dead unit in units_, so ids are not
  // reused.
  const int id = static_cast<int>(units_.size());
  units_.push_back(std::make_unique<HostUnit>(*this, id, owner, type, position));
  HostUnit* unit = units_.back().get();
  unit->setCreationFrame(frame_);
  liveUnits_.insert(unit);
  if (type.isMineralField()) minerals_.insert(unit);
  if (type == BWAPI::UnitTypes::Resource_Vespene_Geyser) geysers_.insert(unit);
  if (owner != nullptr) owner->addUnit(unit);
  if (type.isBuilding() || type.isResourceContainer()) touchBlockers();
  return unit;
}

HostUnit* World::createUnitAtTile(HostPlayer* owner, BWAPI::UnitType type, BWAPI::TilePosition tile) {
  // A footprint's centre: half its tile size in, as the game places buildings.
  const BWAPI::Position centre(tile.x * 32 + type.tileWidth() * 16, tile.y * 32 + type.tileHeight() * 16);
  return createUnit(owner, type, centre);
}

void World::killUnit(HostUnit* unit) {
  if (unit == nullptr || !unit->alive()) return;
  // Read before markDead, because knows answers false for a dead unit; the destroy event depends
  // on what the viewer saw while the unit lived.
  const bool seen = viewerSees(unit);
  unit->markDead();
  unit->setHitPoints(0);
  liveUnits_.erase(unit);
  minerals_.erase(unit);
  geysers_.erase(unit);
  if (unit->owner() != nullptr) unit->owner()->removeUnit(unit);
  // Dropping the unit from every player's visible set leaves no dead handle in anyone's view.
  for (const auto& player : players_) player->visibleUnits().erase(unit);
  if (unit->getType().isBuilding() || unit->getType().isResourceContainer()) touchBlockers();
  if (seen) queueEvent({.kind = EventKind::UnitDestroy, .unit = unit});
}

void World::changeOwner(HostUnit* unit, HostPlayer* owner) {
  if (unit->owner() != nullptr) {
    unit->owner()->removeUnit(unit);
    unit->owner()->visibleUnits().erase(unit);
  }
  unit->setOwner(owner);
  if (owner != nullptr) owner->addUnit(unit);
  // Unlike killUnit and morphUnit, this queues the event whether or not the viewer sees the unit.
  queueEvent({.kind = EventKind::UnitRenegade, .unit = unit});
}

void World::morphUnit(HostUnit* unit, BWAPI::UnitType type) {
  // Erased first and re-added only when the new type is a geyser, so a refinery built on a geyser
  // leaves geysers_ and a geyser it turns back into rejoins it.
  geysers_.erase(unit);
  // Only a change to or from a building moves what blocks the ground: a larva's egg or a tank's siege
  // mode leaves the walk grid as it was.
  const BWAPI::UnitType before = unit->getType();
  unit->setType(type);
  if (before.isBuilding() || before.isResourceContainer() || type.isBuilding() || type.isResourceContainer())
    touchBlockers();
  if (type == BWAPI::UnitTypes::Resource_Vespene_Geyser) geysers_.insert(unit);
  // Checked with the new type already set.
  if (viewerSees(unit)) queueEvent({.kind = EventKind::UnitMorph, .unit = unit});
}

std::vector<HostUnit*> World::unitsOnTile(BWAPI::TilePosition tile) const {
  std::vector<HostUnit*> result;
  // Pixel bounds of the tile; tile (2,3) spans x 64 to 96 and y 96 to 128. The strict comparisons
  // below leave out a unit whose right() equals the tile's left edge.
  const int left = tile.x * 32, top = tile.y * 32, right = left + 32, bottom = top + 32;
  for (BWAPI::Unit* handle : liveUnits_) {
    auto* unit = static_cast<HostUnit*>(handle);
    // Units inside a transport or bunker cover no ground and are skipped.
    if (unit->isLoaded()) continue;
    if (unit->left() < right && unit->right() > left && unit->top() < bottom && unit->bottom() > top)
      result.push_back(unit);
  }
  return result;
}

HostBullet* World::addBullet(HostPlayer* owner, BWAPI::BulletType type, BWAPI::Position position) {
  // Bullet ids come from their own counter, not the vector index, because removeBullet shrinks
  // bullets_ and an index would then be handed out again.
  bullets_.push_back(std::make_unique<HostBullet>(nextBulletId_++, owner, type, position));
  bulletSet_.insert(bullets_.back().get());
  return bullets_.back().get();
}

void World::removeBullet(HostBullet* bullet) {
  bulletSet_.erase(bullet);
  // This destroys the owned bullet, so the pointer must not be used after the call.
  std::erase_if(bullets_, [bullet](const auto& owned) { return owned.get() == bullet; });
}

World::Vision& World::visionOf(const HostPlayer* player) const {
  assert(player != nullptr);
  // visions_ is mutable so that const queries can make grids: a player with id 3 grows the table
  // to at least four entries, and each grid gets width * height tiles.
  const auto index = static_cast<std::size_t>(player->getID());
  if (visions_.size() <= index) visions_.resize(index + 1);
  if (!visions_[index]) {
    visions_[index] = std::make_unique<Vision>();
    const auto tiles = static_cast<std::size_t>(map_.width) * static_cast<std::size_t>(map_.height);
    visions_[index]->visible.assign(tiles, 0);
    visions_[index]->explored.assign(tiles, 0);
  }
  return *visions_[index];
}

bool World::isVisible(const HostPlayer* player, BWAPI::TilePosition tile) const {
  // Off-map tiles are never visible, even when the map is revealed.
  if (tile.x < 0 || tile.y < 0 || tile.x >= map_.width || tile.y >= map_.height) return false;
  // A null player stands for a viewer that sees everything.
  if (revealAll_ || player == nullptr) return true;
  return visionOf(player).visible[static_cast<std::size_t>(tile.y * map_.width + tile.x)] != 0;
}

bool World::isExplored(const HostPlayer* player, BWAPI::TilePosition tile) const {
  if (tile.x < 0 || tile.y < 0 || tile.x >= map_.width || tile.y >= map_.height) return false;
  if (player == nullptr) return true;
  const unsigned char explored = visionOf(player).explored[static_cast<std::size_t>(tile.y * map_.width + tile.x)];
  // The test marker wins over revealAll_, so a tile that a test hid stays unexplored on a revealed
  // map.
  if (explored == kHiddenOnPurpose) return false;
  return revealAll_ || explored != 0;
}

void World::setExplored(const HostPlayer* player, BWAPI::TilePosition tile, bool explored) {
  if (tile.x < 0 || tile.y < 0 || tile.x >= map_.width || tile.y >= map_.height) return;
  // Passing false does not restore 0 but marks the tile as hidden on purpose, which even
  // revealAll_ cannot override.
  visionOf(player).explored[static_cast<std::size_t>(tile.y * map_.width + tile.x)] =
      explored ? 1 : kHiddenOnPurpose;
}

void World::updateVision() { rules::updateVision(*this); }

std::vector<unsigned short>& World::visibleGrid(const HostPlayer* player) { return visionOf(player).visible; }
std::vector<unsigned char>& World::exploredGrid(const HostPlayer* player) { return visionOf(player).explored; }

bool World::knows(const HostPlayer* player, const HostUnit* unit) const {
  // A dead unit is known to nobody, its owner included.
  if (!unit->alive()) return false;
  // A player always knows its own units, those inside a bunker or transport too; others' loaded
  // units are out of sight.
  if (player == nullptr || unit->owner() == player) return true;
  if (unit->isLoaded()) return false;
  if (unit->getType().isResourceContainer() && unit->owner() != nullptr && unit->owner()->isNeutral())
    return true;  // resources are known from the start, as the map tells where they are
  return isVisible(player, unit->getTilePosition());
}

bool World::issueFromInterface(HostUnit& unit, const Command& command) {
  OrderRecord record;
  record.frame = frame_;
  record.unitId = unit.getID();
  record.kind = command.kind;
  // A null target is recorded as -1, which describe treats as no target.
  record.targetId = command.target != nullptr ? command.target->getID() : -1;
  record.position = command.position;
  record.tile = command.tile;
  record.unitType = command.unitType;
  record.tech = command.tech;
  record.upgrade = command.upgrade;
  // Only the viewer's own living units take orders through its interface.
  record.accepted = unit.alive() && (viewer_ == nullptr || unit.owner() == viewer_) && issue(unit, command);
  orders_.push_back(record);
  return record.accepted;
}

bool World::issue(HostUnit& unit, const Command& command) {
  if (!unit.alive()) return false;
  return rules::applyCommand(*this, unit, command);
}

void World::step() {
  // The counter moves first, so events and orders made by this frame's rules carry the new frame
  // number.
  ++frame_;
  rules::advanceFrame(*this);
  updateVision();
}

void World::recordPrint(std::string text) {
  printed_.push_back({frame_, std::move(text)});
  // The listener gets a reference into printed_; a later push_back may move the vector's storage,
  // so the listener must copy anything it keeps.
  if (textListener_) textListener_(printed_.back(), false);
}

void World::recordSend(std::string text) {
  sent_.push_back({frame_, std::move(text)});
  if (textListener_) textListener_(sent_.back(), true);
}

void World::queueEvent(Event event) { events_.push_back(std::move(event)); }

std::deque<Event> World::takeEvents() {
  std::deque<Event> taken;
  // Swapping hands over every queued event and empties the queue in one step; events queued while
  // the caller handles these wait for the next take.
  taken.swap(events_);
  return taken;
}

}  // namespace host
