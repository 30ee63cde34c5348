#pragma once
#include <BWAPI.h>

#include "strategy/Catalogues.h"

// The current strategy state, 0 to 6.
extern int strategyState;

// The bot's plan: what to own and which researches to wish for, in seven states.
class StrategyManager {
 public:
  StrategyManager();

  void countCreated(BWAPI::Unit* unit);
  void countDestroyed(BWAPI::Unit* unit);
  // Runs on synchronisation frames, after researchOrdered has been refreshed.
  void updateStrategy();

  UnitCounts wanted;
  UnitCounts owned;
  ResearchWishes researchWanted;
  ResearchFlags researchOrdered;
};
