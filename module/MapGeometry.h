#pragma once
#include <memory>

#include <BWAPI.h>
#include <BWTA.h>

// The chokepoint through which the home region is entered, or null.
BWTA::Chokepoint* findHomeEntranceChoke();
// The same chokepoint's centre, or null.
std::unique_ptr<BWAPI::Position> findHomeEntrancePosition();
// The orientation of the chokepoint's side segment in whole degrees, 0 to 179 (outside that range
// when the two sides coincide).
int chokeAngle(BWTA::Chokepoint* chokepoint);
// 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right; the middle lines belong to west and north.
int mapQuadrant(BWAPI::Position position);
