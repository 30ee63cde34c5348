// The guard's data. Its behaviour is still to be written; until then it wants no Ghost and orders
// nobody.
#include "squads/HomeGuard.h"

HomeGuard::HomeGuard() = default;
void HomeGuard::updateHomeGuard() {}
void HomeGuard::purgeDeadMembers() {}
void HomeGuard::addGuardUnit(BWAPI::Unit*) {}
void HomeGuard::stimAndAttackMove(BWAPI::Position) {}
bool HomeGuard::wantsGhosts() const { return false; }
void HomeGuard::castLockdown() {}
void HomeGuard::castRestoration() {}
BWAPI::Unit* findLockdownTarget() { return nullptr; }
BWAPI::Unit* findRestorationTarget() { return nullptr; }
