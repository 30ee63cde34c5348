#pragma once
// Colours of the match pictures: the bot's drawing colours (indices into the game's 256-colour
// palette) and one colour per player.
#include "host/render/Png.h"

namespace host {

// The named drawing colours (Colors::Red 111, Green 117, Yellow 135, ...) as the game shows them.
// The game's palette itself is game data this project does not have, so any other index gets a
// stable colour of its own, spread over the hues by the index: distinct, not the game's.
Rgb paletteColour(int index);

// The colour of the player with this id (0 red, 1 blue, 2 teal, 3 purple, 4 orange, 5 brown,
// 6 white, 7 yellow, as in the game's player slots).
Rgb playerColour(int playerId);

// The picture's fixed colours.
inline constexpr Rgb kMineralColour{80, 200, 255};
inline constexpr Rgb kGeyserColour{40, 200, 90};
inline constexpr Rgb kNeutralColour{170, 170, 170};
inline constexpr Rgb kStartMarkerColour{255, 220, 0};
inline constexpr Rgb kLabelColour{255, 255, 255};

}  // namespace host
