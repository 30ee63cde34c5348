// Energy: completed spellcasters gain 8/256 energy a frame up to their maximum, 200, or 250 with
// their type's energy upgrade.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

struct EnergyUpgrade {
  BWAPI::UnitType unit;
  BWAPI::UpgradeType upgrade;
};
constexpr EnergyUpgrade kEnergyUpgrades[] = {
    {BWAPI::UnitTypes::Terran_Science_Vessel, BWAPI::UpgradeTypes::Titan_Reactor},
    {BWAPI::UnitTypes::Terran_Ghost, BWAPI::UpgradeTypes::Moebius_Reactor},
    {BWAPI::UnitTypes::Terran_Wraith, BWAPI::UpgradeTypes::Apollo_Reactor},
    {BWAPI::UnitTypes::Terran_Battlecruiser, BWAPI::UpgradeTypes::Colossus_Reactor},
    {BWAPI::UnitTypes::Terran_Medic, BWAPI::UpgradeTypes::Caduceus_Reactor},
};

}  // namespace

int maxEnergyOf(const HostUnit& unit) {
  for (const EnergyUpgrade& entry : kEnergyUpgrades)
    if (entry.unit == unit.getType() && unit.owner() != nullptr && unit.owner()->upgradeLevel(entry.upgrade) > 0)
      return kUpgradedMaxEnergy;
  return unit.getType().maxEnergy();
}

void stepEnergy(World& world, HostUnit& unit) {
  const int maximum = maxEnergyOf(unit);
  if (maximum <= 0 || !unit.isCompleted() || unit.getEnergy() >= maximum) return;
  UnitState& state = unitState(world, unit);
  state.energyFraction += kEnergyRegenPerFrame;
  unit.setEnergy(std::min(maximum, unit.getEnergy() + state.energyFraction / kFixedOne));
  state.energyFraction %= kFixedOne;
}

}  // namespace host::rules
