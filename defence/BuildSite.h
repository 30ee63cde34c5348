#pragma once
// Whether a site of a defence's line can take its building: the line searches and the tile queries
// pass over sites that the game refuses for good, which would otherwise be offered on every pass.
#include <BWAPI.h>

// Whether a building of the type with its top-left tile there is refused for a reason that stays:
// the ground, a resource, a building, or anything else the game's placement test holds against it.
// Ground units on the site do not count, since they can move away (the construction order moves
// the bot's own): with one there, or with ground not yet explored under the footprint, the site is
// judged by what stays on it, its terrain, the map's resources and the buildings the player knows of.
bool siteRefused(BWAPI::UnitType type, BWAPI::TilePosition tile);

// Whether a defence building of the type can never take the site: the game refuses it for good
// (siteRefused), or it would stand on a base's Command Center site, and a building there keeps that
// base from being taken for the rest of the match.
bool siteClosedToDefence(BWAPI::UnitType type, BWAPI::TilePosition tile);

// Whether a rectangle of tiles, `width` by `height` from `topLeft`, shares a tile with the footprint
// of a unit of the type whose top-left tile is `at`.
bool rectangleOverlaps(BWAPI::TilePosition topLeft, int width, int height, BWAPI::UnitType type,
                       BWAPI::TilePosition at);
