/*
 * Supplies maps and reference data to the terrain tests. Shared and project maps are read from
 * bwmap files under two directories fixed at build time, and a read error becomes a recorded test
 * failure rather than an exception. Reference bases come from a text file beside each shared map.
 * Drawn maps turn rows of characters into analysis input directly, one character per build tile.
 */
#include "TerrainTestMaps.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/map/Bwmap.h"

namespace terrain_test {
namespace {

// Shared maps and their reference files sit side by side, so only the extension differs: "python"
// with ".ref" gives the .ref file in the shared-maps directory.
std::string sharedPath(const std::string& name, const std::string& extension) {
  return std::string(BRIVANE_SHARED_MAPS) + "/" + name + extension;
}

host::MapData loadMapFile(const std::string& path) {
  // The failure is recorded without aborting the test and an empty default map is returned, so the
  // calling test decides whether to go on.
  try {
    return host::readBwmap(path);
  } catch (const host::MapError& error) {
    ADD_FAILURE() << error.what();
    return {};
  }
}

}  // namespace

host::MapData loadSharedMap(const std::string& name) { return loadMapFile(sharedPath(name, ".bwmap")); }

host::MapData loadProjectMap(const std::string& name) {
  return loadMapFile(std::string(BRIVANE_OWN_MAPS) + "/" + name + ".bwmap");
}

std::vector<RefBase> loadRefBases(const std::string& name) {
  std::ifstream in(sharedPath(name, ".ref"));
  std::vector<RefBase> bases;
  std::string key;
  // Reads whitespace-separated tokens: a "base" keyword is followed by x, y and a start flag,
  // where any nonzero flag marks a start. Any other keyword has the rest of its line skipped. A
  // missing file fails the first read and yields an empty list.
  while (in >> key) {
    if (key == "base") {
      RefBase b;
      int start = 0;
      in >> b.x >> b.y >> start;
      b.start = start != 0;
      bases.push_back(b);
    } else {
      std::string rest;
      std::getline(in, rest);
    }
  }
  return bases;
}

// Every row must be as long as the first, which sets the width. No rows gives a zero-sized map.
BWTA::MapInput drawnMap(const std::vector<std::string>& rows) {
  BWTA::MapInput in;
  in.height = static_cast<int>(rows.size());
  in.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  in.walkable.assign(static_cast<std::size_t>(in.walkWidth() * in.walkHeight()), 0);
  in.buildable.assign(static_cast<std::size_t>(in.width * in.height), 0);
  in.groundHeight.assign(in.buildable.size(), 0);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // Any character other than '#' is walkable, but only '.' and 'S' are buildable, so '^', '/'
      // and resource tiles are walkable ground that takes no building.
      const bool walkable = c != '#';
      in.buildable[static_cast<std::size_t>(y * in.width + x)] = c == '.' || c == 'S' ? 1 : 0;
      // Each build tile sets all 16 of its walk tiles, so a drawn tile is either fully walkable or
      // fully blocked.
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
          in.walkable[static_cast<std::size_t>((y * 4 + j) * in.walkWidth() + x * 4 + i)] = walkable ? 1 : 0;
      if (c == 'S') in.startLocations.push_back({x, y});
      // Each resource character adds its own entry with no unit handle, so a four-by-two block of
      // 'g' adds eight entries.
      if (c == 'm') in.resources.push_back({nullptr, 176, {x, y}, 1500});
      if (c == 'g') in.resources.push_back({nullptr, 188, {x, y}, 5000});
    }
  return in;
}

// clang-format off
const std::vector<std::string> kPocketBaseMap = {
    "################################################",
    "#..............................................#",
    "#mm............................................#",
    "#mm............................................#",
    "#mm...S......gggg..............................#",
    "#mm..........gggg..............................#",
    "#mm............................................#",
    "#mm............................................#",
    "#mm............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "#..............................................#",
    "########///######################...############",
    "#^^^^^^^^^^^^^^^^^^^##................##########",
    "#^^^^^^^^^^^^^^^^^^^##................##########",
    "#^^^^^^^^^^^^^^^^^^^^^................##########",
    "#^^^^^^^^^^^^^^^^^^^^^................##########",
    "#^^^^^^^^^^^^^^^^^^^^^................##########",
    "#^^^^^^^^^^^^^^^^^^^##......gggg......##########",
    "#^^^^^^^^^^^^^^^^^^^##......gggg......##########",
    "#^^^^mm^^^^^^^^^^^^^##................##########",
    "#^^^^mm^^^^^^^^^^^^^##mm..............##########",
    "#^^^^mm^^^S^^^^^^^^^##mm..............##########",
    "#^^^^mm^^^^^^^^^^^^^##mm..............##########",
    "#^^^^mm^^^^^^^^^^^^^##mm..............##########",
    "#^^^^mm^^^^^^^^^^^^^##mm..............##########",
    "#^^^^mm^^^^^^^^^^^^^##mm..............##########",
    "#^^^^^^^^^^^^^^^^^^^##mm..............##########",
    "#^^^^^^^^^^gggg^^^^^##................##########",
    "#^^^^^^^^^^gggg^^^^^##................##########",
    "################################################",
};
// clang-format on

}  // namespace terrain_test
