#include "strategy/StrategyManager.h"

int strategyState = 0;

namespace {

// The supply check runs on a synchronisation frame only when the frame is a multiple of this, and
// asks for one more depot when fewer than this many half units of supply are left free.
constexpr int kSupplyCheckPeriod = 20;
constexpr int kSupplyMargin = 4;

}  // namespace

StrategyManager::StrategyManager() {
  // The starting Command Center and SCVs are created on frames the unit events ignore.
  owned[TerranUnitSlot::CommandCenter] = 1;
  owned[TerranUnitSlot::SCV] = 4;
  strategyState = 0;
}

void StrategyManager::countCreated(BWAPI::Unit* unit) { countOwned(unit, +1); }

void StrategyManager::countDestroyed(BWAPI::Unit* unit) { countOwned(unit, -1); }

void StrategyManager::countOwned(BWAPI::Unit* unit, int change) {
  if (unit->getPlayer() != BWAPI::Broodwar->self()) return;
  if (const auto slot = slotOfUnitType(unit->getType().getID())) owned[*slot] += change;
}

void StrategyManager::updateStrategy() {
  checkSupply();
  switch (strategyState) {
    case 0: updateOpening(); break;
    case 1: updateAcademy(); break;
    case 2: updateComsatAndFactory(); break;
    case 3: updateSiegeTanks(); break;
    case 4: updateTechAndUpgrades(); break;
    case 5: updateExpansion(); break;
    case 6: updateLateUpgrades(); break;
    default: break;
  }
}

void StrategyManager::checkSupply() {
  // Synchronisations are 51 frames apart, so this passes on one synchronisation in twenty.
  if (BWAPI::Broodwar->getFrameCount() % kSupplyCheckPeriod != 0) return;
  const BWAPI::Player* self = BWAPI::Broodwar->self();
  if (self->supplyUsed() + kSupplyMargin >= self->supplyTotal()) ++wanted[TerranUnitSlot::SupplyDepot];
}

void StrategyManager::enterState(int state, const char* message) {
  if (message != nullptr) BWAPI::Broodwar->printf("%s", message);
  strategyState = state;
}
