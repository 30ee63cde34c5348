#pragma once
// The `.bwmap` text format, version 1 (../shared/maps/README.md): reading it strictly, writing it.
//
// Lines end with "\n" only. The reader's choices where the format leaves room:
// - The last line may lack its "\n" (editors differ); a truncated file is still caught, because every
//   grid row must have its full length and every grid its full row count.
// - "\r\n" is rejected with its own message: a "\r" would otherwise slip into the title's raw bytes.
// - No blank lines, no spaces besides one between fields, nothing after the walkable grid.
// - Numbers are plain decimal digits (no sign); leading zeros are allowed.
// - `title` keeps every byte after "title " (a bare "title" is an empty title); any byte but "\n".
#include <iosfwd>
#include <string>
#include <string_view>

#include "host/map/MapData.h"
#include "host/map/MapError.h"

namespace host {

constexpr int kBwmapVersion = 1;
constexpr int kMaxMapTiles = 256;      // largest width or height in build tiles
constexpr int kMaxStartLocations = 8;  // the game's player count
// Longest line, without its "\n": room for a 4096-byte title, four times the longest walk row.
constexpr std::size_t kMaxLineBytes = 4096 + 6;

// Reads a map file; throws MapError naming the file, the line and the fault. Never returns a
// partly filled map.
MapData readBwmap(const std::string& path);

// Parses the text of a map file; `name` is only used in error messages.
MapData parseBwmap(std::string_view text, const std::string& name);

// Writes `map` in the format readBwmap reads back unchanged. The map must be well-formed (grid
// sizes matching width and height); throws std::invalid_argument otherwise.
void writeBwmap(const MapData& map, std::ostream& out);

}  // namespace host
