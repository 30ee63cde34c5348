#pragma once
// A check for the tests on real maps: can ground units still walk from beside a building to a
// point, once the buildings stand? Works on the walk grid (8 x 8 pixels) as the game reports it,
// with every building's and resource's footprint (its pixel extents) blocked; steps go to the four
// side neighbours only, so a diagonal squeeze between two footprints does not count as a way.
#include <BWAPI.h>

namespace placement_test {

bool groundPathRemains(const BWAPI::Unit& from, BWAPI::Position to);

}  // namespace placement_test
