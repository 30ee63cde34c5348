#pragma once
#include <BWAPI.h>

// Stores the host's game pointer and returns a new module (null when out of memory). The shared
// library exports it under its C name; tests call it directly.
BWAPI::AIModule* createBrivaneModule(BWAPI::Game* game);
