#pragma once
#include <memory>

#include <BWAPI.h>
#include <BWTA.h>

// The chokepoint through which the home region is entered: the last of homeRegion's chokepoints, in
// the kit's order, whose far region is not a dead end. Null when none qualifies or homeRegion is
// null. Call only once mapAnalyzed is set.
BWTA::Chokepoint* findHomeEntranceChoke();
// The same choice's centre, a new position owned by the caller, or null.
std::unique_ptr<BWAPI::Position> findHomeEntrancePosition();
// The orientation of the chokepoint's side segment in whole degrees, 0 to 179: 0 vertical, 90 level,
// 45 falling to the east, 135 rising to the east. 180 when the two sides coincide.
int chokeAngle(BWTA::Chokepoint* chokepoint);
// 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right; the middle lines belong to west and north.
int mapQuadrant(BWAPI::Position position);
