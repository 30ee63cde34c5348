// The strict `.bwmap` reader. Every fault becomes a MapError with the line it sits on; the parser
// walks the text once, line by line, so no input can make it loop or read out of bounds.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "host/map/Bwmap.h"
#include "host/map/MapUnits.h"

namespace host {
namespace {

// A piece of untrusted input, quoted for a message: non-printable bytes as \xNN, long text cut.
std::string quote(std::string_view text) {
  // At most 24 bytes are shown. Printable ASCII is kept, and every other byte becomes \xNN, so a
  // message carries no control bytes: a tab shows as \x09.
  constexpr std::size_t kMaxShown = 24;
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (text.size() > kMaxShown) out += "...";
  return out + "'";
}

std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Hands out the lines of the text one at a time and knows the number of the current one.
class Lines {
 public:
  // name_ is a reference, so the name passed to parseBwmap must outlive this object, which lives
  // only within that call.
  Lines(std::string_view text, const std::string& name) : text_(text), name_(name) {}

  // The next line without its "\n", or nothing at the end of the text.
  std::optional<std::string_view> next() {
    if (pos_ >= text_.size()) {
      atEnd_ = true;
      return std::nullopt;
    }
    // A text ending in "\n" yields no empty last line: pos_ steps past the final "\n" to the end,
    // and the next call reports the end.
    ++number_;
    const std::size_t end = text_.find('\n', pos_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string_view line = text_.substr(pos_, stop - pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    // Checked before the line is handed out, so no reader step ever sees more than kMaxLineBytes
    // (4102) bytes.
    if (line.size() > kMaxLineBytes) {
      fail("line is " + std::to_string(line.size()) + " bytes long; the longest allowed is " +
           std::to_string(kMaxLineBytes));
    }
    // Only a "\r" just before the "\n", or at the very end of the text, is caught here.
    if (!line.empty() && line.back() == '\r') fail("line ends in \"\\r\\n\"; lines must end in \"\\n\" only");
    return line;
  }

  // The next line, which must exist: `expected` says what should have come.
  std::string_view need(const std::string& expected) {
    std::optional<std::string_view> line = next();
    if (!line) fail("unexpected end of file; expected " + expected);
    return *line;
  }

  // Past the end, the fault belongs to the line that would have come next.
  [[noreturn]] void fail(const std::string& reason) const {
    // number_ counts the lines handed out, so a fault is blamed on the current line, or on number_
    // + 1 once the end has been hit.
    throw MapError(name_, atEnd_ ? number_ + 1 : number_, reason);
  }

 private:
  std::string_view text_;
  const std::string& name_;
  std::size_t pos_ = 0;
  int number_ = 0;
  bool atEnd_ = false;
};

// Lets a known keyword in the wrong place get an "out of order" message instead of "unknown
// keyword".
constexpr std::string_view kKeywords[] = {"bwmap", "title", "size", "start", "unit", "height", "buildable", "walkable"};

bool isKeyword(std::string_view word) {
  for (std::string_view k : kKeywords) {
    if (k == word) return true;
  }
  return false;
}

// Everything up to the first space, or the whole line if there is none; an empty line gives an
// empty word.
std::string_view firstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

class Parser {
 public:
  Parser(std::string_view text, const std::string& name) : lines_(text, name) {}

  // The sections must come in exactly this order; map_ is moved out only after the last check, so
  // a throw never returns a partial map.
  MapData run() {
    readMagic();
    readTitle();
    readSize();
    readStartsAndUnits();
    map_.groundHeight = readGrid("height", map_.width, map_.height, '5', "a height 0-5");
    map_.buildable = readGrid("buildable", map_.width, map_.height, '1', "0 or 1");
    map_.walkable = readGrid("walkable", map_.walkWidth(), map_.walkHeight(), '1', "0 or 1");
    // Any line after the last walkable row is refused, even an empty one; a final "\n" does not
    // make a line, so it passes.
    if (lines_.next()) lines_.fail("unexpected text after the walkable grid");
    return std::move(map_);
  }

 private:
  void readMagic() {
    const std::string_view line = lines_.need("'bwmap 1'");
    if (firstWord(line) != "bwmap") lines_.fail("not a .bwmap file: the first line must be 'bwmap 1'");
    // The range only keeps the number small; any version other than 1 is then refused with its own
    // message.
    const int version = numbers(line, {"version"}, {{0, 1 << 30}})[0];
    if (version != kBwmapVersion) {
      lines_.fail("unsupported version " + std::to_string(version) + "; this reader knows version 1");
    }
  }

  void readTitle() {
    const std::string_view line = lines_.need("the 'title' line");
    expectKeyword(line, "title");
    // A bare "title" and "title " both give an empty title; otherwise every byte after the space
    // is kept, spaces included.
    if (line.size() > 5) map_.title = std::string(line.substr(6));
  }

  void readSize() {
    const std::string_view line = lines_.need("the 'size' line");
    expectKeyword(line, "size");
    // Each side is 1 to 256 tiles, so every grid size below comes from capped numbers.
    const auto v = numbers(line, {"width", "height"}, {{1, kMaxMapTiles}, {1, kMaxMapTiles}});
    map_.width = v[0];
    map_.height = v[1];
  }

  void readStartsAndUnits() {
    for (;;) {
      const std::string_view line = lines_.need("start, unit or height lines");
      const std::string_view word = firstWord(line);
      if (word == "start") {
        // Once any unit line has been read, a later start line is refused.
        if (!map_.neutralUnits.empty()) lines_.fail("'start' is out of order: start lines come before unit lines");
        readStart(line);
      } else if (word == "unit") {
        readUnit(line);
      } else if (word == "height") {
        // The 'height' line is read while looking for more unit lines, so it is held in pending_
        // for readGrid to use instead of reading a new line.
        pending_ = line;
        return;
      } else if (isKeyword(word)) {
        lines_.fail(quote(word) + " is out of order: after 'size' come start lines, unit lines, then 'height'");
      } else {
        lines_.fail("unknown keyword " + quote(word) + "; expected start, unit or height");
      }
    }
  }

  void readStart(std::string_view line) {
    // Checked before the numbers are read, so a ninth start line fails even when its coordinates
    // are also bad.
    if (map_.startLocations.size() >= kMaxStartLocations) {
      lines_.fail("more than " + std::to_string(kMaxStartLocations) + " start locations");
    }
    // The ranges keep the corner on the map, and checkOnMap makes the whole depot fit: on a
    // 64-wide map a 4-wide depot may start at x 60, but not at 61.
    const auto v = numbers(line, {"x", "y"}, {{0, map_.width - 1}, {0, map_.height - 1}});
    const BWAPI::TilePosition tile{v[0], v[1]};
    checkOnMap(tile, mapunits::depotSize(), "start depot");
    map_.startLocations.push_back(tile);
  }

  void readUnit(std::string_view line) {
    constexpr int kMaxAmount = 1 << 30;
    const auto v = numbers(line, {"type", "x", "y", "amount"},
                           {{0, mapunits::kMaxUnitTypeId}, {0, map_.width - 1}, {0, map_.height - 1}, {0, kMaxAmount}});
    NeutralUnit unit{v[0], {v[1], v[2]}, v[3]};
    // mapunits::footprint gives the type's size in tiles, and the whole footprint must lie on the
    // map.
    checkOnMap(unit.tile, mapunits::footprint(unit.typeId), "unit " + std::to_string(unit.typeId));
    map_.neutralUnits.push_back(unit);
  }

  void checkOnMap(BWAPI::TilePosition tile, BWAPI::TilePosition size, const std::string& what) {
    // Only the right and bottom edges need this test; the number ranges already keep the tile at 0
    // or more.
    if (tile.x + size.x > map_.width || tile.y + size.y > map_.height) {
      lines_.fail(what + " at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + "), " +
                  sizeText(size.x, size.y) + " tiles, lies off the " + sizeText(map_.width, map_.height) + " map");
    }
  }

  std::vector<unsigned char> readGrid(std::string_view keyword, int cols, int rows, char maxDigit,
                                      const std::string& allowed) {
    std::string_view line;
    if (pending_) {
      line = *pending_;
      pending_.reset();
    } else {
      line = lines_.need("the '" + std::string(keyword) + "' grid");
    }
    // The keyword must stand alone; "height 3" gets its own message before expectKeyword deals
    // with other words.
    if (line != keyword) {
      if (firstWord(line) == keyword) lines_.fail("'" + std::string(keyword) + "' takes nothing after it");
      expectKeyword(line, keyword);
    }
    const std::string name(keyword);
    std::vector<unsigned char> grid;
    grid.reserve(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      const std::string where = name + " row " + std::to_string(r + 1);
      const std::optional<std::string_view> row = lines_.next();
      if (!row) {
        lines_.fail("unexpected end of file: the " + name + " grid has " + std::to_string(r) + " of " +
                    std::to_string(rows) + " rows");
      }
      if (row->size() != static_cast<std::size_t>(cols)) {
        // A wrong-length row that begins with a keyword is taken as the next section arriving
        // early, so the message counts the rows the grid got instead of blaming that row's length.
        if (isKeyword(firstWord(*row))) {
          lines_.fail("the " + name + " grid ends after " + std::to_string(r) + " rows; it needs " +
                      std::to_string(rows));
        }
        lines_.fail(where + " has " + std::to_string(row->size()) + " characters; it needs " + std::to_string(cols));
      }
      for (int c = 0; c < cols; ++c) {
        const char ch = (*row)[static_cast<std::size_t>(c)];
        // maxDigit is '5' for heights and '1' for the two flag grids; each character is stored as
        // its digit value.
        if (ch < '0' || ch > maxDigit) {
          lines_.fail(where + ", column " + std::to_string(c + 1) + ": " + quote(std::string_view(&ch, 1)) +
                      " is not " + allowed);
        }
        grid.push_back(static_cast<unsigned char>(ch - '0'));
      }
    }
    return grid;
  }

  void expectKeyword(std::string_view line, std::string_view keyword) {
    const std::string_view word = firstWord(line);
    if (word == keyword) return;
    // A known keyword in the wrong place and an unknown word get different messages.
    if (isKeyword(word)) lines_.fail(quote(word) + " is out of order; expected '" + std::string(keyword) + "'");
    lines_.fail("unknown keyword " + quote(word) + "; expected '" + std::string(keyword) + "'");
  }

  struct Range {
    int min, max;
  };

  // The numbers after the line's keyword: exactly one per name, each one space after the last,
  // plain digits within its range.
  std::vector<int> numbers(std::string_view line, std::initializer_list<const char*> names,
                           std::initializer_list<Range> ranges) {
    const std::string keyword(firstWord(line));
    std::string_view rest = line.substr(keyword.size());
    std::vector<int> values;
    const Range* range = ranges.begin();
    for (const char* name : names) {
      // Running out of text names what was found: "size 64" gives "'size' needs 2 numbers (width
      // height), found 1".
      if (rest.empty()) {
        std::string list;
        for (const char* n : names) list += list.empty() ? n : std::string(" ") + n;
        const char* plural = names.size() == 1 ? " number (" : " numbers (";
        lines_.fail("'" + keyword + "' needs " + std::to_string(names.size()) + plural + list + "), found " +
                    std::to_string(values.size()));
      }
      rest.remove_prefix(1);  // the space that firstWord or the last number stopped at
      // Two spaces in a row give an empty token, which number() refuses.
      const std::string_view token = rest.substr(0, rest.find(' '));
      rest.remove_prefix(token.size());
      values.push_back(number(token, keyword + " " + name, *range++));
    }
    // Fields past the last expected number are refused: "size 64 64 1" fails on the trailing " 1".
    if (!rest.empty()) lines_.fail("unexpected text after '" + keyword + "': " + quote(rest));
    return values;
  }

  int number(std::string_view token, const std::string& what, Range range) {
    if (token.empty()) lines_.fail(what + " is missing (two spaces in a row, or a space at the end?)");
    // The '-' is skipped while the digits are read, so "-5" gets an out-of-range message rather
    // than "not a number"; a lone "-" is read as a digit and refused.
    const bool negative = token[0] == '-' && token.size() > 1;
    long long value = 0;
    bool tooLarge = false;
    for (std::size_t i = negative ? 1 : 0; i < token.size(); ++i) {
      if (token[i] < '0' || token[i] > '9') lines_.fail(what + ": " + quote(token) + " is not a number");
      value = value * 10 + (token[i] - '0');
      // Clamping at max + 1 stops overflow on long runs of digits but still marks the value as too
      // large: with max 256, any number of 9s stays at 257.
      if (value > range.max) {
        tooLarge = true;
        value = range.max + 1LL;  // keeps the value small however many digits follow
      }
    }
    // A sign is never accepted, even where 0 is allowed: "-0" is refused too.
    if (negative || tooLarge || value < range.min) {
      lines_.fail(what + " " + quote(token) + " is out of range " + std::to_string(range.min) + ".." +
                  std::to_string(range.max));
    }
    return static_cast<int>(value);
  }

  Lines lines_;
  MapData map_;
  std::optional<std::string_view> pending_;  // the 'height' line, read while looking for the last unit
};

}  // namespace

// The Parser and the views into `text` that it holds live only for this call.
MapData parseBwmap(std::string_view text, const std::string& name) { return Parser(text, name).run(); }

MapData readBwmap(const std::string& path) {
  // Devices and pipes could feed the reader forever; a real map is a few hundred kilobytes.
  constexpr std::size_t kMaxFileBytes = 64u << 20;
  std::error_code error;
  // The error_code overloads do not throw; if a path cannot be checked, control goes on to the
  // open below, which reports errno's reason.
  if (std::filesystem::is_directory(path, error)) throw MapError(path, 0, "is a directory, not a map file");
  // FIFOs and devices are refused before opening; a path that does not exist also goes on to the
  // open, which then fails.
  if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
    throw MapError(path, 0, "is not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw MapError(path, 0, std::string("cannot open: ") + std::strerror(errno));
  std::string text;
  char buffer[1 << 16];
  // read() fails on the last partial block, but gcount() still holds those bytes, so they are
  // appended; the next read returns 0 bytes and the loop ends.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after each 64 KiB block, so reading stops at most one block past the limit.
    if (text.size() > kMaxFileBytes) throw MapError(path, 0, "is larger than 64 MiB; no map is that big");
  }
  // bad() tells a real read error from the normal end of file that ends the loop.
  if (in.bad()) throw MapError(path, 0, "read error");
  return parseBwmap(text, path);
}

}  // namespace host
