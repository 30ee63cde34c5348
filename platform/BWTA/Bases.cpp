#include "BWTA/Bases.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "BWTA/Tuning.h"

namespace BWTA {
namespace {

struct Box {
  int left, top, right, bottom;  // tiles, right and bottom exclusive
};

Box footprint(const ResourceInput& r) {
  return {r.tile.x, r.tile.y, r.tile.x + resourceTileWidth(r.typeId), r.tile.y + resourceTileHeight(r.typeId)};
}

int gap(const Box& a, const Box& b) {
  const int gx = std::max({0, b.left - a.right, a.left - b.right});
  const int gy = std::max({0, b.top - a.bottom, a.top - b.bottom});
  return std::max(gx, gy);
}

Box depotBox(BWAPI::TilePosition t) { return {t.x, t.y, t.x + kDepotWidth, t.y + kDepotHeight}; }

int find(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
  return i;
}

// Clusters of base resources (indices into input.resources), in the order of their first resource.
std::vector<std::vector<int>> clusterResources(const MapInput& input) {
  const int n = static_cast<int>(input.resources.size());
  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  for (int i = 0; i < n; ++i) {
    if (!isBaseResource(input.resources[static_cast<std::size_t>(i)])) continue;
    for (int j = i + 1; j < n; ++j) {
      if (!isBaseResource(input.resources[static_cast<std::size_t>(j)])) continue;
      if (gap(footprint(input.resources[static_cast<std::size_t>(i)]), footprint(input.resources[static_cast<std::size_t>(j)])) <= tuning::kResourceClusterGap)
        parent[static_cast<std::size_t>(find(parent, j))] = find(parent, i);
    }
  }
  std::vector<std::vector<int>> clusters;
  std::vector<int> clusterOf(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    if (!isBaseResource(input.resources[static_cast<std::size_t>(i)])) continue;
    const int root = find(parent, i);
    if (clusterOf[static_cast<std::size_t>(root)] < 0) {
      clusterOf[static_cast<std::size_t>(root)] = static_cast<int>(clusters.size());
      clusters.emplace_back();
    }
    clusters[static_cast<std::size_t>(clusterOf[static_cast<std::size_t>(root)])].push_back(i);
  }
  return clusters;
}

bool bigEnough(const MapInput& input, const std::vector<int>& cluster) {
  int minerals = 0, geysers = 0;
  for (int i : cluster) {
    if (isGeyserType(input.resources[static_cast<std::size_t>(i)].typeId)) ++geysers;
    else ++minerals;
  }
  return minerals >= tuning::kMinClusterMinerals || (geysers > 0 && minerals > 0);
}

// Buildable footprint on the map, clear of the given resources.
bool isDepotSite(const MapInput& input, BWAPI::TilePosition t, const std::vector<const ResourceInput*>& resources) {
  if (t.x < 0 || t.y < 0 || t.x + kDepotWidth > input.width || t.y + kDepotHeight > input.height) return false;
  for (int y = t.y; y < t.y + kDepotHeight; ++y)
    for (int x = t.x; x < t.x + kDepotWidth; ++x)
      if (!input.isBuildable(x, y)) return false;
  for (const ResourceInput* r : resources)
    if (depotGap(t, *r) < tuning::kDepotResourceGap) return false;
  return true;
}

// The valid depot site with the smallest weighted distance to the cluster's resources (centre to
// centre), the first in row order on ties; {-1, -1} when none. Blockers are left out of the gap
// test: a worker clears one in a trip, and maps put them beside real bases.
BWAPI::TilePosition bestDepotSite(const MapInput& input, const std::vector<int>& cluster) {
  Box area{input.width, input.height, 0, 0};
  for (int i : cluster) {
    const Box b = footprint(input.resources[static_cast<std::size_t>(i)]);
    area = {std::min(area.left, b.left), std::min(area.top, b.top), std::max(area.right, b.right), std::max(area.bottom, b.bottom)};
  }
  const int m = tuning::kDepotSearchMargin;
  const Box search{std::max(0, area.left - m - kDepotWidth), std::max(0, area.top - m - kDepotHeight),
                   std::min(input.width - kDepotWidth, area.right + m), std::min(input.height - kDepotHeight, area.bottom + m)};
  // Only resources near the search area can be too close to a site in it.
  const Box reach{search.left, search.top, search.right + kDepotWidth, search.bottom + kDepotHeight};
  std::vector<const ResourceInput*> near;
  for (const ResourceInput& r : input.resources)
    if (isBaseResource(r) && gap(reach, footprint(r)) < tuning::kDepotResourceGap) near.push_back(&r);

  // Centres in half tiles keep the score exact enough to be reproducible.
  struct Pull {
    int x2, y2;  // the resource's centre, in half tiles
    double weight;
  };
  std::vector<Pull> pulls;
  for (int i : cluster) {
    const ResourceInput& r = input.resources[static_cast<std::size_t>(i)];
    pulls.push_back({2 * r.tile.x + resourceTileWidth(r.typeId), 2 * r.tile.y + resourceTileHeight(r.typeId),
                     isGeyserType(r.typeId) ? tuning::kGeyserWeight : 1.0});
  }
  struct Candidate {
    double score;
    int y, x;
    // Reversed, for a heap with the best candidate on top.
    bool operator<(const Candidate& o) const { return std::tie(score, y, x) > std::tie(o.score, o.y, o.x); }
  };
  std::vector<Candidate> candidates;
  for (int y = search.top; y <= search.bottom; ++y)
    for (int x = search.left; x <= search.right; ++x) {
      double score = 0;
      for (const Pull& p : pulls) {
        const double dx = (2 * x + kDepotWidth) - p.x2;
        const double dy = (2 * y + kDepotHeight) - p.y2;
        score += std::sqrt(dx * dx + dy * dy) * p.weight;
      }
      candidates.push_back({score, y, x});
    }
  // Best first, off a heap: the search ends at the first valid site, and the candidates after it
  // (most of them) are never put in order.
  std::make_heap(candidates.begin(), candidates.end());
  for (auto end = candidates.end(); end != candidates.begin(); --end) {
    std::pop_heap(candidates.begin(), end);
    const Candidate& c = *(end - 1);
    if (isDepotSite(input, {c.x, c.y}, near)) return {c.x, c.y};
  }
  return {-1, -1};
}

// A cluster with a resource within tuning::kStartClaimGap of a depot at the tile.
bool withinClaimGap(const MapInput& input, BWAPI::TilePosition depot, const std::vector<int>& cluster) {
  for (int i : cluster)
    if (gap(depotBox(depot), footprint(input.resources[static_cast<std::size_t>(i)])) <= tuning::kStartClaimGap) return true;
  return false;
}

// Two depot sites close enough to be one base's (tuning::kSameSiteTiles on each axis).
bool sameSite(BWAPI::TilePosition a, BWAPI::TilePosition b) {
  return a.x >= 0 && b.x >= 0 && std::abs(a.x - b.x) <= tuning::kSameSiteTiles && std::abs(a.y - b.y) <= tuning::kSameSiteTiles;
}

}  // namespace

bool isBaseResource(const ResourceInput& r) {
  if (isGeyserType(r.typeId)) return true;
  return isMineralFieldType(r.typeId) && r.amount >= tuning::kMinBaseMineralAmount;
}

int depotGap(BWAPI::TilePosition tile, const ResourceInput& resource) { return gap(depotBox(tile), footprint(resource)); }

std::vector<BaseSite> findBases(const MapInput& input) {
  const std::vector<std::vector<int>> clusters = clusterResources(input);
  std::vector<BWAPI::TilePosition> sites;
  for (const auto& cluster : clusters) sites.push_back(bestDepotSite(input, cluster));
  // A start takes the clusters beside it whose own best depot site is its depot: its mineral line
  // and geyser. A cluster that would stand its depot elsewhere is a base of its own, however close
  // (a pocket base behind the main's minerals).
  std::vector<char> claimed(clusters.size(), 0);
  std::vector<BaseSite> bases;
  for (BWAPI::TilePosition start : input.startLocations) {
    BaseSite base{start, true, {}};
    for (std::size_t c = 0; c < clusters.size(); ++c) {
      if (claimed[c] || !withinClaimGap(input, start, clusters[c]) || !sameSite(sites[c], start)) continue;
      claimed[c] = 1;
      base.resources.insert(base.resources.end(), clusters[c].begin(), clusters[c].end());
    }
    bases.push_back(std::move(base));
  }
  // Every other cluster gets its best site; two clusters whose sites overlap or nearly so (a
  // mineral line and its geyser on the far side of the depot, say) share one base, whose site is
  // chosen again for both.
  std::vector<std::vector<int>> open;
  std::vector<BWAPI::TilePosition> openSites;
  for (std::size_t c = 0; c < clusters.size(); ++c)
    if (!claimed[c]) {
      open.push_back(clusters[c]);
      openSites.push_back(sites[c]);
    }
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < open.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < open.size() && !merged; ++b) {
        if (openSites[a].x < 0 || openSites[b].x < 0 || !sameSite(openSites[a], openSites[b])) continue;
        open[a].insert(open[a].end(), open[b].begin(), open[b].end());
        std::sort(open[a].begin(), open[a].end());
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(b));
        openSites.erase(openSites.begin() + static_cast<std::ptrdiff_t>(b));
        openSites[a] = bestDepotSite(input, open[a]);
        merged = true;
      }
  }
  std::vector<std::size_t> leftovers;
  for (std::size_t c = 0; c < open.size(); ++c) {
    if (openSites[c].x >= 0 && bigEnough(input, open[c]))
      bases.push_back({openSites[c], false, open[c]});
    else
      leftovers.push_back(c);
  }
  // Too little for a base of its own (a lone geyser whose best site lies on its far side, say, or
  // a geyser set further from its mineral line than the clusters reach): it goes to the first base
  // beside it, starts first, if any; its site stays where it was.
  for (const std::size_t c : leftovers)
    for (BaseSite& base : bases)
      if (withinClaimGap(input, base.tile, open[c])) {
        base.resources.insert(base.resources.end(), open[c].begin(), open[c].end());
        break;
      }
  for (BaseSite& base : bases) std::sort(base.resources.begin(), base.resources.end());
  return bases;
}

}  // namespace BWTA
