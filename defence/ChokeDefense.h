#pragma once
// The defence of one chokepoint: a line of bunkers, missile turrets, marines and sieged tanks.
#include <list>
#include <memory>
#include <utility>

#include <BWAPI.h>
#include <BWTA.h>

class ChokeDefense {
 public:
  // The main base's defence of its entrance chokepoint.
  ChokeDefense(BWTA::Chokepoint* chokepoint, BWTA::Region* region);
  // The natural expansion's defence, facing the enemy region.
  static std::unique_ptr<ChokeDefense> forNatural(BWTA::Region* region, BWTA::Region* enemyRegion);

  std::unique_ptr<BWAPI::TilePosition> getBunkerPosition();
  std::unique_ptr<BWAPI::TilePosition> getTurretPosition();

  void addDefender(BWAPI::Unit* unit);
  int countBunkers() const;
  int countTurrets() const;
  int countMarines() const;
  int countTanks() const;
  bool needsTanks() const;
  bool hasBunker(BWAPI::Unit* unit) const;
  bool isDefendingMarine(BWAPI::Unit* unit) const;
  void updateDefense();
  void rallyMarines();
  void onDefenderDestroyed(BWAPI::Unit* unit);

  std::unique_ptr<BWAPI::TilePosition> bunkerTile;
  int orientation = 90;
  BWTA::Region* region = nullptr;
  BWTA::Chokepoint* chokepoint = nullptr;
  bool rallyPending = false;
  int regionChokeCount = 0;
  std::list<BWAPI::Unit*> bunkers;
  std::list<BWAPI::Unit*> turrets;
  std::list<BWAPI::Unit*> marines;
  std::list<std::pair<std::unique_ptr<BWAPI::Position>, BWAPI::Unit*>> tanks;
  std::unique_ptr<BWAPI::Position> rallyPoint;
};
