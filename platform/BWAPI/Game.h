#pragma once
#include <cstdarg>
#include <string>
#include <vector>

#include "BWAPI/Bullet.h"
#include "BWAPI/Color.h"
#include "BWAPI/Force.h"
#include "BWAPI/HandleSet.h"
#include "BWAPI/Player.h"
#include "BWAPI/Position.h"
#include "BWAPI/Unit.h"
#include "BWAPI/UnitType.h"

namespace BWAPI {

// The running game as one player (the bot's) sees it. Everything the bot knows comes from here.
class Game {
 public:
  virtual ~Game() = default;

  virtual const PlayerSet& getPlayers() const = 0;
  virtual const ForceSet& getForces() const = 0;
  virtual const UnitSet& getMinerals() const = 0;  // every mineral field on the map
  virtual const UnitSet& getGeysers() const = 0;   // every vespene geyser (not those under a refinery)
  virtual const BulletSet& getBullets() const = 0;
  virtual int getFrameCount() const = 0;
  virtual bool isReplay() const = 0;
  virtual Player* self() const = 0;   // null in a replay
  virtual Player* enemy() const = 0;  // the first enemy of self(), or null
  virtual int mapWidth() const = 0;   // tiles
  virtual int mapHeight() const = 0;  // tiles
  virtual std::string mapName() const = 0;  // the title, raw bytes
  virtual const std::vector<TilePosition>& getStartLocations() const = 0;  // in the map's order

  // Terrain. Walk tiles are 8 x 8 pixels; everything off the map is false / 0.
  virtual bool isWalkable(int walkX, int walkY) const = 0;
  virtual bool isBuildable(int tileX, int tileY) const = 0;
  virtual int getGroundHeight(int tileX, int tileY) const = 0;
  virtual bool isVisible(int tileX, int tileY) const = 0;
  virtual bool isExplored(int tileX, int tileY) const = 0;
  bool isBuildable(TilePosition t) const { return isBuildable(t.x, t.y); }
  bool isVisible(TilePosition t) const { return isVisible(t.x, t.y); }
  bool isExplored(TilePosition t) const { return isExplored(t.x, t.y); }

  // Units whose footprint covers the build tile, that the player can see.
  virtual UnitSet getUnitsOnTile(int tileX, int tileY) const = 0;
  // The game's placement test for a building of the type at the tile, with that builder.
  virtual bool canBuildHere(Unit* builder, TilePosition position, UnitType type) const = 0;
  // The tech-tree test: the producer (or, when null, any unit of self()) can make the type now.
  virtual bool canMake(Unit* builder, UnitType type) const = 0;

  // Text, printf-style; the bytes reach the host unchanged.
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void sendText(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void drawTextMap(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));

  // Debug drawing in map coordinates (pixels).
  virtual void drawBoxMap(int left, int top, int right, int bottom, Color color, bool isSolid) = 0;
  virtual void drawDotMap(int x, int y, Color color) = 0;
  virtual void drawLineMap(int x1, int y1, int x2, int y2, Color color) = 0;

 protected:
  // Receive the formatted text of the three calls above.
  virtual void printText(const std::string& text) = 0;
  virtual void sendTextToAll(const std::string& text) = 0;
  virtual void drawTextAt(int x, int y, const std::string& text) = 0;
};

// The process-wide game pointer: set by newAIModule before any event method runs.
extern Game* Broodwar;

// Fills the type tables' lookup indexes; the library entry routine calls it at load time.
// Safe to call more than once; the tables are usable without it too.
void BWAPI_init();

}  // namespace BWAPI
