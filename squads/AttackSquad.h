#pragma once
// The attack squad: the field army that gathers behind a leader and advances region by region
// toward the enemy buildings the bot has seen.
//
// Members stay in their kind list until a purge erases them, dead or alive, so list sizes count the
// dead too; every pass that orders members asks each one whether it still exists first.
#include <list>
#include <set>

#include <BWAPI.h>
#include <BWTA.h>

using UnitList = std::list<BWAPI::Unit*>;

class AttackSquad {
 public:
  // Empty lists, no leader, and no remembered enemy building.
  AttackSquad();

  // A new army unit for the squad. It waits in `reinforcements` until five are queued, or joins at
  // once while the squad stages at home; while it stages elsewhere the newcomer walks to the staging
  // region's gathering point (its centre, off the bases' Command Center sites) first.
  void addReinforcement(BWAPI::Unit* unit);
  // Files the unit in its kind list (by its type now) and sends it to the target region's gathering
  // point when there is one.
  void addSquadUnit(BWAPI::Unit* unit);
  // Whether the unit is one of the squad's Marines, Medics or Firebats (dead entries included); false
  // for every other kind without a search.
  bool containsUnit(BWAPI::Unit* unit) const;
  // A living leader, and more than 2 Goliaths, more than 3 tanks, exactly 1 Science Vessel, more than
  // 4 Medics and more than 9 Marines, counting dead entries.
  bool isReadyToAttack() const;
  // Keeps a living tank-mode leader, otherwise lets the first tank, then the first marine, standing
  // in the target region lead; with nobody to lead the squad regroups.
  void chooseLeader();
  // Erases the units that no longer exist, keeping the order of the rest.
  static void purgeDead(UnitList& units);
  // Stim Packs for every living unit of the list that is not loaded and not stimmed already.
  static void stimUnits(UnitList& units);

  // The per-frame step: target region, leader, enemy pick, support casts or formation and advance,
  // and the periodic purge.
  void updateSquad();
  // Marines, Firebats, Goliaths and tanks attack the enemy; dead Marines, Firebats and Goliaths are
  // dropped on the way.
  void attackTarget(BWAPI::Unit* enemy);
  // Steps the target and staging regions one region back toward home (or a second base), sends the
  // squad to the target and files the queued reinforcements.
  void regroup();
  // The leader walks to the position and the Marines to the leader; nothing moves without Marines or
  // without a living leader.
  void moveSquadTo(BWAPI::Position position);
  // Keeps the members around a living leader while the squad is not fighting, one kind per phase of
  // a 12-frame cycle, and lets the Medics heal Marines and restore disabled Goliaths.
  void keepFormation();

  BWAPI::Unit* leader = nullptr;
  UnitList marines;
  UnitList medics;
  UnitList firebats;
  UnitList tanks;
  UnitList goliaths;
  UnitList scienceVessels;
  UnitList reinforcements;

 private:
  // Files every queued unit that still exists, in queue order, and empties the queue.
  void releaseReinforcements();
};

// The region the squad holds or moves to; null until the first update after the terrain analysis.
extern BWTA::Region* squadTargetRegion;
// The region the target last came from, where queued newcomers gather; set with the target.
extern BWTA::Region* squadStagingRegion;
// Frames the squad has waited with a living leader since its last advance.
extern int attackDelayCounter;
// Whether the squad is fighting an enemy its leader picked.
extern bool squadEngaged;
// Disabled Goliaths and tanks for the Medics, tanks for the Science Vessels; rebuilt each fighting
// frame.
extern UnitList restorationQueue;
extern UnitList matrixQueue;
// Build tiles of enemy buildings seen and not seen destroyed, ordered by x, then y.
extern std::set<BWAPI::TilePosition> knownEnemyTiles;

void rememberEnemyTile(BWAPI::Unit* building);
void forgetEnemyTile(BWAPI::TilePosition tile);
