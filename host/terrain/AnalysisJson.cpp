/*
 * Writes the terrain analysis as one indented JSON text with three arrays: regions, chokepoints
 * and bases. Each entry sits on its own line and holds counts and positions taken from the kit's
 * objects. For bases, resources are split into minerals and geysers through the map input's
 * resource list.
 */
#include "host/terrain/AnalysisJson.h"

#include <cstdio>
#include <sstream>

namespace host {
namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string point(BWAPI::Position p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; }

std::string number(double v) {
  char buffer[32];
  // Always two decimals: 3.14159 prints as 3.14, and 12 as 12.00.
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

}  // namespace

std::string analysisJson(const std::string& title, const BWTA::MapInput& map, const BWTA::Terrain& terrain,
                         double milliseconds) {
  std::ostringstream out;
  out << "{\n  \"map\": " << quoted(title) << ",\n  \"width\": " << map.width << ",\n  \"height\": " << map.height
      << ",\n  \"milliseconds\": " << number(milliseconds) << ",\n  \"regions\": [";
  // The first entry is preceded by a bare newline and every later one by a comma and newline, so
  // the array never ends in a trailing comma. An empty array still prints its brackets.
  const char* sep = "\n";
  for (const BWTA::Region* r : terrain.regions()) {
    out << sep << "    {\"id\": " << r->getID() << ", \"center\": " << point(r->getCenter())
        << ", \"polygon\": " << r->getPolygon().size() << ", \"holes\": " << r->getPolygon().getHoles().size()
        << ", \"area\": " << number(r->getPolygon().getArea()) << ", \"chokepoints\": " << r->getChokepoints().size()
        << ", \"bases\": " << r->getBaseLocations().size() << "}";
    sep = ",\n";
  }
  out << "\n  ],\n  \"chokepoints\": [";
  sep = "\n";
  for (const BWTA::Chokepoint* c : terrain.chokepoints()) {
    // A chokepoint side with no region is written as -1.
    const auto& [a, b] = c->getRegions();
    out << sep << "    {\"id\": " << c->getID() << ", \"center\": " << point(c->getCenter()) << ", \"sides\": ["
        << point(c->getSides().first) << ", " << point(c->getSides().second) << "], \"width\": " << number(c->getWidth())
        << ", \"regions\": [" << (a ? a->getID() : -1) << ", " << (b ? b->getID() : -1) << "]}";
    sep = ",\n";
  }
  out << "\n  ],\n  \"bases\": [";
  sep = "\n";
  for (const BWTA::BaseLocation* b : terrain.baseLocations()) {
    int minerals = 0, geysers = 0;
    // Each resource index points into map.resources. Anything that is not a geyser type counts as
    // a mineral.
    for (int i : b->getResourceIndices()) {
      if (BWTA::isGeyserType(map.resources[static_cast<std::size_t>(i)].typeId)) ++geysers;
      else ++minerals;
    }
    out << sep << "    {\"id\": " << b->getID() << ", \"tile\": [" << b->getTilePosition().x << ", "
        << b->getTilePosition().y << "], \"start\": " << (b->isStartLocation() ? "true" : "false")
        << ", \"minerals\": " << minerals << ", \"geysers\": " << geysers << ", \"region\": "
        << (b->getRegion() ? std::to_string(b->getRegion()->getID()) : "null") << "}";
    sep = ",\n";
  }
  out << "\n  ]\n}\n";
  return out.str();
}

}  // namespace host
