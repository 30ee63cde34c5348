#pragma once
// The player's own units, sorted into what the other parts ask about: workers, army, buildings,
// producers, casters. Taken once per pass from the player's unit set (in id order), so every part
// sees the same picture and none walks the units again.
#include <map>
#include <vector>

#include <BWAPI/UnitType.h>

#include "host/world/World.h"

namespace host::opponent {

struct OwnForces {
  std::vector<HostUnit*> workers;    // completed
  std::vector<HostUnit*> army;       // completed fighting and support units (no workers, no overlords)
  std::vector<HostUnit*> buildings;  // every own building, unfinished ones too
  std::vector<HostUnit*> depots;     // completed resource depots
  std::vector<HostUnit*> overlords;
  int armySupply = 0;   // half units
  int armyValue = 0;    // minerals + gas of the army
  int incomingSupply = 0;  // half units of supply being built
  std::map<int, int> counts;  // by type id: units, unfinished buildings, and units queued or in eggs

  void refresh(const HostPlayer& me);
  int count(BWAPI::UnitType type) const {
    const auto it = counts.find(type.getID());
    return it == counts.end() ? 0 : it->second;
  }
};

// Minerals plus gas: what a unit is worth in a fight's reckoning.
int valueOf(BWAPI::UnitType type);
// Units that fight or support a wave: not workers, buildings, larvae, eggs or overlords.
bool isArmyType(BWAPI::UnitType type);

}  // namespace host::opponent
