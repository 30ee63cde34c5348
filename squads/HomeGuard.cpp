// The home guard's members and its 45-frame cycle of purge, Lockdown and Restoration.
#include "squads/HomeGuard.h"

namespace {

namespace Types = BWAPI::UnitTypes;

constexpr int kCyclePeriod = 45;
constexpr int kPurgeFrame = 0;
constexpr int kLockdownFrame = 10;
constexpr int kRestorationFrame = 20;
constexpr int kLockdownEnergy = 100;
constexpr int kRestorationEnergy = 50;
// The guard stops asking for Ghosts at this many listed.
constexpr std::size_t kWantedGhosts = 2;

void eraseDead(std::list<BWAPI::Unit*>& units) {
  units.remove_if([](BWAPI::Unit* unit) { return !unit->exists(); });
}

// The first caster of the list with the energy for the spell casts it on the target; at most one.
void castWithFirstReady(const std::list<BWAPI::Unit*>& casters, int energy, BWAPI::TechType tech,
                        BWAPI::Unit* target) {
  for (BWAPI::Unit* caster : casters) {
    if (!caster->exists() || caster->getEnergy() < energy) continue;
    caster->useTech(tech, target);
    return;
  }
}

}  // namespace

HomeGuard::HomeGuard() = default;

void HomeGuard::updateHomeGuard() {
  switch (BWAPI::Broodwar->getFrameCount() % kCyclePeriod) {
    case kPurgeFrame:
      purgeDeadMembers();
      break;
    case kLockdownFrame:
      castLockdown();
      break;
    case kRestorationFrame:
      castRestoration();
      break;
    default:
      break;
  }
}

void HomeGuard::purgeDeadMembers() {
  eraseDead(marines);
  eraseDead(ghosts);
  eraseDead(medics);
}

void HomeGuard::addGuardUnit(BWAPI::Unit* unit) {
  const BWAPI::UnitType type = unit->getType();
  if (type == Types::Terran_Marine) marines.push_back(unit);
  else if (type == Types::Terran_Medic) medics.push_back(unit);
  else if (type == Types::Terran_Ghost) ghosts.push_back(unit);
}

void HomeGuard::stimAndAttackMove(BWAPI::Position target) {
  for (BWAPI::Unit* marine : marines) {
    if (!marine->exists()) continue;
    marine->useTech(BWAPI::TechTypes::Stim_Packs);
    marine->attack(target);
  }
}

bool HomeGuard::wantsGhosts() const {
  if (ghosts.size() >= kWantedGhosts) return false;
  // Lockdown only stops machines: Zerg have none worth the Ghosts.
  const BWAPI::Player* enemy = BWAPI::Broodwar->enemy();
  if (enemy == nullptr) return false;
  const BWAPI::Race race = enemy->getRace();
  return race == BWAPI::Races::Terran || race == BWAPI::Races::Protoss;
}

void HomeGuard::castLockdown() {
  if (ghosts.empty()) return;
  BWAPI::Unit* target = findLockdownTarget();
  if (target == nullptr || !target->exists()) return;
  castWithFirstReady(ghosts, kLockdownEnergy, BWAPI::TechTypes::Lockdown, target);
}

void HomeGuard::castRestoration() {
  if (medics.empty()) return;
  BWAPI::Unit* target = findRestorationTarget();
  if (target == nullptr || !target->exists()) return;
  castWithFirstReady(medics, kRestorationEnergy, BWAPI::TechTypes::Restoration, target);
}
