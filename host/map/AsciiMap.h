#pragma once
// Small maps drawn as text, for tests. One character is one build tile (32 x 32 pixels); rows run
// north to south. The legend:
//
//   .   low ground, buildable            ^   high ground (height 2), buildable
//   ,   low ground, walkable only        -   high ground, walkable only
//   /   ramp: walkable, not buildable, counted as low ground
//   #   unwalkable and unbuildable: cliff, water, space
//   S   a start location: the top-left tile of its 4 x 3 depot; draw the other 11 tiles as ground
//   m   a mineral field (1500), drawn as its whole 2 x 1 footprint: "mm"
//   g   a Vespene Geyser (5000), drawn as its whole 4 x 2 footprint: "gggg" on two rows
//
// S, m and g stand on walkable, buildable ground (as under real resources) whose height is that of
// the nearest ground character (. , ^ - /) in the same row, the left one on a tie, else low ground.
// Start locations and resources are listed in reading order of their top-left tiles. The title is
// "ascii". A main on high ground with a ramp down to its natural:
//
//   "#######################",
//   "#^^^^^^^^^^^^^^^^^^^^^#",
//   "#^S^^^^^^^^^^^^^^^^^mm#",
//   "#^^^^^^^^^^^^^^^^^^^mm#",
//   "#^^^^^^^^^^^^^^^^^^^mm#",
//   "#^^^^^^^^^^^^^^^^gggg^#",
//   "#^^^^^^^^^^^^^^^^gggg^#",
//   "#######//##############",
//   "#......//.............#",
//   "#.....................#",
//   "#######################",
//
// Rows of different lengths, unknown characters, broken footprints or a depot reaching past the
// edge throw MapError naming the row (as the "line") and the column.
#include <string>
#include <vector>

#include "host/map/MapData.h"
#include "host/map/MapError.h"

namespace host {

MapData asciiMap(const std::vector<std::string>& rows);

}  // namespace host
