// Vision: every living unit lights the tiles within its sight range; tiles once seen stay explored.
// The viewer's interface shows another player's unit while it stands on a tile the viewer sees.
#include <algorithm>

#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

void lightSight(World& world, const HostUnit& unit, std::vector<unsigned short>& visible,
                std::vector<unsigned char>& explored) {
  const MapData& map = world.map();
  const int range = unit.getType().sightRange();
  const BWAPI::Position centre = unit.getPosition();
  const int minX = std::max(0, (centre.x - range) / 32), maxX = std::min(map.width - 1, (centre.x + range) / 32);
  const int minY = std::max(0, (centre.y - range) / 32), maxY = std::min(map.height - 1, (centre.y + range) / 32);
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      const BWAPI::Position tileCentre(x * 32 + 16, y * 32 + 16);
      if (tileCentre.getDistance(centre) > range) continue;
      const auto index = static_cast<std::size_t>(y * map.width + x);
      ++visible[index];
      if (explored[index] == 0) explored[index] = 1;
    }
  }
}

}  // namespace

void updateVision(World& world) {
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    if (player->isNeutral()) continue;
    auto& visible = world.visibleGrid(player);
    auto& explored = world.exploredGrid(player);
    std::fill(visible.begin(), visible.end(), 0);
    for (BWAPI::Unit* unit : player->ownUnits()) {
      auto* own = static_cast<HostUnit*>(unit);
      if (!own->isLoaded()) lightSight(world, *own, visible, explored);
    }
  }
  // The viewer's view of everyone else's units, and the events for what came and went.
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    BWAPI::UnitSet& shown = player->visibleUnits();
    for (BWAPI::Unit* unit : player->ownUnits()) {
      auto* other = static_cast<HostUnit*>(unit);
      const bool sees = world.viewerSees(other);
      const bool had = shown.count(other) != 0;
      if (sees && !had) {
        shown.insert(other);
        if (world.viewer() != nullptr && player != world.viewer()) world.queueEvent({.kind = EventKind::UnitShow, .unit = other});
      } else if (!sees && had) {
        shown.erase(other);
        if (world.viewer() != nullptr && player != world.viewer()) world.queueEvent({.kind = EventKind::UnitHide, .unit = other});
      }
    }
  }
}

}  // namespace host::rules
