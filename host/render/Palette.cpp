/*
 * Turns the bot's palette indices and player ids into picture colours. paletteColour looks for the
 * index among the named colours and otherwise derives one from a hue with spreadColour.
 * playerColour picks from a fixed table of eight, wrapping larger ids.
 */
#include "host/render/Palette.h"

#include <array>
#include <cmath>

namespace host {
namespace {

struct NamedColour {
  int index;
  Rgb colour;
};

constexpr NamedColour kNamed[] = {
    {0, {0, 0, 0}},         // Black
    {19, {120, 70, 25}},    // Brown
    {74, {130, 130, 130}},  // Grey
    {111, {244, 4, 4}},     // Red
    {117, {20, 200, 20}},   // Green
    {128, {30, 220, 230}},  // Cyan
    {135, {250, 240, 30}},  // Yellow
    {159, {30, 160, 160}},  // Teal
    {164, {140, 60, 200}},  // Purple
    {165, {20, 70, 230}},   // Blue
    {179, {250, 140, 20}},  // Orange
    {255, {255, 255, 255}}, // White
};

// A bright colour at a hue a golden angle per index apart.
Rgb spreadColour(int index) {
  // Index 1: 137.508 / 60 = 2.29, so the third sector: green full, blue 1 - |0.29 - 1| = 0.29.
  const double hue = std::fmod(index * 137.508, 360.0) / 60.0;
  const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  // Channels run from 70 to 255, so no derived colour is near black.
  auto channel = [](double v) { return static_cast<std::uint8_t>(70 + v * 185); };
  return {channel(r), channel(g), channel(b)};
}

constexpr std::array<Rgb, 8> kPlayerColours{{
    {230, 40, 40}, {50, 100, 240}, {30, 180, 170}, {150, 70, 210},
    {250, 150, 30}, {130, 80, 40}, {235, 235, 235}, {240, 230, 40},
}};

}  // namespace

Rgb paletteColour(int index) {
  // Linear search over the twelve named entries; the first match wins.
  for (const NamedColour& named : kNamed)
    if (named.index == index) return named.colour;
  return spreadColour(index);
}

Rgb playerColour(int playerId) {
  // Negative ids use slot 0; ids wrap modulo 8, so id 9 gets slot 1, blue.
  const auto slot = static_cast<std::size_t>(playerId < 0 ? 0 : playerId) % kPlayerColours.size();
  return kPlayerColours[slot];
}

}  // namespace host
