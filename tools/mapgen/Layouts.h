#pragma once
// The project's map designs, each drawn in player 0's frame and copied to the others.
#include <functional>
#include <string>
#include <vector>

#include "Bases.h"
#include "Rng.h"

namespace mapgen {

struct Layout {
  std::string name;   // what --layout names
  std::string title;  // the map's title
  int width, height;
  Symmetry symmetry;
  int doodads;  // doodads tried in player 0's sector
  // Draws the terrain of player 0's sector and returns its bases, the start base first.
  std::function<std::vector<BasePlan>(Canvas&, Rng&)> draw;
};

// Every layout; null when `name` is not one of them.
const std::vector<Layout>& layouts();
const Layout* findLayout(const std::string& name);

}  // namespace mapgen
