// Vision: every unit of a player lights the tiles within its sight range around its tile; a ground
// unit sees no tile of higher ground than its own (air units see everything in range). Sight is the
// type's or what the owner's sight upgrade gives; buildings under construction see 4 tiles, blinded
// units 2. A parasited unit lights its tiles for the players who parasited it as well. Tiles once seen
// stay explored. Each unit's lit tiles are counted per player and redone only when the unit changes
// tile, range or the players it sees for, so still units cost nothing. A unit that is hit shows its
// owner its attacker's ground for a moment (a glimpse), whatever the heights. The viewer's interface shows
// another player's unit while it stands on a tile the viewer sees; the show and hide events follow that.
#include <algorithm>
#include <cstdint>

#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/rules/UpgradeEffects.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// Ground height levels: low, middle and high ground (each with its doodad variant).
int levelAt(const MapData& map, int x, int y) { return map.heightAt(x, y) / 2; }

struct Sight {
  std::uint32_t players = 0;  // a bit per player id: the owner, and those who parasited the unit
  int tileX = -1, tileY = -1, range = 0, level = 0;
  bool operator==(const Sight&) const = default;
};

Sight sightOf(const World& world, const HostUnit& unit) {
  const HostPlayer* owner = unit.owner();
  if (!unit.alive() || unit.isLoaded() || owner == nullptr || owner->isNeutral()) return {};
  Sight sight;
  sight.players = (1u << owner->getID()) | unit.effects().parasitedBy;
  sight.tileX = unit.getPosition().x / 32;
  sight.tileY = unit.getPosition().y / 32;
  sight.range = sightRangeOf(unit) / 32;
  sight.level = unit.getType().isFlyer() ? -1 : levelAt(world.map(), sight.tileX, sight.tileY);
  return sight;
}

// Adds `delta` sight to every tile the sight covers for one player (marking them explored when adding).
void lightFor(World& world, const HostPlayer* player, const Sight& sight, int delta) {
  const MapData& map = world.map();
  auto& visible = world.visibleGrid(player);
  auto& explored = world.exploredGrid(player);
  const int r = sight.range;
  for (int dy = -r; dy <= r; ++dy) {
    const int y = sight.tileY + dy;
    if (y < 0 || y >= map.height) continue;
    // The circle's half-width on this row.
    int half = 0;
    while (half < r && (half + 1) * (half + 1) + dy * dy <= r * r + r) ++half;
    const int fromX = std::max(0, sight.tileX - half), toX = std::min(map.width - 1, sight.tileX + half);
    const std::size_t row = static_cast<std::size_t>(y * map.width);
    for (int x = fromX; x <= toX; ++x) {
      const std::size_t index = row + static_cast<std::size_t>(x);
      if (sight.level >= 0 && map.groundHeight[index] / 2 > sight.level) continue;
      visible[index] = static_cast<unsigned short>(visible[index] + delta);
      if (delta > 0 && explored[index] == 0) explored[index] = 1;
    }
  }
}

void light(World& world, const Sight& sight, int delta) {
  if (sight.players == 0) return;
  for (BWAPI::Player* player : world.players())
    if ((sight.players & (1u << player->getID())) != 0) lightFor(world, static_cast<const HostPlayer*>(player), sight, delta);
}

void updateSight(World& world, HostUnit& unit) {
  UnitState& state = unitState(world, unit);
  const Sight was{state.litPlayers, state.litTileX, state.litTileY, state.litRange, state.litLevel};
  const Sight now = sightOf(world, unit);
  if (was == now) return;
  light(world, was, -1);
  light(world, now, +1);
  state.litPlayers = now.players;
  state.litTileX = now.tileX, state.litTileY = now.tileY;
  state.litRange = now.range, state.litLevel = now.level;
}

Sight glimpseSight(const Glimpse& glimpse) {
  return {.players = 1u << glimpse.player->getID(), .tileX = glimpse.tileX, .tileY = glimpse.tileY,
          .range = kAttackerGlimpseTiles, .level = -1};
}

void endGlimpses(World& world) {
  std::vector<Glimpse>& glimpses = worldState(world).glimpses;
  std::erase_if(glimpses, [&world](const Glimpse& glimpse) {
    if (glimpse.endFrame > world.frame()) return false;
    lightFor(world, glimpse.player, glimpseSight(glimpse), -1);
    return true;
  });
}

void updateViewerEvents(World& world) {
  for (BWAPI::Player* handle : world.players()) {
    auto* player = static_cast<HostPlayer*>(handle);
    BWAPI::UnitSet& shown = player->visibleUnits();
    const bool announce = world.viewer() != nullptr && player != world.viewer();
    for (BWAPI::Unit* unit : player->ownUnits()) {
      auto* other = static_cast<HostUnit*>(unit);
      const bool sees = world.viewerSees(other);
      const bool had = shown.count(other) != 0;
      if (sees && !had) {
        shown.insert(other);
        if (announce) world.queueEvent({.kind = EventKind::UnitShow, .unit = other});
      } else if (!sees && had) {
        shown.erase(other);
        if (announce) world.queueEvent({.kind = EventKind::UnitHide, .unit = other});
      }
    }
  }
}

}  // namespace

int sightRangeOf(const HostUnit& unit) {
  int range = unit.getType().sightRange();
  int upgraded = 0;
  if (hasUpgradeEffect(unit, BWAPI::UpgradeEffect::SightRange, &upgraded)) range = upgraded;
  if (unit.getType().isBuilding() && !unit.isCompleted()) range = std::min(range, kUnderConstructionSight * 32);
  if (unit.isBlind()) range = std::min(range, kBlindSight * 32);
  return range;
}

void glimpseAttacker(World& world, const HostPlayer* victimOwner, const HostUnit& attacker) {
  if (victimOwner == nullptr || victimOwner->isNeutral() || victimOwner == attacker.owner()) return;
  const Glimpse glimpse{.player = victimOwner, .tileX = attacker.getPosition().x / 32,
                        .tileY = attacker.getPosition().y / 32, .endFrame = world.frame() + kAttackerGlimpseFrames};
  lightFor(world, victimOwner, glimpseSight(glimpse), +1);
  worldState(world).glimpses.push_back(glimpse);
}

void updateVision(World& world) {
  endGlimpses(world);
  for (const auto& unit : world.allUnits()) {
    const UnitState& state = unitState(world, *unit);
    if (!unit->alive() && state.litPlayers == 0) continue;
    updateSight(world, *unit);
  }
  updateViewerEvents(world);
}

}  // namespace host::rules
