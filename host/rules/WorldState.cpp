/*
 * Hands out the rules' state, made on first use: the world's record goes into the world's own slot
 * on the first call, and per-unit records are grown to cover the unit's id. Writers go through
 * unitState, which may grow the deque. Read-only callers use findUnitState, which never creates
 * anything.
 */
#include "host/rules/WorldState.h"

#include "host/world/World.h"

namespace host::rules {

WorldState& worldState(World& world) {
  auto& state = world.rulesState();
  if (!state) state = std::make_unique<WorldState>();
  return *state;
}

UnitState& unitState(World& world, const HostUnit& unit) {
  WorldState& state = worldState(world);
  const auto index = static_cast<std::size_t>(unit.getID());
  // When the world already holds more units than this id needs, the deque grows to that count at
  // once, so the units made so far need no further resize.
  if (state.units.size() <= index) state.units.resize(world.allUnits().size() > index ? world.allUnits().size() : index + 1);
  return state.units[index];
}

const UnitState* findUnitState(const World& world, const HostUnit& unit) {
  const WorldState* state = world.rulesState();
  const auto index = static_cast<std::size_t>(unit.getID());
  return state == nullptr || index >= state->units.size() ? nullptr : &state->units[index];
}

}  // namespace host::rules
