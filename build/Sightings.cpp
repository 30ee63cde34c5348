// Enemy sightings, scans and the nuclear reaction are still to be written; until then the bot does
// not react to what it sees of the enemy.
#include "build/BuildManager.h"

void BuildManager::onEnemySighted(BWAPI::Unit*) {}
void BuildManager::scanHiddenEnemies() {}
void BuildManager::reactToNuke(BWAPI::Position) {}
