// Turns a drawing into a MapData; see the legend in AsciiMap.h.
#include "host/map/AsciiMap.h"

#include <optional>

#include "host/map/Bwmap.h"
#include "host/map/MapUnits.h"

namespace host {
namespace {

// Stands in place of a file name in every MapError a drawing raises.
constexpr const char* kSource = "ascii map";

struct Ground {
  unsigned char height;
  bool walkable;
  bool buildable;
};

// ',' and '/' map to the same Ground, so a ramp is stored simply as walkable, unbuildable low
// ground.
std::optional<Ground> groundOf(char c) {
  switch (c) {
    case '.':
      return Ground{0, true, true};
    case ',':
      return Ground{0, true, false};
    case '/':
      return Ground{0, true, false};
    case '^':
      return Ground{2, true, true};
    case '-':
      return Ground{2, true, false};
    case '#':
      return Ground{0, false, false};
    default:
      return std::nullopt;
  }
}

// '#' has a Ground but is not plain, and markers have none, so a marker's height comes only from
// the walkable ground characters.
bool isPlainGround(char c) { return c != '#' && groundOf(c).has_value(); }
bool isMarker(char c) { return c == 'S' || c == 'm' || c == 'g'; }

// The height a start or resource letter stands at: that of the nearest plain ground in its row.
unsigned char markerHeight(const std::string& row, int x) {
  const int width = static_cast<int>(row.size());
  auto groundAt = [&](int at) -> std::optional<Ground> {
    if (at < 0 || at >= width || !isPlainGround(row[static_cast<std::size_t>(at)])) return std::nullopt;
    return groundOf(row[static_cast<std::size_t>(at)]);
  };
  // The search widens one step at a time and tries the left side first, so a tie goes left: in
  // "^S." the S gets height 2. A row with no plain ground gives height 0.
  for (int d = 1; d < width; ++d) {
    if (const auto left = groundAt(x - d)) return left->height;
    if (const auto right = groundAt(x + d)) return right->height;
  }
  return 0;
}

class Drawing {
 public:
  explicit Drawing(const std::vector<std::string>& rows) : rows_(rows) {}

  MapData build() {
    checkShape();
    map_.title = "ascii";
    map_.width = static_cast<int>(rows_[0].size());
    map_.height = static_cast<int>(rows_.size());
    const auto tiles = static_cast<std::size_t>(map_.width) * static_cast<std::size_t>(map_.height);
    map_.groundHeight.assign(tiles, 0);
    map_.buildable.assign(tiles, 0);
    // walkable holds 4 x 4 walk cells per build tile, hence tiles * 16; setGround fills all 16
    // cells of each tile.
    map_.walkable.assign(tiles * 16, 0);
    claimed_.assign(tiles, false);
    // Reading order matters: placeResource relies on meeting a resource's top-left tile before any
    // other tile of it.
    for (int y = 0; y < map_.height; ++y) {
      for (int x = 0; x < map_.width; ++x) readTile(x, y);
    }
    return std::move(map_);
  }

 private:
  [[noreturn]] void fail(int x, int y, const std::string& reason) const {
    throw MapError(kSource, y + 1, "column " + std::to_string(x + 1) + ": " + reason);
  }

  void checkShape() const {
    if (rows_.empty() || rows_[0].empty()) throw MapError(kSource, 0, "the drawing is empty");
    // kMaxMapTiles (256) caps each side, the same limit the .bwmap reader puts on width and
    // height.
    if (rows_.size() > kMaxMapTiles || rows_[0].size() > kMaxMapTiles) {
      throw MapError(kSource, 0, "the drawing is larger than 256 x 256 tiles");
    }
    for (std::size_t y = 0; y < rows_.size(); ++y) {
      if (rows_[y].size() != rows_[0].size()) {
        throw MapError(kSource, static_cast<int>(y) + 1,
                       "row is " + std::to_string(rows_[y].size()) + " tiles wide; the first row is " +
                           std::to_string(rows_[0].size()));
      }
    }
  }

  char at(int x, int y) const { return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
  // Row-major build-tile index: on a 23-wide map, (2, 1) is 25.
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * map_.width + x); }

  void readTile(int x, int y) {
    const char c = at(x, y);
    if (isMarker(c)) {
      // A marker tile is always walkable and buildable, whatever surrounds it; only its height is
      // borrowed from the row.
      setGround(x, y, Ground{markerHeight(rows_[static_cast<std::size_t>(y)], x), true, true});
      if (c == 'S') placeStart(x, y);
      // Tiles already claimed by an earlier resource's footprint are skipped, so "mm" makes one
      // mineral field, not two.
      if ((c == 'm' || c == 'g') && !claimed_[index(x, y)]) placeResource(c, x, y);
      return;
    }
    const std::optional<Ground> ground = groundOf(c);
    if (!ground) fail(x, y, "unknown character '" + std::string(1, c) + "' (legend: . , / ^ - # S m g)");
    setGround(x, y, *ground);
  }

  void setGround(int x, int y, Ground g) {
    map_.groundHeight[index(x, y)] = g.height;
    map_.buildable[index(x, y)] = g.buildable ? 1 : 0;
    for (int wy = 0; wy < 4; ++wy) {
      for (int wx = 0; wx < 4; ++wx) {
        // Walk cell (x*4+wx, y*4+wy), stored row-major with rows walkWidth() cells long.
        map_.walkable[static_cast<std::size_t>((y * 4 + wy) * map_.walkWidth() + x * 4 + wx)] = g.walkable ? 1 : 0;
      }
    }
  }

  void placeStart(int x, int y) {
    const BWAPI::TilePosition size = mapunits::depotSize();
    // x and y already lie inside the drawing, so only the right and bottom edges can be overrun by
    // the depot's footprint.
    if (x + size.x > map_.width || y + size.y > map_.height) fail(x, y, "the 4 x 3 start depot reaches past the edge");
    map_.startLocations.push_back({x, y});
  }

  // Scanning in reading order, the first unclaimed letter of a resource is its top-left tile; the
  // rest of its footprint must be drawn with the same letter.
  void placeResource(char c, int x, int y) {
    const bool mineral = c == 'm';
    const BWAPI::TilePosition size = mineral ? mapunits::mineralSize() : mapunits::geyserSize();
    for (int dy = 0; dy < size.y; ++dy) {
      for (int dx = 0; dx < size.x; ++dx) {
        const int tx = x + dx, ty = y + dy;
        // Each footprint tile must carry the same letter and be unclaimed: "mmm" makes one field
        // from the first two letters, then fails on the third, which has no partner.
        if (tx >= map_.width || ty >= map_.height || at(tx, ty) != c || claimed_[index(tx, ty)]) {
          fail(x, y,
               mineral ? "a mineral field is drawn as \"mm\" (2 x 1 tiles)"
                       : "a geyser is drawn as a 4 x 2 block of 'g'");
        }
        claimed_[index(tx, ty)] = true;
      }
    }
    if (mineral) {
      // Resources always get the fixed kMineralAmount or kGeyserAmount; a drawing cannot set an
      // amount.
      map_.neutralUnits.push_back({mapunits::kMineralField, {x, y}, mapunits::kMineralAmount});
    } else {
      map_.neutralUnits.push_back({mapunits::kVespeneGeyser, {x, y}, mapunits::kGeyserAmount});
    }
  }

  // A reference: the rows given to asciiMap must outlive the Drawing, which exists only inside
  // that call.
  const std::vector<std::string>& rows_;
  MapData map_;
  std::vector<bool> claimed_;  // tiles already covered by a resource's footprint
};

}  // namespace

MapData asciiMap(const std::vector<std::string>& rows) { return Drawing(rows).build(); }

}  // namespace host
