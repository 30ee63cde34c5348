// The ring's data. Its anchors and turret tiles are still to be written; until then it has no
// capacity and wants no turret.
#include "defence/GrupoAntiaereo.h"

std::unique_ptr<BWAPI::TilePosition> antiAirWest;
std::unique_ptr<BWAPI::TilePosition> antiAirEast;
std::unique_ptr<BWAPI::TilePosition> antiAirNorth;
std::unique_ptr<BWAPI::TilePosition> antiAirSouth;

GrupoAntiaereo::GrupoAntiaereo(BWTA::Region*) {}
std::unique_ptr<BWAPI::TilePosition> GrupoAntiaereo::encontrarPosicion(int, BWAPI::Position) { return nullptr; }
std::unique_ptr<BWAPI::TilePosition> GrupoAntiaereo::getPosicionMisileTurret() { return nullptr; }
int GrupoAntiaereo::countAliveTurrets() const {
  int count = 0;
  for (const TurretEntry& entry : turretEntries) count += entry.turret != nullptr && entry.turret->exists() ? 1 : 0;
  return count;
}
bool GrupoAntiaereo::needsTurret() const { return false; }
void GrupoAntiaereo::addTurret(BWAPI::Unit*) {}
bool isBuildableArea(BWAPI::TilePosition, BWAPI::UnitType) { return false; }
