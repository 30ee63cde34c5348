#pragma once
// The tests that open the production steps and the research orders: stock in hand, owned against
// wanted, owned buildings and the construction latch. Each reads the host or the manager afresh, so
// a step that spent stock earlier in the same pass is seen by the next test.
#include <optional>

#include "strategy/Catalogues.h"

class BuildManager;

// Minerals and gas in hand against two amounts, both strictly ("more than") or both not ("at
// least"). A need without gas tests minerals only.
struct StockNeed {
  enum class Compare { MoreThan, AtLeast };
  Compare compare;
  int minerals;
  std::optional<int> gas;

  static constexpr StockNeed moreThan(int minerals, std::optional<int> gas = std::nullopt) {
    return {Compare::MoreThan, minerals, gas};
  }
  static constexpr StockNeed atLeast(int minerals, std::optional<int> gas = std::nullopt) {
    return {Compare::AtLeast, minerals, gas};
  }
};

// Whether the own stock meets the need (minerals tested first, then gas).
bool hasStock(const StockNeed& need);
int ownMinerals();
int ownGas();

// owned < wanted for the slot (signed counts).
bool wantsMore(const BuildManager& manager, TerranUnitSlot slot);
// The owned count is more than 0.
bool ownsSome(const BuildManager& manager, TerranUnitSlot slot);
// The owned count is not 0 (a count the unit events drove below zero passes too).
bool ownedNonZero(const BuildManager& manager, TerranUnitSlot slot);
// No build order is waiting for its building to appear.
bool latchClear(const BuildManager& manager);
