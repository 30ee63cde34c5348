#pragma once
// A small standing force in the home region: Marines, Ghosts and Medics.
#include <list>

#include <BWAPI.h>

class HomeGuard {
 public:
  HomeGuard();

  void updateHomeGuard();
  void purgeDeadMembers();
  void addGuardUnit(BWAPI::Unit* unit);
  void stimAndAttackMove(BWAPI::Position target);
  bool wantsGhosts() const;
  void castLockdown();
  void castRestoration();

  std::list<BWAPI::Unit*> marines;
  std::list<BWAPI::Unit*> ghosts;
  std::list<BWAPI::Unit*> medics;
};

BWAPI::Unit* findLockdownTarget();
BWAPI::Unit* findRestorationTarget();
