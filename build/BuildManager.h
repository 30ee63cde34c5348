#pragma once
// The build manager: carries out the plan. It owns the counts and wishes, the standing groups, the
// construction latch and the worker balance, and runs its step every frame.
#include <array>
#include <memory>

#include <BWAPI.h>
#include <BWTA.h>

#include "strategy/Catalogues.h"

class ChokeDefense;
class AttackSquad;
class HomeGuard;
class ScoutRoute;
class ScoutState;
class GrupoAntiaereo;

class BuildManager {
 public:
  BuildManager();
  ~BuildManager();
  BuildManager(const BuildManager&) = delete;
  BuildManager& operator=(const BuildManager&) = delete;

  // ---- The per-frame step and the expansion search ----
  void updateBuildManager();
  // The region for the next base, or null after printing a message.
  BWTA::Region* findExpansionRegion();

  // ---- Unit events, group assignment, repair ----
  void onUnitCreated(BWAPI::Unit* unit);
  void onUnitDestroyed(BWAPI::Unit* unit);
  void assignToGroup(BWAPI::Unit* unit);
  void registerUnit(BWAPI::Unit* unit);
  void repairUnit(BWAPI::Unit* target);
  void resumeConstruction(BWAPI::Unit* building);

  // ---- Enemy sightings, scans, nuclear reaction ----
  void onEnemySighted(BWAPI::Unit* unit);
  void scanHiddenEnemies();
  void reactToNuke(BWAPI::Position target);

  // ---- Construction orders ----
  void buildAt(const BWAPI::TilePosition& tile, int unitTypeId);
  // A null tile lets it choose the geyser: the one nearest the home Command Center while that still
  // exists, else the one nearest the worker; ties keep the first in the host's order.
  void buildRefinery(const BWAPI::TilePosition* geyserTile);

  // ---- Placement ----
  std::unique_ptr<BWAPI::TilePosition> findBuildTile(BWAPI::UnitType type);
  // Whether a building of the type there, with the columns on its right where an add-on goes, keeps
  // off the sites of both defences' lines.
  bool leavesDefenceSitesFree(BWAPI::UnitType type, BWAPI::TilePosition tile) const;

  // ---- Fields, in this order ----
  UnitCounts owned;
  UnitCounts wanted;
  ResearchWishes researchWanted;
  ResearchFlags researchOrdered;
  std::array<BWAPI::Unit*, 2> repairers{};
  BWTA::Region* enemyRegion = nullptr;
  bool enemyBaseUnknown = true;
  bool analysisSeen = false;
  std::unique_ptr<ChokeDefense> mainDefense;
  std::unique_ptr<ChokeDefense> naturalDefense;
  std::unique_ptr<BWAPI::TilePosition> homeTile;
  BWAPI::Unit* homeCommandCenter = nullptr;
  std::unique_ptr<AttackSquad> Easy;
  std::unique_ptr<HomeGuard> homeGuard;
  std::unique_ptr<ScoutRoute> scoutRoute;
  std::unique_ptr<GrupoAntiaereo> antiAir;
  std::unique_ptr<ScoutState> scoutState;
  int workerBalanceCounter = 0;
  int constructionPending = 0;
  int strategyStateCopy = 0;

 private:
  // The steps of updateBuildManager that have a body of their own.
  void stepAnalysedMap();
  void stepScouting();
  void stepRepairers();
  void repairAndResume();
  void balanceWorkers();
};
