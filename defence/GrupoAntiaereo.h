#pragma once
// The ring of missile turrets around the home region, anchored on its four sides.
#include <list>
#include <memory>

#include <BWAPI.h>
#include <BWTA.h>

struct TurretEntry {
  std::unique_ptr<BWAPI::TilePosition> tile;
  BWAPI::Unit* turret = nullptr;
};

class GrupoAntiaereo {
 public:
  explicit GrupoAntiaereo(BWTA::Region* region);

  std::unique_ptr<BWAPI::TilePosition> encontrarPosicion(int side, BWAPI::Position point);
  std::unique_ptr<BWAPI::TilePosition> getPosicionMisileTurret();
  int countAliveTurrets() const;
  bool needsTurret() const;
  void addTurret(BWAPI::Unit* turret);

  int capacity = 0;
  std::list<TurretEntry> turretEntries;
};

extern std::unique_ptr<BWAPI::TilePosition> antiAirWest;
extern std::unique_ptr<BWAPI::TilePosition> antiAirEast;
extern std::unique_ptr<BWAPI::TilePosition> antiAirNorth;
extern std::unique_ptr<BWAPI::TilePosition> antiAirSouth;

bool isBuildableArea(BWAPI::TilePosition tile, BWAPI::UnitType type);
