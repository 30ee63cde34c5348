#include "BWTA/Analysis.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "BWAPI/Unit.h"
#include "BWTA/Bases.h"
#include "BWTA/ChokepointOrder.h"
#include "BWTA/Chokepoints.h"
#include "BWTA/Clearance.h"
#include "BWTA/Polygons.h"
#include "BWTA/TileGrid.h"
#include "BWTA/Watershed.h"

namespace BWTA {
namespace {

// The walk grid at its stated size, whatever the input's vector holds (a copy only when they differ).
const std::vector<std::uint8_t>& walkGrid(const MapInput& input, std::vector<std::uint8_t>& copy) {
  const int w = input.walkWidth(), h = input.walkHeight();
  if (input.walkable.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return input.walkable;
  copy.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) copy[static_cast<std::size_t>(y * w + x)] = input.isWalkable(x, y) ? 1 : 0;
  return copy;
}

// The region's walk tile nearest to the centroid of its walk tiles: inside the region, walkable,
// and distinct for distinct regions. In pixels, the centre of that walk tile.
std::vector<BWAPI::Position> regionCentres(const WalkRegions& regions) {
  const auto n = static_cast<std::size_t>(regions.count) + 1;
  std::vector<double> sx(n, 0), sy(n, 0);
  for (int i = 0; i < static_cast<int>(regions.label.size()); ++i) {
    const auto r = static_cast<std::size_t>(regions.label[static_cast<std::size_t>(i)]);
    if (r == 0) continue;
    sx[r] += i % regions.width;
    sy[r] += i / regions.width;
  }
  std::vector<double> best(n, -1);
  std::vector<BWAPI::Position> centre(n);
  for (int i = 0; i < static_cast<int>(regions.label.size()); ++i) {
    const auto r = static_cast<std::size_t>(regions.label[static_cast<std::size_t>(i)]);
    if (r == 0) continue;
    const double cells = regions.cells[r];
    const double dx = i % regions.width - sx[r] / cells, dy = i / regions.width - sy[r] / cells;
    const double d = dx * dx + dy * dy;
    if (best[r] < 0 || d < best[r]) {
      best[r] = d;
      centre[r] = {(i % regions.width) * 8 + 4, (i / regions.width) * 8 + 4};
    }
  }
  return centre;
}

Region* regionOfDepot(const Terrain& terrain, BWAPI::TilePosition tile) {
  if (Region* r = terrain.regionAt({tile.x + kDepotWidth / 2, tile.y + kDepotHeight / 2})) return r;
  for (int y = 0; y < kDepotHeight; ++y)
    for (int x = 0; x < kDepotWidth; ++x)
      if (Region* r = terrain.regionAt({tile.x + x, tile.y + y})) return r;
  return nullptr;
}

}  // namespace

std::unique_ptr<Terrain> analyzeMap(const MapInput& input) {
  const int width = std::max(0, input.width), height = std::max(0, input.height);
  auto terrain = std::make_unique<Terrain>(width, height);
  if (width == 0 || height == 0) return terrain;
  const int walkWidth = input.walkWidth(), walkHeight = input.walkHeight();

  // 1. Clearance, measured from walls (doodads count as open ground).
  std::vector<std::uint8_t> walkCopy;
  const std::vector<std::uint8_t>& walk = walkGrid(input, walkCopy);
  const ClearanceMap clearance = computeClearance(openGround(walk, walkWidth, walkHeight), walkWidth, walkHeight);
  // 2. Regions: watershed, pockets folded, specks dropped.
  const WalkRegions regions = computeRegions(clearance);
  // 3. Chokepoints where regions meet.
  const std::vector<ChokeSite> chokes = findChokepoints(regions, clearance, walk);
  // 4. Polygons and centres, and the terrain's regions and chokepoints made from them.
  std::vector<Polygon> polygons = tracePolygons(regions);
  const std::vector<BWAPI::Position> centres = regionCentres(regions);
  std::vector<Region*> regionOf(static_cast<std::size_t>(regions.count) + 1, nullptr);
  for (int r = 1; r <= regions.count; ++r)
    regionOf[static_cast<std::size_t>(r)] =
        terrain->addRegion(std::move(polygons[static_cast<std::size_t>(r - 1)]), centres[static_cast<std::size_t>(r)]);
  for (const ChokeSite& c : chokes)
    terrain->addChokepoint(regionOf[static_cast<std::size_t>(c.first)], regionOf[static_cast<std::size_t>(c.second)], c.side1, c.side2);
  // 5. Build tiles: walkability and the region at each.
  const TileGrid tiles = buildTileGrid(input, walk, regions);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto t = static_cast<std::size_t>(y * width + x);
      terrain->setRegionAt({x, y}, regionOf[static_cast<std::size_t>(tiles.region[t])]);
      terrain->setWalkableTile({x, y}, tiles.walkable[t] != 0);
    }
  // 6. Base locations with their resources.
  for (const BaseSite& site : findBases(input)) {
    BaseLocation* base = terrain->addBaseLocation(site.tile, regionOfDepot(*terrain, site.tile), site.isStart);
    for (int i : site.resources) {
      const ResourceInput& r = input.resources[static_cast<std::size_t>(i)];
      base->addResourceIndex(i);
      // Handles go into the base's ordered sets, which read each unit's id (fixed at its creation).
      if (r.unit == nullptr) continue;
      if (isGeyserType(r.typeId)) base->addGeyser(r.unit);
      else base->addMineral(r.unit);
    }
  }
  // 7. Reachability between regions, over chokepoints.
  terrain->connectReachableRegions();
  // 8. Each region's chokepoints, its way out to the rest of the map last.
  orderChokepoints(*terrain);
  return terrain;
}

}  // namespace BWTA
