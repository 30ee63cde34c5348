#pragma once
// Moving units: ground units follow paths over walkable ground at their type's speed (with its
// acceleration, and Stim Packs or speed upgrades), air units fly straight. Each call moves the
// unit by one frame. Units pass through each other.
#include <BWAPI/Position.h>

namespace host {
class World;
class HostUnit;
}  // namespace host

namespace host::rules {

enum class MoveStatus { Moving, Arrived, Unreachable };

// Moves toward `goal` until the unit's centre is within `reach` pixels of it.
MoveStatus approachPosition(World& world, HostUnit& unit, BWAPI::Position goal, int reach);
// Moves toward the target until the two collision boxes are within `reach` pixels, edge to edge.
MoveStatus approachUnit(World& world, HostUnit& unit, const HostUnit& target, int reach);
// Moves toward a pixel rectangle (a build site) until the unit's box is within `reach` of it.
MoveStatus approachArea(World& world, HostUnit& unit, int left, int top, int right, int bottom, int reach);
// Stands still: no speed, no path, not moving.
void halt(World& world, HostUnit& unit);
// Puts the unit at a position at once (loading, unloading, a unit leaving its producer).
void placeAt(World& world, HostUnit& unit, BWAPI::Position position);

// Edge-to-edge distance between two units' collision boxes, in pixels (0 when they touch or overlap).
double edgeDistance(const HostUnit& a, const HostUnit& b);
// The unit's top speed now, in pixels per frame.
double topSpeedOf(const HostUnit& unit);

}  // namespace host::rules
