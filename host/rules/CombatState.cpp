/*
 * Keeps the fight rules' state in a record the world owns, made on first write; per-unit records
 * are indexed by unit id and grown to at least the world's unit count when an id falls outside
 * them. Read-only callers use findCombatState, which makes nothing and gives null instead. All
 * chance comes from one seeded generator.
 */
#include "host/rules/CombatState.h"

#include <algorithm>

#include "host/rules/CombatRules.h"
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

int drawRandom(World& world, int bound) {
  std::uint32_t& random = fightState(world).random;
  random = random * 22695477u + 1u;
  // Keeps bits 16 to 30 of the new state (0 to 32767), then takes the remainder by bound, which
  // must be above 0.
  return static_cast<int>((random >> 16) & 0x7fffu) % bound;
}

const CombatUnitState* findCombatState(const World& world, const HostUnit& unit) {
  const CombatState* state = world.combatState();
  const auto index = static_cast<std::size_t>(unit.getID());
  return state == nullptr || index >= state->units.size() ? nullptr : &state->units[index];
}

void seedFightRandom(World& world, std::uint32_t seed) { fightState(world).random = seed; }

}  // namespace host::rules
