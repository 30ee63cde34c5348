#pragma once
#include <BWAPI.h>

#include "strategy/Catalogues.h"

// The current strategy state, 0 to 6. Written only by the constructor (0) and by updateStrategy;
// the frame step hands it on to the build manager.
extern int strategyState;

// The bot's plan: what to own and which researches to wish for, in seven states from a
// bunker-and-marine opening to late upgrades. It never orders anything itself; the frame step copies
// its wishes to the build manager and the build manager's research flags back.
class StrategyManager {
 public:
  // Everything zero, then 1 Command Center and 4 SCVs owned (the starting units, which arrive on
  // frames the unit events ignore), and strategyState 0.
  StrategyManager();

  // An own unit of a counted kind raises / lowers its owned count. Units of other players and kinds
  // without a slot change nothing; a sieged tank counts under the tank slot.
  void countCreated(BWAPI::Unit* unit);
  void countDestroyed(BWAPI::Unit* unit);
  // Runs on synchronisation frames, after researchOrdered has been refreshed: the supply check,
  // then the block of the current state, which may move the plan one state on.
  void updateStrategy();

  UnitCounts wanted;
  UnitCounts owned;
  ResearchWishes researchWanted;
  ResearchFlags researchOrdered;

 private:
  void countOwned(BWAPI::Unit* unit, int change);
  void checkSupply();
  void updateOpening();              // state 0
  void updateAcademy();              // state 1
  void updateComsatAndFactory();     // state 2
  void updateSiegeTanks();           // state 3
  void updateTechAndUpgrades();      // state 4
  void updateExpansion();            // state 5
  void updateLateUpgrades();         // state 6
  void enterState(int state, const char* message);

  void want(TerranUnitSlot slot, int count) { wanted[slot] = count; }
  void wish(ResearchSlot slot) { researchWanted[slot] = 1; }
  int own(TerranUnitSlot slot) const { return owned[slot]; }
  bool ordered(ResearchSlot slot) const { return researchOrdered[slot]; }
};
