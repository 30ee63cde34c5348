#include "Generator.h"

#include <stdexcept>

#include "Doodads.h"

namespace mapgen {
namespace {

// The walk grid: each tile's 16 walk tiles share its walkability, except that an unwalkable tile
// may give up its edge row next to walkable ground of the same level, as real cliffs and rocks are
// ragged at 8-pixel scale. Never next to another level, so levels still meet only at ramps.
std::vector<unsigned char> walkGrid(const Canvas& c, Rng& rng) {
  const int ww = c.width() * 4;
  std::vector<unsigned char> walk(static_cast<std::size_t>(ww * c.height() * 4), 0);
  auto set = [&](int wx, int wy) { walk[static_cast<std::size_t>(wy * ww + wx)] = 1; };
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const Terrain& t = c.at(x, y).terrain;
      if (t.walkable) {
        for (int i = 0; i < 16; ++i) set(x * 4 + i % 4, y * 4 + i / 4);
        continue;
      }
      const Dir sides[] = {kNorth, kSouth, kWest, kEast};
      for (const Dir& d : sides) {
        if (!c.onMap(x + d.x, y + d.y)) continue;
        const Terrain& n = c.at(x + d.x, y + d.y).terrain;
        if (!n.walkable || n.ramp || n.height / 2 != t.height / 2 || !rng.oneIn(4)) continue;
        for (int i = 0; i < 4; ++i) {
          if (d.y != 0)
            set(x * 4 + i, y * 4 + (d.y < 0 ? 0 : 3));
          else
            set(x * 4 + (d.x < 0 ? 0 : 3), y * 4 + i);
        }
      }
    }
  }
  return walk;
}

host::MapData render(const Layout& layout, const Canvas& c, const std::vector<Base>& bases, Rng& rng) {
  host::MapData map;
  map.title = layout.title;
  map.width = c.width();
  map.height = c.height();
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const Terrain& t = c.at(x, y).terrain;
      map.groundHeight.push_back(t.height);
      map.buildable.push_back(t.buildable ? 1 : 0);
    }
  }
  map.walkable = walkGrid(c, rng);
  for (const Base& base : bases) {
    if (base.start) map.startLocations.push_back(base.depot);
  }
  for (const Base& base : bases)
    map.neutralUnits.insert(map.neutralUnits.end(), base.resources.begin(), base.resources.end());
  return map;
}

}  // namespace

host::MapData generate(const Layout& layout, std::uint64_t seed, int doodads) {
  Canvas canvas(layout.width, layout.height, layout.symmetry);
  Rng rng(seed);
  const std::vector<BasePlan> plans = layout.draw(canvas, rng);
  const std::vector<Base> bases = placeBases(canvas, plans);
  if (!allConnected(canvas)) throw std::logic_error("layout " + layout.name + " leaves ground cut off");
  scatterDoodads(canvas, rng, doodads < 0 ? layout.doodads : doodads);
  return render(layout, canvas, bases, rng);
}

}  // namespace mapgen
