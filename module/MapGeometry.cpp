#include "module/MapGeometry.h"

BWTA::Chokepoint* findHomeEntranceChoke() { return nullptr; }
std::unique_ptr<BWAPI::Position> findHomeEntrancePosition() { return nullptr; }
int chokeAngle(BWTA::Chokepoint*) { return 180; }
int mapQuadrant(BWAPI::Position) { return 1; }
