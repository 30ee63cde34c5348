#pragma once
// A test's world: a map (a real one, or a small one drawn in ASCII), the bot's Terran player, an
// enemy and the neutral player, units placed in any state, and the game interface the bot sees
// (BWAPI::Broodwar points at it while the scenario lives). The test calls the bot's code, then reads
// the orders it issued and the lines it printed.
//
//   host::Scenario s(host::openMap(20, 20));
//   auto* cc = s.add(BWAPI::UnitTypes::Terran_Command_Center, {2, 2});
//   s.setMinerals(500);
//   trainWorker(manager);
//   EXPECT_EQ(s.orders().back().kind, host::OrderKind::Train);
#include <memory>
#include <string>
#include <vector>

#include <BWAPI/Game.h>

#include "host/map/MapData.h"
#include "host/world/HostGame.h"
#include "host/world/World.h"

namespace host {

// A flat open field: every tile walkable and buildable, low ground, no start locations, no units.
MapData openMap(int width, int height);

class Scenario {
 public:
  explicit Scenario(MapData map, BWAPI::Race enemyRace = BWAPI::Races::Zerg);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  World& world() { return *world_; }
  HostGame& game() { return *game_; }
  HostPlayer* self() const { return self_; }
  HostPlayer* enemy() const { return enemy_; }
  HostPlayer* neutral() const { return neutral_; }

  // A completed unit. Buildings, add-ons and resources take the tile as the top-left of their
  // footprint; other units stand at the tile's centre. The owner defaults to self().
  HostUnit* add(BWAPI::UnitType type, BWAPI::TilePosition tile, HostPlayer* owner = nullptr);
  // A unit centred at a pixel position.
  HostUnit* addAt(BWAPI::UnitType type, BWAPI::Position position, HostPlayer* owner = nullptr);
  // Every neutral unit of the map (minerals, geysers ...), as a match sets them up.
  void addMapResources();

  void setFrame(int frame) { world_->setFrame(frame); }
  void setMinerals(int minerals, HostPlayer* player = nullptr);
  void setGas(int gas, HostPlayer* player = nullptr);
  void setSupply(int used, int total, HostPlayer* player = nullptr);
  void setReplay(bool replay) { world_->setReplay(replay); }
  // Scenarios start with the whole map explored and visible; a test that needs fog turns this off.
  void setRevealAll(bool reveal);
  void setExplored(BWAPI::TilePosition tile, bool explored) { world_->setExplored(self_, tile, explored); }

  // Runs the terrain kit on this scenario's map (reads the map on this thread, analyses, returns).
  void analyzeTerrain();
  // Advances the world by whole frames under the host's rules.
  void step(int frames = 1);

  const std::vector<OrderRecord>& orders() const { return world_->orders(); }
  // The orders given to one unit, in order.
  std::vector<OrderRecord> ordersOf(const BWAPI::Unit* unit) const;
  std::vector<std::string> printed() const;
  std::vector<std::string> sent() const;
  const std::vector<Drawing>& drawings() const { return world_->drawings(); }
  // Forgets orders, text and drawings so far.
  void clearLog();

 private:
  HostPlayer* ownerOr(HostPlayer* owner) const { return owner != nullptr ? owner : self_; }

  std::unique_ptr<World> world_;
  std::unique_ptr<HostGame> game_;
  HostPlayer* self_ = nullptr;
  HostPlayer* enemy_ = nullptr;
  HostPlayer* neutral_ = nullptr;
  BWAPI::Game* previousGame_ = nullptr;
};

}  // namespace host
