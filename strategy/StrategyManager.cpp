#include "strategy/StrategyManager.h"

int strategyState = 0;

StrategyManager::StrategyManager() = default;
void StrategyManager::countCreated(BWAPI::Unit*) {}
void StrategyManager::countDestroyed(BWAPI::Unit*) {}
void StrategyManager::updateStrategy() {}
