#include "build/BuildManager.h"

void BuildManager::onUnitCreated(BWAPI::Unit*) {}
void BuildManager::onUnitDestroyed(BWAPI::Unit*) {}
void BuildManager::assignToGroup(BWAPI::Unit*) {}
void BuildManager::registerUnit(BWAPI::Unit*) {}
void BuildManager::repairUnit(BWAPI::Unit*) {}
void BuildManager::resumeConstruction(BWAPI::Unit*) {}
