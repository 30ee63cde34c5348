#pragma once
// Every tuning constant of the terrain analysis, in one place. Distances on the walk grid are in
// walk tiles (8 pixels); "clearance" is the distance from a walk tile's centre to the nearest
// unwalkable walk tile's centre (or to the ring just outside the map).
namespace BWTA::tuning {

// Unwalkable patches smaller than this (walk tiles) that do not touch the map's edge are doodads:
// open ground for the clearance, so that they do not cut open fields into regions.
inline constexpr int kMinWallCells = 128;

// Watershed: two basins that meet are merged into one region when the passage where they meet is
// not a real constriction: its clearance is at least this share of the smaller basin's peak (so a
// passage is wide or narrow compared with the places it joins, not in absolute terms).
inline constexpr double kMergeRatio = 0.90;
// ... or when one basin is still tiny (walk tiles) or shallow (peak clearance in walk tiles) at the
// moment the floods meet: a bump in the wall, not a place of its own.
inline constexpr int kMinBasinCells = 80;
inline constexpr double kMinBasinPeak = 4.0;

// Regions smaller than this many walk tiles are folded into the neighbour they share most border
// with (4 x 4 build tiles).
inline constexpr int kMinRegionCells = 256;
// Walkable patches with no neighbour that are smaller than this get no region at all (specks on
// cliffs and doodads).
inline constexpr int kMinIslandCells = 64;

// Border cells of the same two regions closer than this (walk tiles, Chebyshev) belong to one
// chokepoint; a doodad inside a passage does not split it in two.
inline constexpr int kChokeJoinCells = 3;
// Passages narrower than this (pixels, side to side) are slits in a cliff that no unit passes:
// they make no chokepoint (and so join no regions).
inline constexpr double kMinChokeWidth = 24.0;
// The second side of a chokepoint is searched on walls within this angle (cosine) of the direction
// opposite to the nearest wall, up to this many times the clearance away.
inline constexpr double kOppositeSideCosine = 0.5;
inline constexpr double kOppositeSideReach = 3.0;

// Polygons: Douglas-Peucker tolerance in pixels, and holes below this area (pixels squared) that
// hide no other region are left out (a doodad of a tile or two).
inline constexpr double kPolygonTolerance = 6.0;
inline constexpr double kMinHoleArea = 32.0 * 32.0 * 2.0;

// Resources: mineral fields with less than this are path blockers, not part of a base.
inline constexpr int kMinBaseMineralAmount = 64;
// Resources whose footprints are at most this many build tiles apart form one cluster.
inline constexpr int kResourceClusterGap = 6;
// A cluster needs this many mineral fields, or a geyser and one field, to get a base.
inline constexpr int kMinClusterMinerals = 3;
// A depot must keep this many free build tiles between itself and every resource.
inline constexpr int kDepotResourceGap = 3;
// Depot sites are searched this far (build tiles) around the cluster's bounding box.
inline constexpr int kDepotSearchMargin = 10;
// Clusters whose best depot sites are at most this far apart (build tiles, on each axis) share one
// base; a cluster whose best site is this close to a start's depot is that start's.
inline constexpr int kSameSiteTiles = 6;
// A start location claims only clusters with a resource within this gap (build tiles): those whose
// best depot site is its own. A leftover too small for a base of its own joins a base within it.
inline constexpr int kStartClaimGap = 10;
// Geysers weigh more than single mineral fields when scoring a depot site (a base has one or two).
inline constexpr double kGeyserWeight = 3.0;

}  // namespace BWTA::tuning

namespace BWTA::tuning {

// Paths and ground distances: an end on an unwalkable build tile (a unit at a cliff's edge, a
// region centre between tiles) is moved to the nearest walkable build tile within this many tiles.
inline constexpr int kPathSnapRadius = 3;

}  // namespace BWTA::tuning
