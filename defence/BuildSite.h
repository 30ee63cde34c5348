#pragma once
// Whether a site of a defence's line can take its building: the line searches and the tile queries
// pass over sites that the game refuses for good, which would otherwise be offered on every pass.
#include <BWAPI.h>

// Whether a building of the type with its top-left tile there is refused for a reason that stays:
// the ground, a resource, a building, or anything else the game's placement test holds against it.
// A refusal that a ground unit standing on the site may explain does not count, since the
// construction order moves such units away. Ground not yet explored is judged by what is known of
// it without sight: its terrain and the map's resources.
bool siteRefused(BWAPI::UnitType type, BWAPI::TilePosition tile);

// Whether a rectangle of tiles, `width` by `height` from `topLeft`, shares a tile with the footprint
// of a unit of the type whose top-left tile is `at`.
bool rectangleOverlaps(BWAPI::TilePosition topLeft, int width, int height, BWAPI::UnitType type,
                       BWAPI::TilePosition at);
