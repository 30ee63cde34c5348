#pragma once
// A tiny built-in 5 x 7 pixel font for the text that the bot draws on the map and for labels.
#include <string_view>

#include "host/render/Png.h"

namespace host {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;  // one pixel between letters
inline constexpr int kLineAdvance = kGlyphHeight + 2;

// Draws Latin-1 text with its top-left corner at (x, y); '\n' starts a new line. The game's colour
// control bytes switch the colour from there on (0x06 red, 0x07 green, 0x03 yellow, ...); other
// control bytes draw nothing. Letters with accents are drawn as their plain letter; other bytes
// outside printable ASCII as '?'. Pixels off the picture are skipped.
void drawText(RgbImage& image, int x, int y, std::string_view latin1, Rgb colour);

// Width in pixels of the longest line of the text as drawText draws it.
int textWidth(std::string_view latin1);

// The colour a control byte selects, or `current` when the byte selects none.
Rgb textControlColour(unsigned char control, Rgb current);

}  // namespace host
