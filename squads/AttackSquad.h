#pragma once
// The attack squad: the field army that gathers behind a leader and advances region by region
// toward the enemy buildings the bot has seen.
#include <list>
#include <set>

#include <BWAPI.h>
#include <BWTA.h>

using UnitList = std::list<BWAPI::Unit*>;

class AttackSquad {
 public:
  AttackSquad();

  void addReinforcement(BWAPI::Unit* unit);
  void addSquadUnit(BWAPI::Unit* unit);
  // Whether the unit is one of the squad's Marines, Medics or Firebats.
  bool containsUnit(BWAPI::Unit* unit) const;
  bool isReadyToAttack() const;
  void chooseLeader();
  static void purgeDead(UnitList& units);
  static void stimUnits(UnitList& units);

  void updateSquad();
  void attackTarget(BWAPI::Unit* enemy);
  void regroup();
  void moveSquadTo(BWAPI::Position position);
  void keepFormation();

  BWAPI::Unit* leader = nullptr;
  UnitList marines;
  UnitList medics;
  UnitList firebats;
  UnitList tanks;
  UnitList goliaths;
  UnitList scienceVessels;
  UnitList reinforcements;
};

extern BWTA::Region* squadTargetRegion;
extern BWTA::Region* squadStagingRegion;
extern int attackDelayCounter;
extern bool squadEngaged;
extern UnitList restorationQueue;
extern UnitList matrixQueue;
// Build tiles of enemy buildings seen and not seen destroyed, ordered by x, then y.
extern std::set<BWAPI::TilePosition> knownEnemyTiles;

void rememberEnemyTile(BWAPI::Unit* building);
void forgetEnemyTile(BWAPI::TilePosition tile);
