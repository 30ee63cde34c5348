#pragma once
// The real maps the tests play on: the five tournament maps beside the checkout and the project's
// own two, as rows of a table of cases.
#include <ostream>
#include <string>
#include <vector>

namespace real_maps {

struct RealMapCase {
  std::string name;
  std::string path;
};
inline void PrintTo(const RealMapCase& row, std::ostream* out) { *out << row.name; }

inline std::string shared(const std::string& file) { return std::string(BRIVANE_SHARED_MAPS) + "/" + file; }
inline std::string own(const std::string& file) { return std::string(BRIVANE_OWN_MAPS) + "/" + file; }

inline std::vector<RealMapCase> everyRealMap() {
  return {{"FightingSpirit", shared("fighting-spirit.bwmap")}, {"Python", shared("python.bwmap")},
          {"Destination", shared("destination.bwmap")},        {"HeartbreakRidge", shared("heartbreak-ridge.bwmap")},
          {"Benzene", shared("benzene.bwmap")},                {"Duel", own("duel.bwmap")},
          {"Crossroads", own("crossroads.bwmap")}};
}

}  // namespace real_maps
