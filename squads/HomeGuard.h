#pragma once
// A small standing force in the home region, apart from the attack squad and the chokepoint
// defences: its Ghosts lock down enemy machines in or attacking into the home region, its Medics
// restore disabled own units there, and its Marines stim and attack-move toward a nuclear launch.
#include <list>

#include <BWAPI.h>

class HomeGuard {
 public:
  HomeGuard();

  // The per-frame step: on a 45-frame cycle, the purge (remainder 0), Lockdown (10) and
  // Restoration (20); every other frame does nothing.
  void updateHomeGuard();
  // Erases the members that no longer exist; the rest keep their order.
  void purgeDeadMembers();
  // Files a Marine, Medic or Ghost at the back of its list; any other type is ignored. No order.
  void addGuardUnit(BWAPI::Unit* unit);
  // Every living Marine uses Stim Packs and attack-moves to the target, researched or not.
  void stimAndAttackMove(BWAPI::Position target);
  // Fewer than two Ghosts listed (dead ones count until the purge) and a Terran or Protoss enemy.
  bool wantsGhosts() const;
  // The first listed Ghost with 100 energy locks down findLockdownTarget's unit.
  void castLockdown();
  // The first listed Medic with 50 energy restores findRestorationTarget's unit.
  void castRestoration();

  std::list<BWAPI::Unit*> marines;
  std::list<BWAPI::Unit*> ghosts;
  std::list<BWAPI::Unit*> medics;
};

// The enemy machine to lock down: visible, not locked down already, and in the home region or
// aiming at a unit there; the largest size class wins, the earliest among equals. Null when there
// is none, or no enemy, or no known home region.
BWAPI::Unit* findLockdownTarget();
// The first own unit in the home region that is locked down, blinded, irradiated, plagued, ensnared
// or parasited; null when there is none or no known home region.
BWAPI::Unit* findRestorationTarget();
