// Writes the `.bwmap` text that readBwmap reads back into the same MapData.
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

#include "host/map/Bwmap.h"

namespace host {
namespace {

// Refuses maps whose text the reader would reject or read differently, so a bad map fails where it
// was made rather than where it is next loaded.
void checkWritable(const MapData& map) {
  auto invalid = [](const std::string& why) { throw std::invalid_argument("writeBwmap: " + why); };
  // Both sides must lie between 1 and kMaxMapTiles build tiles.
  if (map.width < 1 || map.height < 1 || map.width > kMaxMapTiles || map.height > kMaxMapTiles) {
    invalid("size " + std::to_string(map.width) + " x " + std::to_string(map.height) + " is out of range");
  }
  // The walk grid has 4 x 4 cells per build tile, hence 16 per tile. For example, a 2 x 3 map
  // needs 6 heights, 6 buildable flags and 96 walkable flags.
  const auto tiles = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
  if (map.groundHeight.size() != tiles || map.buildable.size() != tiles || map.walkable.size() != tiles * 16) {
    invalid("grid sizes do not match the map size");
  }
  if (map.title.find('\n') != std::string::npos) invalid("the title holds a line break");
  if (!map.title.empty() && map.title.back() == '\r') invalid("the title ends in a carriage return");
  // The 6 bytes are "title " itself, so the whole title line must fit in kMaxLineBytes.
  if (map.title.size() + 6 > kMaxLineBytes) invalid("the title is too long");
  for (unsigned char h : map.groundHeight) {
    // Heights are written as one digit each, so only 0 to 5 survive a round trip.
    if (h > 5) invalid("a ground height above 5");
  }
}

// Writes the keyword on its own line, then one line of cols digits per row. It relies on
// grid.size() being a multiple of cols, which checkWritable guarantees for each grid it is given.
void writeGrid(std::ostream& out, const char* keyword, const std::vector<unsigned char>& grid, int cols) {
  out << keyword << '\n';
  std::string row(static_cast<std::size_t>(cols), '0');
  for (std::size_t i = 0; i < grid.size(); i += row.size()) {
    // Clamping to 5 keeps every cell a single digit. Heights were already checked and flags are
    // 0/1, so no checked value is changed.
    for (std::size_t c = 0; c < row.size(); ++c) row[c] = static_cast<char>('0' + std::min<int>(grid[i + c], 5));
    out << row << '\n';
  }
}

// Any nonzero byte becomes 1, so a stored 7 is written as "1" rather than being clamped to "5" by
// writeGrid.
std::vector<unsigned char> asFlags(const std::vector<unsigned char>& grid) {
  std::vector<unsigned char> flags(grid.size());
  for (std::size_t i = 0; i < grid.size(); ++i) flags[i] = grid[i] != 0 ? 1 : 0;
  return flags;
}

}  // namespace

void writeBwmap(const MapData& map, std::ostream& out) {
  // The check runs before any output, so a rejected map leaves the stream untouched.
  checkWritable(map);
  out << "bwmap " << kBwmapVersion << '\n';
  out << "title " << map.title << '\n';
  out << "size " << map.width << ' ' << map.height << '\n';
  for (const BWAPI::TilePosition& s : map.startLocations) out << "start " << s.x << ' ' << s.y << '\n';
  for (const NeutralUnit& u : map.neutralUnits) {
    out << "unit " << u.typeId << ' ' << u.tile.x << ' ' << u.tile.y << ' ' << u.amount << '\n';
  }
  writeGrid(out, "height", map.groundHeight, map.width);
  writeGrid(out, "buildable", asFlags(map.buildable), map.width);
  // Walkable rows are walkWidth() = 4 * width digits long. A width of 2 gives rows of 8 digits and
  // 4 * height lines.
  writeGrid(out, "walkable", asFlags(map.walkable), map.walkWidth());
}

}  // namespace host
