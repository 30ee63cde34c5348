#pragma once
// A map from a layout and a seed: the same pair always gives the same map, byte for byte.
#include <cstdint>

#include "Layouts.h"

namespace mapgen {

// Draws the layout, places its bases for every player, checks that all ground is connected,
// scatters doodads and renders the grids. `doodads` < 0 takes the layout's own count. Throws
// std::logic_error if the layout turns out inconsistent (a base off its ground, cut-off ground).
host::MapData generate(const Layout& layout, std::uint64_t seed, int doodads = -1);

}  // namespace mapgen
