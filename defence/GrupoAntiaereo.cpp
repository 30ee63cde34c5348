// The anti-air ring: its side anchors, its turret slots and the turrets registered with it.
#include "defence/GrupoAntiaereo.h"

#include <array>
#include <cstdlib>

#include "defence/BuildSite.h"

std::unique_ptr<BWAPI::TilePosition> antiAirWest;
std::unique_ptr<BWAPI::TilePosition> antiAirEast;
std::unique_ptr<BWAPI::TilePosition> antiAirNorth;
std::unique_ptr<BWAPI::TilePosition> antiAirSouth;

namespace {

constexpr int kSlotsPerSide = 3;
// A side whose outline comes this close (in pixels, 4 tiles) to its map edge gets no turrets.
constexpr int kEdgeMargin = 128;
constexpr int kEdgeMarginTiles = 4;
// Half the height (or width) of the band around the centre in which a side's mid point is sought.
constexpr int kMidBand = 96;
// How many tiles inward the anchor search goes from the outline.
constexpr int kAnchorSteps = 10;

constexpr const char* kBadSide =
    "Llamada erronea a metodo encontrarPosicion de la clase GrupoAntiaereo (parametro fuera de rango correcto)";
constexpr const char* kNoSlot = "Error en getPosicionMisileTurret, clase GrupoAntiaereo, no se encontro posicion";

// The first chokepoint of the region that leads into a region with more than one chokepoint: the
// way out of the home region, as opposed to a dead end.
BWTA::Chokepoint* findExitChokepoint(BWTA::Region* region) {
  for (BWTA::Chokepoint* chokepoint : region->getChokepoints()) {
    BWTA::Region* far = chokepoint->getRegions().first;
    if (far == region) far = chokepoint->getRegions().second;
    if (far != nullptr && far->getChokepoints().size() > 1) return chokepoint;
  }
  return nullptr;
}

// The outline's extremes, and the farthest points to each side within a band across the centre.
// Every point starts at the centre; comparisons are strict, so the earliest point wins a tie.
struct Outline {
  BWAPI::Position westmost, eastmost, northmost, southmost;
  BWAPI::Position westMid, eastMid, northMid, southMid;
};

Outline measureOutline(const BWTA::Polygon& polygon, BWAPI::Position c) {
  Outline o{c, c, c, c, c, c, c, c};
  for (const BWAPI::Position& p : polygon) {
    if (p.x < o.westmost.x) o.westmost = p;
    if (p.x > o.eastmost.x) o.eastmost = p;
    if (p.y < o.northmost.y) o.northmost = p;
    if (p.y > o.southmost.y) o.southmost = p;
    if (c.y - kMidBand < p.y && p.y < c.y + kMidBand) {
      if (p.x < o.westMid.x) o.westMid = p;
      if (p.x > o.eastMid.x) o.eastMid = p;
    }
    if (c.x - kMidBand < p.x && p.x < c.x + kMidBand) {
      if (p.y < o.northMid.y) o.northMid = p;
      if (p.y > o.southMid.y) o.southMid = p;
    }
  }
  return o;
}

// One side as the construction tries it: whether its outline keeps off the map edge, whether the
// exit chokepoint (d: its centre minus the region's) does not lie toward it, and where its search
// starts.
struct SideTrial {
  int side;
  bool clearOfEdge;
  bool awayFromExit;
  BWAPI::Position start;
  std::unique_ptr<BWAPI::TilePosition>* anchor;
};

std::array<SideTrial, 4> sideTrials(const Outline& o, BWAPI::Position d) {
  const int mapRight = (BWAPI::Broodwar->mapWidth() - kEdgeMarginTiles) * BWAPI::TILE_SIZE;
  const int mapBottom = (BWAPI::Broodwar->mapHeight() - kEdgeMarginTiles) * BWAPI::TILE_SIZE;
  const bool mostlyVertical = std::abs(d.x) < std::abs(d.y);
  const bool mostlyHorizontal = std::abs(d.x) > std::abs(d.y);
  return {{
      {GrupoAntiaereo::kWest, o.westmost.x > kEdgeMargin, d.x > 0 || mostlyVertical, o.westMid, &antiAirWest},
      {GrupoAntiaereo::kEast, o.eastmost.x < mapRight, d.x < 0 || mostlyVertical, o.eastMid, &antiAirEast},
      {GrupoAntiaereo::kNorth, o.northmost.y > kEdgeMargin, d.y > 0 || mostlyHorizontal, o.northMid, &antiAirNorth},
      {GrupoAntiaereo::kSouth, o.southmost.y < mapBottom, d.y < 0 || mostlyHorizontal, o.southMid, &antiAirSouth},
  }};
}

// The three footprints tested at one step of a side's search, and the anchor that step gives:
// a block two tiles deep and six long along the border, the anchor two tiles further in.
struct AnchorStep {
  std::array<BWAPI::TilePosition, 3> footprints;
  BWAPI::TilePosition anchor;
};

AnchorStep anchorStep(int side, int tx, int ty, int i) {
  switch (side) {
    case GrupoAntiaereo::kWest:
      return {{{{tx + i, ty}, {tx + i, ty - 2}, {tx + i, ty + 2}}}, {tx + i + 2, ty}};
    case GrupoAntiaereo::kEast:
      return {{{{tx - i, ty}, {tx - i, ty - 2}, {tx - i, ty + 2}}}, {tx - i - 2, ty}};
    case GrupoAntiaereo::kNorth:
      return {{{{tx, ty + i}, {tx + 2, ty + i}, {tx - 2, ty + i}}}, {tx, ty + i + 2}};
    default:
      return {{{{tx, ty - i}, {tx + 2, ty - i}, {tx - 2, ty - i}}}, {tx, ty - i - 2}};
  }
}

// The three slots of a side around its anchor a, in the order they are served. The first stands
// one tile nearer the map edge than the two that flank it.
BWAPI::TilePosition slotOf(int side, const BWAPI::TilePosition& a, int slot) {
  const bool westOrEast = side == GrupoAntiaereo::kWest || side == GrupoAntiaereo::kEast;
  const int outward = side == GrupoAntiaereo::kWest || side == GrupoAntiaereo::kNorth ? -1 : 1;
  if (slot == 0) return westOrEast ? BWAPI::TilePosition(a.x + outward, a.y) : BWAPI::TilePosition(a.x, a.y + outward);
  const int flank = slot == 1 ? -2 : 2;
  return westOrEast ? BWAPI::TilePosition(a.x, a.y + flank) : BWAPI::TilePosition(a.x + flank, a.y);
}

// Whether each of the side's three slots around the anchor can take its turret for good. A slot is
// served until a turret stands on it, so one that the game refuses for good (a mineral field, the
// home Command Center) would hold up every later slot of the ring, and the turret step would try it
// on every pass; and a turret on a base's Command Center site (its add-on's ground included) would
// keep that base from being taken.
bool slotsStayFree(int side, const BWAPI::TilePosition& anchor) {
  const BWAPI::UnitType turret = BWAPI::UnitTypes::Terran_Missile_Turret;
  for (int slot = 0; slot < kSlotsPerSide; ++slot) {
    const BWAPI::TilePosition tile = slotOf(side, anchor, slot);
    if (siteClosedToDefence(turret, tile)) return false;
  }
  return true;
}

}  // namespace

GrupoAntiaereo::GrupoAntiaereo(BWTA::Region* region) {
  // The anchors belong to this match's home region: none survives from an earlier group.
  antiAirWest.reset();
  antiAirEast.reset();
  antiAirNorth.reset();
  antiAirSouth.reset();
  if (region == nullptr) return;

  BWTA::Chokepoint* exit = findExitChokepoint(region);
  const BWAPI::Position c = region->getCenter();
  const Outline outline = measureOutline(region->getPolygon(), c);
  if (region->getPolygon().empty() || exit == nullptr) return;

  const BWAPI::Position d = exit->getCenter() - c;
  for (const SideTrial& trial : sideTrials(outline, d)) {
    if (!trial.clearOfEdge || !trial.awayFromExit) continue;
    *trial.anchor = encontrarPosicion(trial.side, trial.start);
    if (*trial.anchor != nullptr) capacity += kSlotsPerSide;
  }
}

std::unique_ptr<BWAPI::TilePosition> GrupoAntiaereo::encontrarPosicion(int side, BWAPI::Position point) {
  if (side < kWest || side > kSouth) {
    BWAPI::Broodwar->printf("%s", kBadSide);
    return nullptr;
  }
  const int tx = point.x / BWAPI::TILE_SIZE;
  const int ty = point.y / BWAPI::TILE_SIZE;
  for (int i = 0; i < kAnchorSteps; ++i) {
    const AnchorStep step = anchorStep(side, tx, ty, i);
    bool allBuildable = true;
    for (const BWAPI::TilePosition& footprint : step.footprints) {
      if (!isBuildableArea(footprint, BWAPI::UnitTypes::Terran_Missile_Turret)) {
        allBuildable = false;
        break;
      }
    }
    if (allBuildable && slotsStayFree(side, step.anchor)) return std::make_unique<BWAPI::TilePosition>(step.anchor);
  }
  return nullptr;
}

std::unique_ptr<BWAPI::TilePosition> GrupoAntiaereo::getPosicionMisileTurret() {
  for (const TurretEntry& entry : turretEntries)
    if (entry.turret == nullptr || !entry.turret->exists()) return std::make_unique<BWAPI::TilePosition>(*entry.tile);

  // Slots are served west, north, east, south, one side filled before the next.
  const std::array<std::pair<int, const BWAPI::TilePosition*>, 4> sides{{
      {kWest, antiAirWest.get()},
      {kNorth, antiAirNorth.get()},
      {kEast, antiAirEast.get()},
      {kSouth, antiAirSouth.get()},
  }};
  int k = static_cast<int>(turretEntries.size());
  for (const auto& [side, anchor] : sides) {
    if (anchor == nullptr) continue;
    if (k < kSlotsPerSide) return std::make_unique<BWAPI::TilePosition>(slotOf(side, *anchor, k));
    k -= kSlotsPerSide;
  }
  BWAPI::Broodwar->printf("%s", kNoSlot);
  return nullptr;
}

int GrupoAntiaereo::countAliveTurrets() const {
  int count = 0;
  for (const TurretEntry& entry : turretEntries) count += entry.turret != nullptr && entry.turret->exists() ? 1 : 0;
  return count;
}

bool GrupoAntiaereo::needsTurret() const {
  return static_cast<int>(turretEntries.size()) < capacity || countAliveTurrets() < capacity;
}

void GrupoAntiaereo::addTurret(BWAPI::Unit* turret) {
  if (turret == nullptr) return;
  const BWAPI::TilePosition tile = turret->getTilePosition();
  for (TurretEntry& entry : turretEntries) {
    if (*entry.tile == tile && (entry.turret == nullptr || !entry.turret->exists())) {
      entry.turret = turret;
      return;
    }
  }
  turretEntries.push_back({std::make_unique<BWAPI::TilePosition>(tile), turret});
}

bool isBuildableArea(BWAPI::TilePosition tile, BWAPI::UnitType type) {
  // Only the far bounds are checked here; footprint tiles off the map, on either side, are refused
  // by the host's buildable query.
  if (tile.x > BWAPI::Broodwar->mapWidth() || tile.y > BWAPI::Broodwar->mapHeight()) return false;
  for (int i = 0; i < type.tileWidth(); ++i)
    for (int j = 0; j < type.tileHeight(); ++j)
      if (!BWAPI::Broodwar->isBuildable(tile.x + i, tile.y + j)) return false;
  return true;
}
