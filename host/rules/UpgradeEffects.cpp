#include "host/rules/UpgradeEffects.h"

#include <vector>

#include "host/world/World.h"

namespace host::rules {
namespace {

// The upgrades that name one unit type as theirs, by unit type id: a lookup on every shot must not walk
// the whole upgrade table.
const std::vector<BWAPI::UpgradeType>& upgradesOf(BWAPI::UnitType type) {
  static const std::vector<std::vector<BWAPI::UpgradeType>> byUnit = [] {
    std::vector<std::vector<BWAPI::UpgradeType>> table;
    for (BWAPI::UpgradeType upgrade : BWAPI::UpgradeType::allUpgradeTypes()) {
      const int unit = upgrade.data().effectUnit;
      if (unit < 0) continue;
      if (table.size() <= static_cast<std::size_t>(unit)) table.resize(static_cast<std::size_t>(unit) + 1);
      table[static_cast<std::size_t>(unit)].push_back(upgrade);
    }
    return table;
  }();
  static const std::vector<BWAPI::UpgradeType> none;
  const auto index = static_cast<std::size_t>(type.getID());
  return index < byUnit.size() ? byUnit[index] : none;
}

}  // namespace

bool hasUpgradeEffect(const HostUnit& unit, BWAPI::UpgradeEffect effect, int* amount) {
  if (unit.owner() == nullptr) return false;
  for (BWAPI::UpgradeType upgrade : upgradesOf(unit.getType())) {
    if (upgrade.effect() != effect || unit.owner()->upgradeLevel(upgrade) <= 0) continue;
    if (amount != nullptr) *amount += upgrade.effectAmount();
    return true;
  }
  return false;
}

}  // namespace host::rules
