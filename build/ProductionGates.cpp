/*
 * These are the small tests the production steps combine: stock in hand against a StockNeed, owned
 * against wanted counts, and a zero construction latch.
 */
#include "build/ProductionGates.h"

#include <BWAPI.h>

#include "build/BuildManager.h"

int ownMinerals() { return BWAPI::Broodwar->self()->minerals(); }
int ownGas() { return BWAPI::Broodwar->self()->gas(); }

namespace {
// MoreThan is strict and the other compare is inclusive. With amount 50, holding exactly 50 fails
// MoreThan but passes the other.
bool meets(int inHand, int amount, StockNeed::Compare compare) {
  return compare == StockNeed::Compare::MoreThan ? inHand > amount : inHand >= amount;
}
}  // namespace

bool hasStock(const StockNeed& need) {
  if (!meets(ownMinerals(), need.minerals, need.compare)) return false;
  // Gas is tested only when the need names an amount.
  return !need.gas.has_value() || meets(ownGas(), *need.gas, need.compare);
}

bool wantsMore(const BuildManager& manager, TerranUnitSlot slot) { return manager.owned[slot] < manager.wanted[slot]; }
bool ownsSome(const BuildManager& manager, TerranUnitSlot slot) { return manager.owned[slot] > 0; }
bool ownedNonZero(const BuildManager& manager, TerranUnitSlot slot) { return manager.owned[slot] != 0; }
bool latchClear(const BuildManager& manager) { return manager.constructionPending == 0; }
