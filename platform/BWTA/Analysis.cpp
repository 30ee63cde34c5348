#include "BWTA/Analysis.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "BWAPI/Unit.h"
#include "BWTA/Bases.h"
#include "BWTA/Chokepoints.h"
#include "BWTA/Clearance.h"
#include "BWTA/Polygons.h"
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

// Most frequent non-zero label among the given walk tiles (the smallest on ties), or 0.
int majority(const int* labels, int count) {
  int bestLabel = 0, bestCount = 0;
  for (int i = 0; i < count; ++i) {
    if (labels[i] == 0) continue;
    int c = 0;
    for (int j = 0; j < count; ++j) c += labels[j] == labels[i] ? 1 : 0;
    if (c > bestCount || (c == bestCount && labels[i] < bestLabel)) {
      bestLabel = labels[i];
      bestCount = c;
    }
  }
  return bestLabel;
}

struct TileGrid {
  std::vector<std::uint8_t> walkable;  // per build tile
  std::vector<int> region;             // per build tile, label or 0
};

TileGrid buildTileGrid(const MapInput& input, const std::vector<std::uint8_t>& walk, const WalkRegions& regions) {
  const int w = input.width, h = input.height, ww = input.walkWidth();
  TileGrid grid{std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 0), std::vector<int>(static_cast<std::size_t>(w * h), 0)};
  for (int ty = 0; ty < h; ++ty)
    for (int tx = 0; tx < w; ++tx) {
      int all[16], central[4];
      bool walkable = true;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const int cell = (ty * 4 + j) * ww + tx * 4 + i;
          walkable = walkable && walk[static_cast<std::size_t>(cell)] != 0;
          all[j * 4 + i] = regions.label[static_cast<std::size_t>(cell)];
        }
      central[0] = all[5];
      central[1] = all[6];
      central[2] = all[9];
      central[3] = all[10];
      int label = majority(central, 4);
      if (label == 0) label = majority(all, 16);
      grid.walkable[static_cast<std::size_t>(ty * w + tx)] = walkable ? 1 : 0;
      grid.region[static_cast<std::size_t>(ty * w + tx)] = label;
    }
  // Walkable build tiles left without a region take the nearest one's over walkable ground.
  std::deque<int> queue;
  for (int t = 0; t < w * h; ++t)
    if (grid.region[static_cast<std::size_t>(t)] != 0 && grid.walkable[static_cast<std::size_t>(t)]) queue.push_back(t);
  while (!queue.empty()) {
    const int t = queue.front();
    queue.pop_front();
    const int x = t % w, y = t / w;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const auto n = static_cast<std::size_t>(ny * w + nx);
        if (!grid.walkable[n] || grid.region[n] != 0) continue;
        if (dx != 0 && dy != 0 &&
            (!grid.walkable[static_cast<std::size_t>(y * w + nx)] || !grid.walkable[static_cast<std::size_t>(ny * w + x)]))
          continue;
        grid.region[n] = grid.region[static_cast<std::size_t>(t)];
        queue.push_back(static_cast<int>(n));
      }
  }
  return grid;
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

  std::vector<std::uint8_t> walkCopy;
  const std::vector<std::uint8_t>& walk = walkGrid(input, walkCopy);
  const ClearanceMap clearance = computeClearance(openGround(walk, input.walkWidth(), input.walkHeight()),
                                                  input.walkWidth(), input.walkHeight());
  const WalkRegions regions = computeRegions(clearance);
  const std::vector<ChokeSite> chokes = findChokepoints(regions, clearance, walk);
  std::vector<Polygon> polygons = tracePolygons(regions);
  const std::vector<BWAPI::Position> centres = regionCentres(regions);

  std::vector<Region*> regionOf(static_cast<std::size_t>(regions.count) + 1, nullptr);
  for (int r = 1; r <= regions.count; ++r)
    regionOf[static_cast<std::size_t>(r)] =
        terrain->addRegion(std::move(polygons[static_cast<std::size_t>(r - 1)]), centres[static_cast<std::size_t>(r)]);
  for (const ChokeSite& c : chokes)
    terrain->addChokepoint(regionOf[static_cast<std::size_t>(c.first)], regionOf[static_cast<std::size_t>(c.second)], c.side1, c.side2);

  const TileGrid tiles = buildTileGrid(input, walk, regions);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto t = static_cast<std::size_t>(y * width + x);
      terrain->setRegionAt({x, y}, regionOf[static_cast<std::size_t>(tiles.region[t])]);
      terrain->setWalkableTile({x, y}, tiles.walkable[t] != 0);
    }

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
  terrain->connectReachableRegions();
  return terrain;
}

}  // namespace BWTA
