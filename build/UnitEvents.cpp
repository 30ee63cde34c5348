// What the build manager does when the host reports a unit created or destroyed: it keeps its own
// counts, puts new units to work, and forgets what was lost.
#include "build/BuildManager.h"
#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"
#include "module/BaseSites.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/HomeGuard.h"
#include "squads/Scouting.h"

namespace {

namespace Types = BWAPI::UnitTypes;

// A tank the host reports as created already in siege mode is counted like one in tank mode: the
// strategy manager counts it so, and the destroy handler takes it off the tank slot, so counting it
// here too keeps both managers' tank counts in step and never below the real number.
constexpr bool kCountSiegeModeOnCreate = true;

constexpr int kDefenceMarines = 12;
constexpr int kDefenceBunkers = 3;
constexpr int kDefenceTurrets = 2;
// The home guard takes Marines only once the army has more than this many.
constexpr int kGuardMarinesAfter = 16;
constexpr std::size_t kGuardMarines = 5;
constexpr std::size_t kGuardMedics = 2;

bool isOwn(BWAPI::Unit* unit) { return unit->getPlayer() == BWAPI::Broodwar->self(); }

bool joinsAGroup(BWAPI::UnitType type) {
  return type == Types::Terran_Marine || type == Types::Terran_Medic || type == Types::Terran_Firebat ||
         type == Types::Terran_Ghost || type == Types::Terran_Goliath ||
         type == Types::Terran_Siege_Tank_Tank_Mode || type == Types::Terran_Science_Vessel;
}

// A defence that still wants marines, tanks, bunkers or turrets; null when it does not exist.
ChokeDefense* wantingMarines(const std::unique_ptr<ChokeDefense>& defence) {
  return defence != nullptr && defence->countMarines() < kDefenceMarines ? defence.get() : nullptr;
}
ChokeDefense* wantingTanks(const std::unique_ptr<ChokeDefense>& defence) {
  return defence != nullptr && defence->needsTanks() ? defence.get() : nullptr;
}
// A new bunker or turret goes to a defence that wants one and may have had it built (see
// mayBeBuiltFor): a line the game refuses gave its turn to the next defence or the ring.
ChokeDefense* wantingBunker(const std::unique_ptr<ChokeDefense>& defence, BWAPI::Unit* bunker) {
  return defence != nullptr && defence->countBunkers() < kDefenceBunkers && defence->mayBeBuiltFor(bunker)
             ? defence.get()
             : nullptr;
}
ChokeDefense* wantingTurret(const std::unique_ptr<ChokeDefense>& defence, BWAPI::Unit* turret) {
  return defence != nullptr && defence->countTurrets() < kDefenceTurrets && defence->mayBeBuiltFor(turret)
             ? defence.get()
             : nullptr;
}

// The first of the two defences that wants the unit, or null.
template <class Wants>
ChokeDefense* firstWanting(const std::unique_ptr<ChokeDefense>& main, const std::unique_ptr<ChokeDefense>& natural,
                           Wants wants) {
  if (ChokeDefense* defence = wants(main)) return defence;
  return wants(natural);
}

}  // namespace

void BuildManager::onUnitCreated(BWAPI::Unit* unit) {
  const bool own = isOwn(unit);
  if (own) {
    const BWAPI::UnitType type = unit->getType();
    if (auto slot = slotOfUnitType(type.getID(), kCountSiegeModeOnCreate)) ++owned[*slot];
    if (joinsAGroup(type)) assignToGroup(unit);
    if (type == Types::Terran_Vulture && scoutState != nullptr) assignScout(unit, *scoutState);
  }
  constructionPending = 0;
  if (own) registerUnit(unit);
}

void BuildManager::assignToGroup(BWAPI::Unit* unit) {
  const BWAPI::UnitType type = unit->getType();
  // The guard counts its list entries, dead members included until its own purge.
  const auto joinGuard = [this, unit] {
    homeGuard->addGuardUnit(unit);
    if (mapAnalyzed.load(std::memory_order_acquire) && homeRegion != nullptr) unit->move(gatheringPoint(homeRegion));
  };
  const auto reinforceSquad = [this, unit] {
    if (Easy != nullptr) Easy->addReinforcement(unit);
  };

  if (type == Types::Terran_Marine) {
    if (ChokeDefense* defence = firstWanting(mainDefense, naturalDefense, wantingMarines))
      defence->addDefender(unit);
    else if (owned[TerranUnitSlot::Marine] > kGuardMarinesAfter && homeGuard != nullptr &&
             homeGuard->marines.size() < kGuardMarines)
      joinGuard();
    else
      reinforceSquad();
  } else if (type == Types::Terran_Medic) {
    if (homeGuard != nullptr && homeGuard->medics.size() < kGuardMedics)
      joinGuard();
    else
      reinforceSquad();
  } else if (type == Types::Terran_Ghost) {
    if (homeGuard != nullptr && homeGuard->wantsGhosts()) joinGuard();
  } else if (type == Types::Terran_Siege_Tank_Tank_Mode) {
    if (ChokeDefense* defence = firstWanting(mainDefense, naturalDefense, wantingTanks))
      defence->addDefender(unit);
    else
      reinforceSquad();
  } else if (type == Types::Terran_Firebat || type == Types::Terran_Goliath ||
             type == Types::Terran_Science_Vessel) {
    reinforceSquad();
  }
}

void BuildManager::registerUnit(BWAPI::Unit* unit) {
  const BWAPI::UnitType type = unit->getType();
  if (type == Types::Terran_Bunker) {
    const auto wants = [unit](const std::unique_ptr<ChokeDefense>& defence) { return wantingBunker(defence, unit); };
    if (ChokeDefense* defence = firstWanting(mainDefense, naturalDefense, wants)) defence->addDefender(unit);
  } else if (type == Types::Terran_Missile_Turret) {
    // The main entrance first, then the ring around home, then the natural.
    if (ChokeDefense* defence = wantingTurret(mainDefense, unit))
      defence->addDefender(unit);
    else if (antiAir != nullptr && antiAir->needsTurret())
      antiAir->addTurret(unit);
    else if (ChokeDefense* natural = wantingTurret(naturalDefense, unit))
      natural->addDefender(unit);
  }
}

void BuildManager::onUnitDestroyed(BWAPI::Unit* unit) {
  BWAPI::Player* self = BWAPI::Broodwar->self();
  BWAPI::Player* owner = unit->getPlayer();
  const BWAPI::UnitType type = unit->getType();
  if (owner != nullptr && self->isEnemy(owner) && type.isBuilding() && Easy != nullptr)
    forgetEnemyTile(unit->getTilePosition());
  if (mainDefense != nullptr) mainDefense->onDefenderDestroyed(unit);
  if (naturalDefense != nullptr) naturalDefense->onDefenderDestroyed(unit);
  if (owner != self) return;
  const auto slot = slotOfUnitType(type.getID());
  if (!slot) return;
  --owned[*slot];
  // The research dies with the last building that could carry it on; the strategy manager learns
  // of it at the next synchronisation and may ask again.
  if (*slot == TerranUnitSlot::Academy && owned[TerranUnitSlot::Academy] == 0) {
    researchOrdered[ResearchSlot::StimPacks] = false;
    researchOrdered[ResearchSlot::U238Shells] = false;
  }
  if (*slot == TerranUnitSlot::MachineShop && owned[TerranUnitSlot::MachineShop] == 0)
    researchOrdered[ResearchSlot::TankSiegeMode] = false;
}
