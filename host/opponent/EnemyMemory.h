#pragma once
// What the player has seen of its enemies, through its own eyes only: the enemy units in sight now
// (cloaked and burrowed ones only when its detectors reveal them), the buildings it has seen and not
// yet seen gone, and which start location is the enemy's.
#include <map>
#include <vector>

#include <BWAPI/Position.h>

#include "host/opponent/MapKnowledge.h"
#include "host/world/World.h"

namespace host::opponent {

struct SeenBuilding {
  HostUnit* unit;
  BWAPI::UnitType type;
  BWAPI::Position position;
  int lastSeen;
};

class EnemyMemory {
 public:
  // Looks again: who is in sight, which remembered buildings are gone, which starts are empty.
  void update(World& world, const HostPlayer& me, const MapKnowledge& map);

  const std::vector<HostUnit*>& visible() const { return visible_; }
  const std::map<int, SeenBuilding>& buildings() const { return buildings_; }
  // The enemy's start (a depot centre), once seen or inferred; Positions::None before.
  BWAPI::Position enemyStart() const { return enemyStart_; }
  bool startExplored(std::size_t index) const { return index < explored_.size() && explored_[index]; }
  // The remembered building nearest to a position, or null.
  const SeenBuilding* nearestBuilding(BWAPI::Position from) const;
  // The army's reckoning of enemy strength near a position: value of visible armed units within range.
  int armedValueNear(BWAPI::Position at, int range) const;

 private:
  std::vector<HostUnit*> visible_;
  std::map<int, SeenBuilding> buildings_;  // by unit id
  std::vector<bool> explored_;             // by index in MapKnowledge::otherStarts()
  BWAPI::Position enemyStart_ = BWAPI::Positions::None;
  bool inferred_ = false;  // guessed from the other starts being empty, not seen
};

// Whether `me` sees the unit now (in its vision, and detected when hidden).
bool sees(const World& world, const HostPlayer& me, const HostUnit& unit);

}  // namespace host::opponent
