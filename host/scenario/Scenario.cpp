/*
 * Builds a test world and wires it to the global game interface. The constructor adds the bot's
 * player, an enemy and a neutral player, and puts the first two in forces of their own. It gives
 * them the map's first and second start locations when present, and points BWAPI::Broodwar at a
 * HostGame over the world. Every unit placement refreshes vision at once, so the bot sees new
 * units without stepping a frame. The log readers copy out of the world's records.
 */
#include "host/scenario/Scenario.h"

#include <BWTA.h>

namespace host {

// Heights and buildability are per build tile and walkability per walk cell, 16 to a tile: a 20 by
// 20 map gets 400 tiles and 6400 walk cells.
MapData openMap(int width, int height) {
  MapData map;
  map.title = "Open field";
  map.width = width;
  map.height = height;
  const auto tiles = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  map.groundHeight.assign(tiles, 0);
  map.buildable.assign(tiles, 1);
  map.walkable.assign(tiles * 16, 1);
  return map;
}

Scenario::Scenario(MapData map, BWAPI::Race enemyRace) : world_(std::make_unique<World>(std::move(map))) {
  self_ = world_->addPlayer("Brivane", BWAPI::Races::Terran);
  enemy_ = world_->addPlayer("Opponent", enemyRace);
  neutral_ = world_->addPlayer("Neutral", BWAPI::Races::None, true);
  HostForce* ours = world_->addForce("Force 1");
  HostForce* theirs = world_->addForce("Force 2");
  ours->addPlayer(self_);
  self_->setForce(ours);
  theirs->addPlayer(enemy_);
  enemy_->setForce(theirs);
  const auto& starts = world_->map().startLocations;
  if (!starts.empty()) self_->setStartLocation(starts[0]);
  if (starts.size() > 1) enemy_->setStartLocation(starts[1]);
  // The bot's player is the viewer, so show and hide events are raised for the other players'
  // units.
  world_->setViewer(self_);
  world_->setRevealAll(true);
  game_ = std::make_unique<HostGame>(*world_);
  // Kept so the destructor can put it back. The destructor does so only while Broodwar still
  // points at this scenario's game, so a scenario that took over later is not undone.
  previousGame_ = BWAPI::Broodwar;
  BWAPI::Broodwar = game_.get();
}

Scenario::~Scenario() {
  if (BWAPI::Broodwar == game_.get()) BWAPI::Broodwar = previousGame_;
}

HostUnit* Scenario::add(BWAPI::UnitType type, BWAPI::TilePosition tile, HostPlayer* owner) {
  // A non-building at tile (3, 5) stands at pixel (112, 176), the tile's centre.
  HostUnit* unit = (type.isBuilding() || type.isResourceContainer())
                       ? world_->createUnitAtTile(ownerOr(owner), type, tile)
                       : world_->createUnit(ownerOr(owner), type, BWAPI::Position(tile.x * 32 + 16, tile.y * 32 + 16));
  world_->updateVision();
  return unit;
}

HostUnit* Scenario::addAt(BWAPI::UnitType type, BWAPI::Position position, HostPlayer* owner) {
  HostUnit* unit = world_->createUnit(ownerOr(owner), type, position);
  world_->updateVision();
  return unit;
}

void Scenario::addMapResources() {
  for (const NeutralUnit& neutral : world_->map().neutralUnits) {
    HostUnit* unit = world_->createUnitAtTile(neutral_, BWAPI::UnitType(neutral.typeId), neutral.tile);
    // The amount comes from the map's neutral unit entry and is set after creation, overriding
    // whatever the type gives.
    unit->setResources(neutral.amount);
  }
  // One vision update after all resources are placed rather than one per unit.
  world_->updateVision();
}

void Scenario::setMinerals(int minerals, HostPlayer* player) { ownerOr(player)->setMinerals(minerals); }
void Scenario::setGas(int gas, HostPlayer* player) { ownerOr(player)->setGas(gas); }
void Scenario::setSupply(int used, int total, HostPlayer* player) { ownerOr(player)->setSupply(used, total); }

void Scenario::setRevealAll(bool reveal) {
  world_->setRevealAll(reveal);
  world_->updateVision();
}

void Scenario::analyzeTerrain() {
  // Reads the map and then analyses it, one after the other.
  BWTA::readMap();
  BWTA::analyze();
}

void Scenario::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->step();
}

// Scans the world's whole order log and copies the matches, so the result does not change as
// further orders are logged.
std::vector<OrderRecord> Scenario::ordersOf(const BWAPI::Unit* unit) const {
  std::vector<OrderRecord> result;
  for (const OrderRecord& order : world_->orders())
    if (order.unitId == unit->getID()) result.push_back(order);
  return result;
}

std::vector<std::string> Scenario::printed() const {
  std::vector<std::string> lines;
  for (const TextLine& line : world_->printed()) lines.push_back(line.text);
  return lines;
}

std::vector<std::string> Scenario::sent() const {
  std::vector<std::string> lines;
  for (const TextLine& line : world_->sent()) lines.push_back(line.text);
  return lines;
}

// Clears orders, text and drawings, but leaves units, resources and vision untouched.
void Scenario::clearLog() {
  world_->clearOrders();
  world_->clearText();
  world_->clearDrawings();
}

}  // namespace host
