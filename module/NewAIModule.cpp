/*
 * Binds the game globally first, so every later handler can reach it.
 */
#include "module/NewAIModule.h"

#include <new>

#include "module/Brivane.h"

BWAPI::AIModule* createBrivaneModule(BWAPI::Game* game) {
  BWAPI::Broodwar = game;
  return new (std::nothrow) Brivane();
}
