// Supply: units hold the supply they need from the moment they start being made (a producer holds it
// for the unit it trains, an egg for what hatches) until they die; completed buildings provide theirs
// until they die. The total shown is capped at 200 (400 half units).
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

void track(World& world, HostUnit& unit) {
  auto& holders = worldState(world).supplyHolders;
  if (std::find(holders.begin(), holders.end(), &unit) == holders.end()) holders.push_back(&unit);
}

void changeUsed(HostPlayer& player, int delta) {
  player.setSupply(player.supplyUsed() + delta, player.rawSupplyTotal());
}

void changeTotal(HostPlayer& player, int delta) {
  player.setSupply(player.supplyUsed(), player.rawSupplyTotal() + delta);
}

}  // namespace

bool hasSupplyFor(const HostPlayer& player, int amount) {
  return amount <= 0 || player.supplyUsed() + amount <= player.supplyTotal();
}

void holdSupply(World& world, HostUnit& holder, int amount) {
  if (amount <= 0 || holder.owner() == nullptr) return;
  UnitState& state = unitState(world, holder);
  state.heldSupply += amount;
  state.supplyOwner = holder.owner();
  changeUsed(*holder.owner(), amount);
  track(world, holder);
}

void passSupply(World& world, HostUnit& from, HostUnit& to, int amount) {
  UnitState& giver = unitState(world, from);
  amount = std::min(amount, giver.heldSupply);
  if (amount <= 0) return;
  giver.heldSupply -= amount;
  UnitState& taker = unitState(world, to);
  taker.heldSupply += amount;
  taker.supplyOwner = giver.supplyOwner;
  track(world, to);
}

void releaseSupply(World& world, HostUnit& holder) {
  UnitState& state = unitState(world, holder);
  if (state.heldSupply > 0 && state.supplyOwner != nullptr) changeUsed(*state.supplyOwner, -state.heldSupply);
  state.heldSupply = 0;
}

void provideSupply(World& world, HostUnit& building) {
  if (building.getType().supplyProvided() <= 0 || building.owner() == nullptr) return;
  UnitState& state = unitState(world, building);
  // A lair that grew from a hatchery already provides the hatchery's share; it takes only the rest.
  const int amount = building.getType().supplyProvided() - state.providedSupply;
  if (amount <= 0) return;
  state.providedSupply += amount;
  state.supplyOwner = building.owner();
  changeTotal(*building.owner(), amount);
  track(world, building);
}

void stepSupply(World& world) {
  auto& holders = worldState(world).supplyHolders;
  std::erase_if(holders, [&](HostUnit* unit) {
    UnitState& state = unitState(world, *unit);
    if (unit->alive() && (state.heldSupply > 0 || state.providedSupply > 0)) return false;
    if (!unit->alive() && state.supplyOwner != nullptr) {
      changeUsed(*state.supplyOwner, -state.heldSupply);
      changeTotal(*state.supplyOwner, -state.providedSupply);
      state.heldSupply = state.providedSupply = 0;
    }
    return true;
  });
}

void recountSupply(World& world, HostPlayer& player) {
  player.setSupply(0, 0);
  for (BWAPI::Unit* handle : player.ownUnits()) {
    auto& unit = *static_cast<HostUnit*>(handle);
    UnitState& state = unitState(world, unit);
    state.heldSupply = state.providedSupply = 0;
    if (unit.getType() == BWAPI::UnitTypes::Zerg_Egg) {
      const BWAPI::UnitType hatching = unit.orderType();
      holdSupply(world, unit, hatching.supplyRequired() * (hatching.isTwoUnitsInOneEgg() ? 2 : 1));
    } else {
      holdSupply(world, unit, unit.getType().supplyRequired());
    }
    if (workingType(unit) != BWAPI::UnitTypes::None) provideSupply(world, unit);  // a morphing lair too
  }
}

}  // namespace host::rules
