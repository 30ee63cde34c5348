#pragma once
// A picture of a match as it stands: the terrain by height and walkability, the viewer's fog of war
// (unexplored dark, explored but not in sight dimmed), resources, every unit in its player's colour
// (hollow where the viewer cannot see it), and what the module drew this frame: boxes, lines, dots
// and text. A legend in the corner names the frame and the players.
#include "host/render/Png.h"
#include "host/world/World.h"

namespace host {

// One picture pixel per 4 x 4 map pixels: two per walk tile, eight per build tile.
inline constexpr int kMapPixelsPerPicturePixel = 4;

// `viewer` is whose fog is shown (the bot's player), or null for none (a replay).
RgbImage drawMatchPicture(const World& world, const HostPlayer* viewer);

// Keeps the part of the line from (x1, y1) to (x2, y2) inside [0, width) x [0, height); returns
// false when nothing of it is inside. The bot may draw lines far off the map.
bool clipLine(int& x1, int& y1, int& x2, int& y2, int width, int height);

}  // namespace host
