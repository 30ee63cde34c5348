/*
 * Adapts the host's World to the game interface a module calls. Map and roster queries pass
 * straight through to the world. Visibility, tile contents, bullets, self and enemy are answered
 * for the world's viewer. Drawing, printing and sending text are recorded in the world rather than
 * acted on here. The class keeps only a reference, so the world must outlive it.
 */
#pragma once
// The game interface that a module sees: the world through its viewer's eyes.
#include <BWAPI/Game.h>

#include "host/world/World.h"

namespace host {

class HostGame final : public BWAPI::Game {
 public:
  explicit HostGame(World& world) : world_(world) {}

  // Players, forces, minerals and geysers are the world's own sets, returned by reference without
  // filtering.
  const BWAPI::PlayerSet& getPlayers() const override { return world_.players(); }
  const BWAPI::ForceSet& getForces() const override { return world_.forces(); }
  const BWAPI::UnitSet& getMinerals() const override { return world_.minerals(); }
  const BWAPI::UnitSet& getGeysers() const override { return world_.geysers(); }
  const BWAPI::BulletSet& getBullets() const override;
  int getFrameCount() const override { return world_.frame(); }
  bool isReplay() const override { return world_.isReplay(); }
  BWAPI::Player* self() const override;
  BWAPI::Player* enemy() const override;
  // Map size, walkability, buildability and ground height come from the loaded map and do not
  // depend on what the viewer has seen.
  int mapWidth() const override { return world_.map().width; }
  int mapHeight() const override { return world_.map().height; }
  std::string mapName() const override { return world_.map().title; }
  const std::vector<BWAPI::TilePosition>& getStartLocations() const override {
    return world_.map().startLocations;
  }
  bool isWalkable(int walkX, int walkY) const override { return world_.map().isWalkable(walkX, walkY); }
  bool isBuildable(int tileX, int tileY) const override { return world_.map().isBuildable(tileX, tileY); }
  int getGroundHeight(int tileX, int tileY) const override { return world_.map().heightAt(tileX, tileY); }
  bool isVisible(int tileX, int tileY) const override;
  bool isExplored(int tileX, int tileY) const override;
  BWAPI::UnitSet getUnitsOnTile(int tileX, int tileY) const override;
  bool canBuildHere(BWAPI::Unit* builder, BWAPI::TilePosition position, BWAPI::UnitType type) const override;
  bool canMake(BWAPI::Unit* builder, BWAPI::UnitType type) const override;
  void drawBoxMap(int left, int top, int right, int bottom, BWAPI::Color color, bool isSolid) override;
  void drawDotMap(int x, int y, BWAPI::Color color) override;
  void drawLineMap(int x1, int y1, int x2, int y2, BWAPI::Color color) override;

  // This gives host code the full world behind the interface, with no viewer filtering.
  World& world() const { return world_; }

 protected:
  // Printed and sent text is handed to the world's log unchanged.
  void printText(const std::string& text) override { world_.recordPrint(text); }
  void sendTextToAll(const std::string& text) override { world_.recordSend(text); }
  void drawTextAt(int x, int y, const std::string& text) override;

 private:
  World& world_;
  // This is mutable so the const getBullets can refill it; it holds handles into the world's
  // bullet set and owns none of them.
  mutable BWAPI::BulletSet visibleBullets_;
};

}  // namespace host
