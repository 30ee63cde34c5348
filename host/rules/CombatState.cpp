#include "host/rules/CombatState.h"

#include <algorithm>

#include "host/world/World.h"

namespace host::rules {

CombatState& fightState(World& world) {
  auto& state = world.combatState();
  if (!state) state = std::make_unique<CombatState>();
  return *state;
}

CombatUnitState& combatState(World& world, const HostUnit& unit) {
  CombatState& state = fightState(world);
  const auto index = static_cast<std::size_t>(unit.getID());
  if (state.units.size() <= index) state.units.resize(std::max(world.allUnits().size(), index + 1));
  return state.units[index];
}

const CombatUnitState* findCombatState(const World& world, const HostUnit& unit) {
  const CombatState* state = world.combatState();
  const auto index = static_cast<std::size_t>(unit.getID());
  return state == nullptr || index >= state->units.size() ? nullptr : &state->units[index];
}

}  // namespace host::rules
