// brivane-mapgen: writes one of the project's maps in the .bwmap format.
//   brivane-mapgen --layout duel --seed 1 --out maps/duel.bwmap
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "Generator.h"
#include "host/map/Bwmap.h"

namespace {

// An empty problem means --help, which exits 0. Any error exits 2.
int usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "brivane-mapgen: " << problem << "\n";
  std::cerr << "usage: brivane-mapgen --layout NAME [--seed N] [--doodads N] --out FILE|-\n  layouts:";
  for (const mapgen::Layout& l : mapgen::layouts()) std::cerr << " " << l.name;
  std::cerr << "\n";
  return problem.empty() ? 0 : 2;
}

bool parseNumber(const std::string& text, unsigned long long& value) {
  // Digits only, so no sign or spaces get through. The 18-digit limit keeps the value below 10^18,
  // so stoull cannot overflow.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stoull(text);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string layoutName, out;
  unsigned long long seed = 1, doodads = 0;
  bool ownDoodads = false;
  // Every option but --help takes the next argument as its value, and a repeated option keeps its
  // last value.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return usage("");
    if (i + 1 >= argc) return usage("missing value after " + arg);
    const std::string value = argv[++i];
    if (arg == "--layout") {
      layoutName = value;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--seed") {
      if (!parseNumber(value, seed)) return usage("bad seed '" + value + "'");
    } else if (arg == "--doodads") {
      // The cap keeps the count small enough for the cast to int below.
      if (!parseNumber(value, doodads) || doodads > 10000) return usage("bad doodad count '" + value + "'");
      ownDoodads = true;
    } else {
      return usage("unknown option " + arg);
    }
  }
  const mapgen::Layout* layout = mapgen::findLayout(layoutName);
  if (!layout) return usage(layoutName.empty() ? "no --layout given" : "unknown layout '" + layoutName + "'");
  if (out.empty()) return usage("no --out given");
  try {
    // Passing -1 makes generate use the layout's own doodad count.
    const host::MapData map = mapgen::generate(*layout, seed, ownDoodads ? static_cast<int>(doodads) : -1);
    // An output of "-" writes the map to standard output.
    if (out == "-") {
      host::writeBwmap(map, std::cout);
      return std::cout.good() ? 0 : 1;
    }
    std::ofstream file(out, std::ios::binary);
    if (!file) {
      std::cerr << "brivane-mapgen: cannot write " << out << "\n";
      return 1;
    }
    host::writeBwmap(map, file);
    // Closing flushes the file, so a failed write shows in the stream state checked next.
    file.close();
    if (!file) {
      std::cerr << "brivane-mapgen: error writing " << out << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "brivane-mapgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
