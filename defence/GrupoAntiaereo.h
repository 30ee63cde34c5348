#pragma once
// The ring of missile turrets around the home region, anchored on its four sides.
//
// At construction the group picks the sides of the home region that neither lie against the map
// edge nor face the region's exit chokepoint, finds an anchor a few tiles inside each, and reserves
// three turret slots around every anchor it found. The production pass asks it where the next
// turret goes; the unit events register new turrets with it, so that the tile of a destroyed turret
// is built again before a fresh slot is used.
#include <list>
#include <memory>

#include <BWAPI.h>
#include <BWTA.h>

struct TurretEntry {
  // Build tile of the first turret registered on it; kept for the match.
  std::unique_ptr<BWAPI::TilePosition> tile;
  // The turret registered on that tile most recently.
  BWAPI::Unit* turret = nullptr;
};

class GrupoAntiaereo {
 public:
  // Side codes taken by encontrarPosicion.
  static constexpr int kWest = 0;
  static constexpr int kEast = 1;
  static constexpr int kNorth = 2;
  static constexpr int kSouth = 3;

  // region: the home region. Sets the four side anchors (null for every side without one) and the
  // capacity; the group starts with no entries. Without a region there is no ring.
  explicit GrupoAntiaereo(BWTA::Region* region);

  // An anchor tile for a side, searched inward from a pixel point on the region's outline: the first
  // of ten steps at which three turret footprints in a row along the border are buildable and each
  // of the anchor's three slots can take its turret for good: the game does not refuse it for good
  // (see siteRefused) and it keeps off every base's Command Center site. Null when no step
  // qualifies, and (after a message) for a side code outside 0 to 3.
  std::unique_ptr<BWAPI::TilePosition> encontrarPosicion(int side, BWAPI::Position point);
  // The build tile for the next missile turret: a registered turret's tile when that turret is gone,
  // else the next free slot. Null, after a message, when no slot is left.
  std::unique_ptr<BWAPI::TilePosition> getPosicionMisileTurret();
  int countAliveTurrets() const;
  bool needsTurret() const;
  // Registers a newly created own Missile Turret; a turret rebuilt on a lost turret's tile takes
  // that entry over.
  void addTurret(BWAPI::Unit* turret);

  // 3 per side with an anchor; fixed after construction.
  int capacity = 0;
  std::list<TurretEntry> turretEntries;
};

// The side anchors of the current match's ring, or null for a side without one. Only the group's
// constructor writes them.
extern std::unique_ptr<BWAPI::TilePosition> antiAirWest;
extern std::unique_ptr<BWAPI::TilePosition> antiAirEast;
extern std::unique_ptr<BWAPI::TilePosition> antiAirNorth;
extern std::unique_ptr<BWAPI::TilePosition> antiAirSouth;

// Whether the whole footprint of the type, with its top-left tile at tile, is buildable ground on
// the map. Tiles off the map count as not buildable.
bool isBuildableArea(BWAPI::TilePosition tile, BWAPI::UnitType type);
