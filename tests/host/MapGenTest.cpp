// The project's own maps (maps/*.bwmap, made by tools/mapgen): they load, and they are the kind of
// map the bot and the terrain analysis expect. The checks below read only the map file, so they do
// not trust the generator's own bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "host/map/Bwmap.h"
#include "host/map/MapUnits.h"

namespace host {
namespace {

namespace units = mapunits;
using BWAPI::TilePosition;

struct Box {
  int x, y, w, h;
  double cx() const { return x + w / 2.0; }
  double cy() const { return y + h / 2.0; }
};

Box boxOf(const NeutralUnit& u) {
  const TilePosition size = units::footprint(u.typeId);
  return {u.tile.x, u.tile.y, size.x, size.y};
}

// Free tiles between two boxes, counted the way the game keeps depots off resources.
int gap(const Box& a, const Box& b) {
  const int dx = std::max(a.x - (b.x + b.w), b.x - (a.x + a.w));
  const int dy = std::max(a.y - (b.y + b.h), b.y - (a.y + a.h));
  return std::max(dx, dy);
}

double distance(const Box& a, const Box& b) { return std::hypot(a.cx() - b.cx(), a.cy() - b.cy()); }

bool buildable(const MapData& map, const Box& b) {
  for (int y = b.y; y < b.y + b.h; ++y) {
    for (int x = b.x; x < b.x + b.w; ++x) {
      if (!map.isBuildable(x, y)) return false;
    }
  }
  return true;
}

// A depot may stand at `b`: buildable and at least 3 tiles clear of every resource.
bool depotSite(const MapData& map, const Box& b) {
  if (!buildable(map, b)) return false;
  for (const NeutralUnit& u : map.neutralUnits) {
    if (gap(b, boxOf(u)) < 3) return false;
  }
  return true;
}

// Resources grouped into bases: those within 8 free tiles of each other belong together (a
// geyser sits up to 7 tiles from its mineral line; bases lie much further apart).
std::vector<std::vector<NeutralUnit>> resourceGroups(const MapData& map) {
  const std::size_t n = map.neutralUnits.size();
  std::vector<int> group(n, -1);
  int groups = 0;
  for (std::size_t seed = 0; seed < n; ++seed) {
    if (group[seed] >= 0) continue;
    std::vector<std::size_t> todo{seed};
    group[seed] = groups;
    while (!todo.empty()) {
      const std::size_t i = todo.back();
      todo.pop_back();
      for (std::size_t j = 0; j < n; ++j) {
        if (group[j] < 0 && gap(boxOf(map.neutralUnits[i]), boxOf(map.neutralUnits[j])) <= 8) {
          group[j] = groups;
          todo.push_back(j);
        }
      }
    }
    ++groups;
  }
  std::vector<std::vector<NeutralUnit>> out(static_cast<std::size_t>(groups));
  for (std::size_t i = 0; i < n; ++i) out[static_cast<std::size_t>(group[i])].push_back(map.neutralUnits[i]);
  return out;
}

// Walk tiles reachable from `from`, optionally only over build tiles of one level.
std::vector<bool> reach(const MapData& map, TilePosition from, int onlyLevel = -1) {
  const int w = map.walkWidth(), h = map.walkHeight();
  std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
  std::vector<std::pair<int, int>> todo{{from.x * 4 + 1, from.y * 4 + 1}};
  seen[static_cast<std::size_t>(todo[0].second * w + todo[0].first)] = true;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    const std::pair<int, int> next[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& [nx, ny] : next) {
      if (!map.isWalkable(nx, ny) || seen[static_cast<std::size_t>(ny * w + nx)]) continue;
      if (onlyLevel >= 0 && map.heightAt(nx / 4, ny / 4) / 2 != onlyLevel) continue;
      seen[static_cast<std::size_t>(ny * w + nx)] = true;
      todo.push_back({nx, ny});
    }
  }
  return seen;
}

struct OwnMap {
  const char* file;
  int width, height, starts, bases;
};

void PrintTo(const OwnMap& m, std::ostream* out) { *out << m.file; }

class OwnMapTest : public testing::TestWithParam<OwnMap> {
 protected:
  MapData map = readBwmap(std::string(BRIVANE_OWN_MAPS) + "/" + GetParam().file);
};

TEST_P(OwnMapTest, HasItsSizeStartsAndBasesWithFullResources) {
  EXPECT_EQ(map.width, GetParam().width);
  EXPECT_EQ(map.height, GetParam().height);
  EXPECT_EQ(static_cast<int>(map.startLocations.size()), GetParam().starts);
  EXPECT_FALSE(map.title.empty());
  const auto groups = resourceGroups(map);
  EXPECT_EQ(static_cast<int>(groups.size()), GetParam().bases);
  for (const auto& group : groups) {
    int minerals = 0, geysers = 0;
    for (const NeutralUnit& u : group) {
      if (units::isMineralField(u.typeId) && u.amount == units::kMineralAmount) ++minerals;
      if (units::isGeyser(u.typeId) && u.amount == units::kGeyserAmount) ++geysers;
    }
    SCOPED_TRACE(testing::Message() << "base near (" << group[0].tile.x << ", " << group[0].tile.y << ")");
    EXPECT_EQ(minerals + geysers, static_cast<int>(group.size()));
    EXPECT_TRUE(minerals == 8 || minerals == 9) << minerals;
    EXPECT_EQ(geysers, 1);
    // Somewhere within reach of all its resources a depot fits, 3 tiles clear of them.
    bool site = false;
    for (int y = group[0].tile.y - 12; y <= group[0].tile.y + 12 && !site; ++y) {
      for (int x = group[0].tile.x - 12; x <= group[0].tile.x + 12 && !site; ++x) {
        const Box depot{x, y, 4, 3};
        bool near = true;
        for (const NeutralUnit& u : group) near = near && distance(depot, boxOf(u)) <= 9.0;
        site = near && depotSite(map, depot);
      }
    }
    EXPECT_TRUE(site);
  }
}

TEST_P(OwnMapTest, StartsSitOnHighGroundWithTheirMineralsAtWorkingDistance) {
  for (const TilePosition& s : map.startLocations) {
    SCOPED_TRACE(testing::Message() << "start (" << s.x << ", " << s.y << ")");
    const Box depot{s.x, s.y, 4, 3};
    EXPECT_TRUE(depotSite(map, depot));
    EXPECT_GE(map.heightAt(s.x, s.y), 2);
    int minerals = 0, geysers = 0;
    for (const NeutralUnit& u : map.neutralUnits) {
      const double d = distance(depot, boxOf(u));
      if (d > 10.0) continue;
      if (units::isMineralField(u.typeId)) {
        ++minerals;
        EXPECT_GE(d, 5.5);
        EXPECT_LE(d, 8.5);
      } else if (units::isGeyser(u.typeId)) {
        ++geysers;
      }
    }
    EXPECT_GE(minerals, 8);
    EXPECT_EQ(geysers, 1);
  }
}

TEST_P(OwnMapTest, TerrainIsConsistentAndEveryStartReachesTheOthersDownARamp) {
  const int ww = map.walkWidth();
  int doodads = 0;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (map.heightAt(x, y) % 2 == 1) ++doodads;
      if (!map.isBuildable(x, y)) continue;
      for (int i = 0; i < 16; ++i) ASSERT_TRUE(map.isWalkable(x * 4 + i % 4, y * 4 + i / 4)) << x << "," << y;
    }
  }
  EXPECT_GT(doodads, 10);
  // Walkable ground of two levels meets only on unbuildable tiles: ramps, never a buildable edge.
  for (int wy = 0; wy < map.walkHeight(); ++wy) {
    for (int wx = 0; wx + 1 < ww; ++wx) {
      for (const auto& [ax, ay, bx, by] : {std::array{wx, wy, wx + 1, wy}, std::array{wx, wy, wx, wy + 1}}) {
        if (!map.isWalkable(ax, ay) || !map.isWalkable(bx, by)) continue;
        if (map.heightAt(ax / 4, ay / 4) / 2 == map.heightAt(bx / 4, by / 4) / 2) continue;
        EXPECT_FALSE(map.isBuildable(ax / 4, ay / 4) && map.isBuildable(bx / 4, by / 4)) << ax << "," << ay;
      }
    }
  }
  const std::vector<bool> all = reach(map, map.startLocations[0]);
  for (const TilePosition& s : map.startLocations) {
    EXPECT_TRUE(all[static_cast<std::size_t>((s.y * 4 + 1) * ww + s.x * 4 + 1)]) << s.x << "," << s.y;
    // Its own level holds the main and nothing else: leaving it takes a ramp.
    const std::vector<bool> main = reach(map, s, map.heightAt(s.x, s.y) / 2);
    const auto size = std::count(main.begin(), main.end(), true);
    EXPECT_LT(size, static_cast<long>(main.size() / 10));
    for (const TilePosition& other : map.startLocations) {
      if (other == s) continue;
      EXPECT_FALSE(main[static_cast<std::size_t>((other.y * 4 + 1) * ww + other.x * 4 + 1)]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, OwnMapTest,
                         testing::Values(OwnMap{"duel.bwmap", 96, 128, 2, 8},
                                         OwnMap{"crossroads.bwmap", 128, 128, 4, 12}),
                         [](const testing::TestParamInfo<OwnMap>& param) {
                           const std::string file = param.param.file;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace host
