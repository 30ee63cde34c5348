#pragma once
// The ground where each base location's Command Center goes: its 4 by 3 footprint at the base's
// tile, and the 2 by 2 ground of its add-on (the Comsat Station) against its right side, level with
// its bottom row. The bot's defences and gathered units keep off it: a bunker or turret on it would
// stand there for good, and units gathered on it would make the game refuse the Command Center on
// every production pass. Call only once the map is analysed; before that there are no bases.
#include <BWAPI.h>
#include <BWTA.h>

// Whether the footprint of a building of the type, with its top-left tile there, shares a tile with
// the Command Center site of any base location of the map.
bool coversBaseSite(BWAPI::UnitType type, BWAPI::TilePosition tile);

// Whether some point within `reach` pixels of the point lies on a base location's Command Center
// site: units that stop around the point, at most that far from it, could stand on the site.
bool reachesBaseSite(BWAPI::Position point, int reach);

// Where units sent to the point should gather so that none of them, standing within `reach` pixels
// of it, is on a Command Center site: the point itself when it does not reach a site; otherwise the
// centre of the nearest walkable tile, within a few tiles, that does not (in the same region as the
// point when the point lies in one). Rings of tiles are walked outward from the point's tile and
// the first ring with such a tile gives the one nearest the point (the first in walk order on a
// tie). When no tile qualifies the point itself is kept: nowhere nearby is any better.
BWAPI::Position clearOfBaseSites(BWAPI::Position point, int reach);

// Where units sent to a region gather (the attack squad's target and staging regions, the home
// guard's home): the region's centre, or when a group holding formation around it could stand on a
// Command Center site, the nearest point clear of that (clearOfBaseSites). Many regions hold their
// base right at the centre.
BWAPI::Position gatheringPoint(const BWTA::Region* region);
