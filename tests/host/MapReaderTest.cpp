// The `.bwmap` reader and writer: the five tournament maps, a table of broken files, round trips.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "host/map/AsciiMap.h"
#include "host/map/Bwmap.h"

namespace host {
namespace {

// Reads the whole file as raw bytes. If the file cannot be opened, nothing is streamed and the
// result is empty, so the comparison that uses it fails.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string written(const MapData& map) {
  std::ostringstream out;
  writeBwmap(map, out);
  return out.str();
}

// Compares every field of the two maps. The ASSERT on the neutral-unit count stops the test before
// the loop could index past the shorter list.
void expectSameMap(const MapData& a, const MapData& b) {
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.startLocations, b.startLocations);
  ASSERT_EQ(a.neutralUnits.size(), b.neutralUnits.size());
  for (std::size_t i = 0; i < a.neutralUnits.size(); ++i) {
    EXPECT_EQ(a.neutralUnits[i].typeId, b.neutralUnits[i].typeId);
    EXPECT_EQ(a.neutralUnits[i].tile, b.neutralUnits[i].tile);
    EXPECT_EQ(a.neutralUnits[i].amount, b.neutralUnits[i].amount);
  }
  EXPECT_EQ(a.groundHeight, b.groundHeight);
  EXPECT_EQ(a.buildable, b.buildable);
  EXPECT_EQ(a.walkable, b.walkable);
}

// One expected map: its file under BRIVANE_SHARED_MAPS, its size, its number of starts, and its
// neutral units.
struct RealMap {
  const char* file;
  int width, height, starts, neutrals;
};

// The table of ../shared/maps/README.md. Writing each map back must give its file byte for byte,
// which checks the reader's grids and the writer's layout against data neither of them made.
TEST(BwmapReader, ReadsTheTournamentMapsAndWritesThemBackUnchanged) {
  const RealMap maps[] = {
      {"fighting-spirit.bwmap", 128, 128, 4, 122}, {"python.bwmap", 128, 128, 4, 123},
      {"destination.bwmap", 96, 128, 2, 144},      {"heartbreak-ridge.bwmap", 128, 96, 2, 144},
      {"benzene.bwmap", 128, 112, 2, 116},
  };
  for (const RealMap& m : maps) {
    SCOPED_TRACE(m.file);
    const std::string path = std::string(BRIVANE_SHARED_MAPS) + "/" + m.file;
    const MapData map = readBwmap(path);
    EXPECT_EQ(map.width, m.width);
    EXPECT_EQ(map.height, m.height);
    EXPECT_EQ(static_cast<int>(map.startLocations.size()), m.starts);
    EXPECT_EQ(static_cast<int>(map.neutralUnits.size()), m.neutrals);
    EXPECT_FALSE(map.title.empty());
    // The written text must equal the file byte for byte, not just parse to the same data.
    EXPECT_EQ(written(map), fileText(path));
  }
}

// A 4 x 3 map; the line numbers of the cases below refer to it.
const std::string kTiny =
    "bwmap 1\n"                                                                  // 1
    "title Tiny\n"                                                               // 2
    "size 4 3\n"                                                                 // 3
    "start 0 0\n"                                                                // 4
    "unit 176 2 2 1500\n"                                                        // 5
    "unit 188 0 1 5000\n"                                                        // 6
    "height\n"                                                                   // 7
    "0012\n0000\n2222\n"                                                         // 8-10
    "buildable\n"                                                                // 11
    "1100\n1111\n0011\n"                                                         // 12-14
    "walkable\n"                                                                 // 15
    "1111111111111111\n1111111111111111\n1111111111111111\n1111111111111111\n"   // 16-19
    "1111111100001111\n1111111100001111\n1111111100001111\n1111111100001111\n"   // 20-23
    "0000111111111111\n0000111111111111\n0000111111111111\n0000111111111111\n";  // 24-27

// Replaces only the first occurrence. If the text is absent, it records a non-fatal failure and
// returns the map unchanged, so the case still runs and shows up in the report.
std::string edited(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no '" << from << "' in the tiny map";
    return text;
  }
  return text.replace(at, from.size(), to);
}

TEST(BwmapReader, ReadsTheTinyMap) {
  // "tiny" is the name that error messages would carry. A worked reading: height row 0 "0012"
  // gives heightAt(3, 0) = 2; buildable row 0 "1100" makes x = 2 unbuildable; walk row 4
  // "1111111100001111" has '0' at x = 8 and '1' at x = 12.
  const MapData map = parseBwmap(kTiny, "tiny");
  EXPECT_EQ(map.title, "Tiny");
  ASSERT_EQ(map.neutralUnits.size(), 2u);
  EXPECT_EQ(map.neutralUnits[1].typeId, 188);
  EXPECT_EQ(map.neutralUnits[1].tile, BWAPI::TilePosition(0, 1));
  EXPECT_EQ(map.neutralUnits[1].amount, 5000);
  EXPECT_EQ(map.heightAt(3, 0), 2);
  EXPECT_FALSE(map.isBuildable(2, 0));
  EXPECT_FALSE(map.isWalkable(8, 4));
  EXPECT_TRUE(map.isWalkable(12, 4));
}

TEST(BwmapReader, AcceptsTheVariationsItDocuments) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each variation must parse without throwing: a missing final newline, zero-padded numbers, a
  // title keyword with no text, and a file with no start or unit lines.
  const Case cases[] = {
      {"no final newline", kTiny.substr(0, kTiny.size() - 1)},
      {"leading zeros", edited(kTiny, "size 4 3", "size 004 03")},
      {"bare title", edited(kTiny, "title Tiny", "title")},
      {"no starts or units", edited(kTiny, "start 0 0\nunit 176 2 2 1500\nunit 188 0 1 5000\n", "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NO_THROW(parseBwmap(c.text, "tiny"));
  }
  // A bare title reads as an empty title. A title with Latin-1 and control bytes comes back
  // unchanged.
  EXPECT_EQ(parseBwmap(edited(kTiny, "title Tiny", "title"), "t").title, "");
  const std::string latin1 = "Z\xe9ro \x05\x07 carte";
  EXPECT_EQ(parseBwmap(edited(kTiny, "Tiny", latin1), "t").title, latin1);
}

// One broken file: its text, the line the error must name, and a piece of the message.
struct Broken {
  const char* name;
  std::string text;
  int line;
  const char* reason;  // a piece of the message
};

TEST(BwmapReader, RejectsBrokenFilesNamingLineAndReason) {
  const std::string walkRow = "1111111111111111\n";
  std::string eightMoreStarts;
  for (int i = 0; i < 8; ++i) eightMoreStarts += "start 0 0\n";
  const Broken cases[] = {
      {"empty file", "", 1, "unexpected end of file"},
      {"other magic", edited(kTiny, "bwmap 1", "BWMAP 1"), 1, "not a .bwmap file"},
      {"other version", edited(kTiny, "bwmap 1", "bwmap 2"), 1, "unsupported version 2"},
      {"missing title", edited(kTiny, "title Tiny\n", ""), 2, "'size' is out of order"},
      {"unknown header", edited(kTiny, "size 4 3", "sise 4 3"), 3, "unknown keyword 'sise'"},
      {"size lacks a number", edited(kTiny, "size 4 3", "size 4"), 3, "needs 2 numbers"},
      {"zero width", edited(kTiny, "size 4 3", "size 0 3"), 3, "out of range 1..256"},
      {"width above 256", edited(kTiny, "size 4 3", "size 257 3"), 3, "out of range 1..256"},
      {"overflowing number", edited(kTiny, "size 4 3", "size 99999999999999999999999 3"), 3, "out of range"},
      {"letter in a number", edited(kTiny, "size 4 3", "size 4 3x"), 3, "is not a number"},
      {"double space", edited(kTiny, "size 4 3", "size 4  3"), 3, "missing"},
      {"trailing space", edited(kTiny, "size 4 3", "size 4 3 "), 3, "unexpected text"},
      {"carriage return", edited(kTiny, "size 4 3\n", "size 4 3\r\n"), 3, "\\r\\n"},
      {"negative start", edited(kTiny, "start 0 0", "start -1 0"), 4, "out of range"},
      {"start depot off the map", edited(kTiny, "start 0 0", "start 1 0"), 4, "off the 4 x 3 map"},
      {"ninth start", edited(kTiny, "start 0 0\n", eightMoreStarts + "start 0 0\n"), 12, "more than 8 start"},
      {"start after units", edited(edited(kTiny, "start 0 0\n", ""), "height\n", "start 0 0\nheight\n"), 6,
       "'start' is out of order"},
      {"mineral off the map", edited(kTiny, "unit 176 2 2", "unit 176 3 2"), 5, "off the 4 x 3 map"},
      {"geyser off the map", edited(kTiny, "unit 188 0 1", "unit 188 1 2"), 6, "off the 4 x 3 map"},
      {"unit type beyond the game's", edited(kTiny, "unit 176 2 2", "unit 229 2 2"), 5, "out of range 0..227"},
      {"unit lacks its amount", edited(kTiny, "unit 176 2 2 1500", "unit 176 2 2"), 5, "needs 4 numbers"},
      {"blank line", edited(kTiny, "size 4 3\n", "size 4 3\n\n"), 4, "unknown keyword ''"},
      {"over-long title", edited(kTiny, "Tiny", std::string(5000, 'x')), 2, "bytes long"},
      {"height with an argument", edited(kTiny, "height\n", "height 3\n"), 7, "takes nothing after it"},
      {"grid out of order", edited(kTiny, "height\n", "buildable\n"), 7, "'buildable' is out of order"},
      {"height digit above 5", edited(kTiny, "0012\n", "0062\n"), 8, "column 3: '6' is not a height 0-5"},
      {"short height row", edited(kTiny, "0012\n", "001\n"), 8, "height row 1 has 3 characters; it needs 4"},
      {"missing height row", edited(kTiny, "0000\n2222\n", "0000\n"), 10, "the height grid ends after 2 rows"},
      {"buildable not a flag", edited(kTiny, "1100\n", "1120\n"), 12, "'2' is not 0 or 1"},
      {"walkable row too long", edited(kTiny, "walkable\n" + walkRow, "walkable\n1" + walkRow), 16, "17 characters"},
      {"truncated inside a row", kTiny.substr(0, kTiny.find("1111111100001111") + 5), 20, "has 5 characters"},
      {"truncated between rows", kTiny.substr(0, kTiny.find("1111111100001111")), 20, "has 4 of 12 rows"},
      {"trailing garbage", kTiny + "extra\n", 28, "unexpected text after the walkable grid"},
      {"trailing blank line", kTiny + "\n", 28, "unexpected text after the walkable grid"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.name);
    // A parse that returns adds a failure. Any exception other than MapError escapes the try and
    // fails the test through gtest.
    try {
      parseBwmap(c.text, "tiny.bwmap");
      ADD_FAILURE() << "accepted";
    } catch (const MapError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("tiny.bwmap:" + std::to_string(c.line) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

// Cut anywhere short of the last row, or with random bytes changed, the file must be refused with a
// MapError or read as a complete map: never a crash, a hang or another exception.
TEST(BwmapReader, SurvivesTruncationAndCorruption) {
  // Tries every prefix that drops at least the last two bytes. The prefix that drops only the
  // final newline is left out, because that variation is accepted.
  for (std::size_t n = 0; n + 1 < kTiny.size(); ++n) {
    EXPECT_THROW(parseBwmap(kTiny.substr(0, n), "cut"), MapError) << n;
  }
  // A fixed seed of 7 makes the corruption the same on every run. Each of the 3000 rounds sets 1
  // to 4 random bytes to random values.
  std::mt19937 random(7);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = kTiny;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) text[random() % text.size()] = static_cast<char>(random() % 256);
    try {
      const MapData map = parseBwmap(text, "fuzz");
      // A corrupted text that is still accepted must have a walkable grid of exactly walkWidth *
      // walkHeight entries.
      EXPECT_EQ(map.walkable.size(), static_cast<std::size_t>(map.walkWidth() * map.walkHeight()));
    } catch (const MapError&) {
      ++refused;
    }
  }
  // More than 2000 of the 3000 corrupted texts must be refused.
  EXPECT_GT(refused, 2000);
}

// The message for a missing file must contain its path. A directory and the endless /dev/zero must
// also be refused with MapError.
TEST(BwmapReader, ReportsFilesItCannotRead) {
  const std::string missing = "/nonexistent/nowhere.bwmap";
  try {
    readBwmap(missing);
    ADD_FAILURE() << "read a missing file";
  } catch (const MapError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
  }
  EXPECT_THROW(readBwmap(BRIVANE_SHARED_MAPS), MapError);
  EXPECT_THROW(readBwmap("/dev/zero"), MapError);
}

TEST(BwmapWriter, RoundTripsADrawnMapAndRefusesMalformedOnes) {
  MapData map = asciiMap({
      "#^^S^^^^",
      "mm^^^^^^",
      "gggg^^--",
      "gggg//,.",
  });
  // The title holds a Latin-1 byte and a control byte, which must survive writing and reading
  // back.
  map.title = "R\xf6und \x01 trip";
  expectSameMap(parseBwmap(written(map), "round"), map);

  // The writer must refuse a walkable grid one entry short and a title containing a newline,
  // throwing std::invalid_argument.
  MapData shortGrid = map;
  shortGrid.walkable.pop_back();
  EXPECT_THROW(written(shortGrid), std::invalid_argument);
  MapData brokenTitle = map;
  brokenTitle.title = "two\nlines";
  EXPECT_THROW(written(brokenTitle), std::invalid_argument);
}

}  // namespace
}  // namespace host
