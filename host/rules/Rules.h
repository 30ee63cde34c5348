#pragma once
// The game's rules as the host plays them. The world calls these; each rule lives in its own file.
#include <BWAPI/Position.h>
#include <BWAPI/UnitType.h>

namespace host {
class World;
class HostPlayer;
class HostUnit;
struct Command;
}  // namespace host

namespace host::rules {

// Checks an order against the rules and starts it; false when the game would refuse it.
bool applyCommand(World& world, HostUnit& unit, const Command& command);

// Advances every rule by one frame (the world has already counted the frame).
void advanceFrame(World& world);

// Recomputes every player's visible and explored tiles and the viewer's view of the other
// players' units, with the show and hide events.
void updateVision(World& world);

// The owner of a unit hit by `attacker` glimpses it: the ground around the attacker's tile is
// visible to that player for a moment, whatever the heights. Nothing for the attacker's own side.
void glimpseAttacker(World& world, const HostPlayer* victimOwner, const HostUnit& attacker);

// How far the unit sees now, in pixels: its type's sight or its owner's sight upgrade's, at most 4
// tiles while a building is under construction and 2 while the unit is blind. Detectors detect as far.
int sightRangeOf(const HostUnit& unit);

// Which units stand in a building's way in the placement test: those the player knows of, when it
// asks or gives the order, so that a site it has not seen is judged on the terrain and the map's
// resources; or every unit there is, when the building goes down.
enum class Knowledge { Player, Everything };

// The placement test for a building of `type` at `tile` for `player` (builder may be null).
bool canPlace(const World& world, const HostPlayer* player, const HostUnit* builder, BWAPI::TilePosition tile,
              BWAPI::UnitType type, Knowledge knowledge = Knowledge::Player);

// Whether the offset (dx, dy) from an ellipse's centre lies inside it: the shape of pylon power and
// of creep around its source.
bool insideEllipse(int dx, int dy, int halfWidth, int halfHeight);

// Whether a resource depot of `type` at `tile` would stand closer to the resource at `resourceTile`
// than the game allows (fewer than three clear tiles on both axes).
bool tooCloseForDepot(BWAPI::TilePosition tile, BWAPI::UnitType type, BWAPI::TilePosition resourceTile,
                      BWAPI::UnitType resourceType);

// Sets the player's supply used and total from its units (a match's or a test's starting units).
void recountSupply(World& world, HostPlayer& player);

// A player's starting units as a match gives them: the race's resource depot at `depotTile`, four
// workers below it, for Zerg an Overlord and three larvae; 50 minerals; supply counted.
void createStartingUnits(World& world, HostPlayer& player, BWAPI::TilePosition depotTile);

// The tech-tree test: whether `producer` (or, when null, some unit of `player`) can make `type` now.
bool canMake(const World& world, const HostPlayer* player, const HostUnit* producer, BWAPI::UnitType type);

}  // namespace host::rules
