#pragma once
// The host's world: the map, the players, every unit and bullet, vision, and what the modules
// printed, sent, drew and ordered. Full matches and test scenarios use the same world.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <BWAPI/Color.h>
#include <BWAPI/HandleSet.h>
#include <BWAPI/UnitType.h>

#include "host/map/MapData.h"
#include "host/world/Command.h"
#include "host/world/Event.h"
#include "host/world/HostBullet.h"
#include "host/world/HostPlayer.h"
#include "host/world/HostUnit.h"
#include "host/world/OrderRecord.h"

namespace host::rules {
struct WorldState;
struct CombatState;
}  // namespace host::rules

namespace host {

// A line the module printed (on its own screen) or sent (to all players), with its frame.
struct TextLine {
  int frame;
  std::string text;
};

// One debug shape the module drew; drawings last one frame.
struct Drawing {
  enum class Kind { Text, Box, Dot, Line } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int color = 0;
  bool solid = false;
  std::string text;
};

class World {
 public:
  explicit World(MapData map);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const MapData& map() const { return map_; }
  int frame() const { return frame_; }
  void setFrame(int frame) { frame_ = frame; }

  // ---- Players ----
  HostPlayer* addPlayer(std::string name, BWAPI::Race race, bool neutral = false);
  HostForce* addForce(std::string name);
  const BWAPI::PlayerSet& players() const { return playerSet_; }
  const BWAPI::ForceSet& forces() const { return forceSet_; }
  HostPlayer* neutral() const;  // the first neutral player, or null
  // Whose eyes the game interface answers for: the module's player, or null to see everything
  // (a replay, or a scenario that reveals the map).
  HostPlayer* viewer() const { return viewer_; }
  void setViewer(HostPlayer* viewer) { viewer_ = viewer; }
  bool isReplay() const { return replay_; }
  void setReplay(bool replay) { replay_ = replay; }

  // ---- Units ----
  // A new unit, centred at the position. Completed unless the caller says otherwise; no event.
  HostUnit* createUnit(HostPlayer* owner, BWAPI::UnitType type, BWAPI::Position position);
  // A new unit whose footprint starts at the tile (buildings, resources).
  HostUnit* createUnitAtTile(HostPlayer* owner, BWAPI::UnitType type, BWAPI::TilePosition tile);
  // Kills the unit: it leaves every set, answers exists() == false, and the destroy event is queued
  // when the viewer could see it.
  void killUnit(HostUnit* unit);
  // Changes owner, queues the renegade event.
  void changeOwner(HostUnit* unit, HostPlayer* owner);
  // Changes type in place (refinery on a geyser, siege mode, Zerg morphs), queues the morph event.
  void morphUnit(HostUnit* unit, BWAPI::UnitType type);
  const std::vector<std::unique_ptr<HostUnit>>& allUnits() const { return units_; }
  const BWAPI::UnitSet& liveUnits() const { return liveUnits_; }
  const BWAPI::UnitSet& minerals() const { return minerals_; }
  const BWAPI::UnitSet& geysers() const { return geysers_; }
  // Counts changes to what blocks ground movement (buildings made, destroyed, morphed or moved), so
  // that the rules' walk grid knows when to refresh.
  int blockersVersion() const { return blockersVersion_; }
  void touchBlockers() { ++blockersVersion_; }
  // Living, unloaded units whose footprint covers the tile, whoever looks.
  std::vector<HostUnit*> unitsOnTile(BWAPI::TilePosition tile) const;

  // ---- Bullets ----
  HostBullet* addBullet(HostPlayer* owner, BWAPI::BulletType type, BWAPI::Position position);
  void removeBullet(HostBullet* bullet);
  const BWAPI::BulletSet& bullets() const { return bulletSet_; }

  // ---- Vision ----
  bool isVisible(const HostPlayer* player, BWAPI::TilePosition tile) const;
  bool isExplored(const HostPlayer* player, BWAPI::TilePosition tile) const;
  void setExplored(const HostPlayer* player, BWAPI::TilePosition tile, bool explored);
  // Every tile visible and explored for everyone (a test's shortcut, or complete map information).
  void setRevealAll(bool reveal) { revealAll_ = reveal; }
  bool revealAll() const { return revealAll_; }
  // Recomputes what every player sees, and the viewer's view of other players' units (with the
  // show and hide events).
  void updateVision();
  // The rules' access to one player's grids (y * width + x): sight sources per tile, and explored
  // (0 never, 1 seen, 2 kept unexplored by a test).
  std::vector<unsigned short>& visibleGrid(const HostPlayer* player);
  std::vector<unsigned char>& exploredGrid(const HostPlayer* player);
  // Whether the player knows of the unit right now: its own units, the map's resources, and the
  // others' units on tiles it sees (a null player knows everything).
  bool knows(const HostPlayer* player, const HostUnit* unit) const;
  // Whether the viewer's interface shows the unit right now.
  bool viewerSees(const HostUnit* unit) const { return knows(viewer_, unit); }

  // ---- Orders and time ----
  // An order through the game interface: logged, then handed to the rules.
  bool issueFromInterface(HostUnit& unit, const Command& command);
  // An order from a built-in opponent: not logged.
  bool issue(HostUnit& unit, const Command& command);
  // One frame of the rules, then vision.
  void step();

  // The rules' own state (motion, timers, walk grid), made by the rules on first use.
  std::unique_ptr<rules::WorldState>& rulesState() { return rulesState_; }
  const rules::WorldState* rulesState() const { return rulesState_.get(); }
  // The fight rules' own state (fractions of damage, detection, engagements), made on first use.
  std::unique_ptr<rules::CombatState>& combatState() { return combatState_; }
  const rules::CombatState* combatState() const { return combatState_.get(); }

  // ---- Events for the module ----
  void queueEvent(Event event);
  std::deque<Event> takeEvents();

  // ---- What the module said and drew ----
  void recordPrint(std::string text);
  void recordSend(std::string text);
  // Called for every line as the module prints (sentToAll false) or sends it (true).
  using TextListener = std::function<void(const TextLine& line, bool sentToAll)>;
  void setTextListener(TextListener listener) { textListener_ = std::move(listener); }
  void recordDrawing(Drawing drawing) { drawings_.push_back(std::move(drawing)); }
  const std::vector<TextLine>& printed() const { return printed_; }
  const std::vector<TextLine>& sent() const { return sent_; }
  const std::vector<Drawing>& drawings() const { return drawings_; }
  void clearDrawings() { drawings_.clear(); }
  const std::vector<OrderRecord>& orders() const { return orders_; }
  void clearOrders() { orders_.clear(); }
  void clearText() { printed_.clear(), sent_.clear(); }

 private:
  struct Vision;
  Vision& visionOf(const HostPlayer* player) const;

  MapData map_;
  int frame_ = 0;
  bool replay_ = false;
  bool revealAll_ = false;
  HostPlayer* viewer_ = nullptr;
  std::vector<std::unique_ptr<HostPlayer>> players_;
  std::vector<std::unique_ptr<HostForce>> forces_;
  BWAPI::PlayerSet playerSet_;
  BWAPI::ForceSet forceSet_;
  std::vector<std::unique_ptr<HostUnit>> units_;
  BWAPI::UnitSet liveUnits_;
  BWAPI::UnitSet minerals_;
  BWAPI::UnitSet geysers_;
  std::vector<std::unique_ptr<HostBullet>> bullets_;
  BWAPI::BulletSet bulletSet_;
  int nextBulletId_ = 0;
  int blockersVersion_ = 0;
  std::unique_ptr<rules::WorldState> rulesState_;
  std::unique_ptr<rules::CombatState> combatState_;
  mutable std::vector<std::unique_ptr<Vision>> visions_;  // by player id
  std::deque<Event> events_;
  std::vector<TextLine> printed_;
  std::vector<TextLine> sent_;
  std::vector<Drawing> drawings_;
  std::vector<OrderRecord> orders_;
  TextListener textListener_;
};

}  // namespace host
