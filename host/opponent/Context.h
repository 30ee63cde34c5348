#pragma once
// What every part of a built-in player shares: the world, its player, its plan, its random source,
// its picture of its own units, the map and the enemy as it knows them, and the claims the parts
// make on workers and money so that they do not undo each other's orders.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "host/opponent/EnemyMemory.h"
#include "host/opponent/MapKnowledge.h"
#include "host/opponent/OwnForces.h"
#include "host/opponent/RacePlan.h"
#include "host/world/World.h"

namespace host::opponent {

struct Context {
  Context(World& w, HostPlayer& player, OpponentStrength s, std::uint32_t seed)
      : world(w), me(player), strength(s), race(planFor(player.getRace())), plan(race.forStrength(s)), random(seed) {}

  World& world;
  HostPlayer& me;
  OpponentStrength strength;
  const RacePlan& race;
  const StrengthPlan& plan;
  std::mt19937 random;
  std::optional<MapKnowledge> map;  // made on the first frame, when the map's units are in place
  EnemyMemory enemy;
  OwnForces own;

  // Workers busy with a job of another part (building, scouting): the economy leaves them alone.
  std::set<int> busyWorkers;
  // Units that a part keeps for itself (a lookout, the nuclear Ghost): the army leaves them alone.
  std::set<int> detached;
  // Money the build order is saving for its next step; army production spends only the rest.
  int savingMinerals = 0;
  int savingGas = 0;
  // A producer the build order wants idle (for an add-on or a morph): production leaves it alone.
  int heldProducer = -1;
  // Set by the defence while enemies are at a base: where, and how strong.
  BWAPI::Position threat = BWAPI::Positions::None;
  int threatValue = 0;
  bool baseAttacked = false;  // own buildings lost hit points or shields since the defence last looked

  int frame() const { return world.frame(); }
  bool issue(HostUnit& unit, const Command& command) { return world.issue(unit, command); }
  bool canSpend(BWAPI::UnitType type) const {
    return me.minerals() - savingMinerals >= type.mineralPrice() && me.gas() - savingGas >= type.gasPrice();
  }
  const BaseSite* home() const {
    return map && map->homeBase() >= 0 ? &map->bases()[static_cast<std::size_t>(map->homeBase())] : nullptr;
  }
  // Where the player's base is: its home depot's site, or its first building.
  BWAPI::Position homePosition() const;
};

}  // namespace host::opponent
