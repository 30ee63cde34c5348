// Energy: completed spellcasters gain 8/256 energy a frame up to their maximum, the type's or the
// one its energy upgrade gives. A new caster starts with a quarter of its maximum however it came to
// be, a Shield Battery with more.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/UpgradeEffects.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {

int maxEnergyOf(const HostUnit& unit) {
  int upgraded = 0;
  return hasUpgradeEffect(unit, BWAPI::UpgradeEffect::MaxEnergy, &upgraded) ? upgraded : unit.getType().maxEnergy();
}

void giveStartingEnergy(World& world, HostUnit& unit) {
  // A quarter of an upgraded maximum keeps its fraction (62.5 of 250).
  const int exact = unit.getType() == BWAPI::UnitTypes::Protoss_Shield_Battery
                        ? kShieldBatteryStartingEnergy * kFixedOne
                        : maxEnergyOf(unit) * kFixedOne / kStartingEnergyDivisor;
  unit.setEnergy(exact / kFixedOne);
  unitState(world, unit).energyFraction = exact % kFixedOne;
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
