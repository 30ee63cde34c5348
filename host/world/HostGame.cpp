/*
 * Implements the game interface calls that filter by the viewer or reach the rules and the drawing
 * log. Bullets and tile contents are narrowed to what the viewer sees. Placement and production
 * checks go to the rules with the viewer as the asking player. Each draw call is stored in the
 * world as a Drawing.
 */
#include "host/world/HostGame.h"

#include "host/rules/Rules.h"

namespace host {

const BWAPI::BulletSet& HostGame::getBullets() const {
  // With no viewer, the world's full bullet set is returned as it is.
  if (world_.viewer() == nullptr) return world_.bullets();
  // The cache is rebuilt on every call, so a reference kept from an earlier call shows only the
  // latest result.
  visibleBullets_.clear();
  for (BWAPI::Bullet* bullet : world_.bullets())
    if (world_.isVisible(world_.viewer(), BWAPI::TilePosition(bullet->getPosition()))) visibleBullets_.insert(bullet);
  return visibleBullets_;
}

// In a replay there is no self, so enemy() also answers null.
BWAPI::Player* HostGame::self() const { return world_.isReplay() ? nullptr : world_.viewer(); }

BWAPI::Player* HostGame::enemy() const {
  BWAPI::Player* me = self();
  if (me == nullptr) return nullptr;
  // This returns the first player in set order that self calls an enemy; neutral players and
  // players in self's force are never picked.
  for (BWAPI::Player* player : world_.players())
    if (me->isEnemy(player)) return player;
  return nullptr;
}

bool HostGame::isVisible(int tileX, int tileY) const { return world_.isVisible(world_.viewer(), {tileX, tileY}); }
bool HostGame::isExplored(int tileX, int tileY) const { return world_.isExplored(world_.viewer(), {tileX, tileY}); }

BWAPI::UnitSet HostGame::getUnitsOnTile(int tileX, int tileY) const {
  BWAPI::UnitSet result;
  // Units on the tile that the viewer cannot see are left out of the result.
  for (HostUnit* unit : world_.unitsOnTile({tileX, tileY}))
    if (world_.viewerSees(unit)) result.insert(unit);
  return result;
}

bool HostGame::canBuildHere(BWAPI::Unit* builder, BWAPI::TilePosition position, BWAPI::UnitType type) const {
  // The interface handle is cast down to the host's unit type; a null builder stays null.
  return rules::canPlace(world_, world_.viewer(), static_cast<HostUnit*>(builder), position, type);
}

bool HostGame::canMake(BWAPI::Unit* builder, BWAPI::UnitType type) const {
  return rules::canMake(world_, world_.viewer(), static_cast<HostUnit*>(builder), type);
}

void HostGame::drawBoxMap(int left, int top, int right, int bottom, BWAPI::Color color, bool isSolid) {
  world_.recordDrawing({Drawing::Kind::Box, left, top, right, bottom, color.getID(), isSolid, {}});
}

void HostGame::drawDotMap(int x, int y, BWAPI::Color color) {
  // A dot is stored with both corners at the same point.
  world_.recordDrawing({Drawing::Kind::Dot, x, y, x, y, color.getID(), false, {}});
}

void HostGame::drawLineMap(int x1, int y1, int x2, int y2, BWAPI::Color color) {
  world_.recordDrawing({Drawing::Kind::Line, x1, y1, x2, y2, color.getID(), false, {}});
}

void HostGame::drawTextAt(int x, int y, const std::string& text) {
  // Text is stored with colour id 0 and not solid; it is the only kind that fills the text field.
  world_.recordDrawing({Drawing::Kind::Text, x, y, x, y, 0, false, text});
}

}  // namespace host
