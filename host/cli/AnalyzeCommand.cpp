/*
 * Implements the analyze subcommand. It parses the options, reads the map, runs BWTA's analysis
 * once and times it, then writes a PNG if asked and prints either JSON or a one-line summary.
 * analyze does the work and throws on failure, and runAnalyzeCommand turns each exception into an
 * exit status with a message on stderr.
 */
#include "host/cli/AnalyzeCommand.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include <BWTA.h>

#include "host/cli/Options.h"
#include "host/cli/Paths.h"
#include "host/map/Bwmap.h"
#include "host/map/MapError.h"
#include "host/terrain/AnalysisJson.h"
#include "host/terrain/AnalysisPicture.h"
#include "host/terrain/MapInputFromMapData.h"
#include "host/text/Latin1.h"

namespace host::cli {
namespace {

constexpr const char* kAnalyzeHelp = R"(usage: brivane-host analyze MAP [options]

Runs the bot's terrain analysis on a map (a .bwmap file, or the name of one of the project's or the
tournament maps: duel, python, ...) and shows what the bot will work with: regions,
chokepoints and base locations. Without options it prints a short summary.

options:
  --json        print the analysis as JSON: the time it took in milliseconds, every region,
                chokepoint and base location
  --png FILE    draw the analysis over the map into FILE (PNG): regions in colours with their
                outlines, chokepoints (red, with their sides), bases (yellow: start locations)
  --help        this text
)";

int analyze(int argc, char** argv) {
  // The boolean marks the options that take a value; here only png does.
  const Options options(argc, argv, 1, {{"json", false}, {"png", true}, {"help", false}});
  if (options.has("help")) {
    std::fputs(kAnalyzeHelp, stdout);
    return 0;
  }
  // Exactly one positional argument is required, and having none and having too many get different
  // messages.
  if (options.positional().size() != 1)
    throw UsageError(options.positional().empty() ? "analyze needs a map (try brivane-host analyze --help)"
                                                  : "analyze takes one map, not " + std::to_string(options.positional().size()));
  const MapData map = readBwmap(resolveMapPath(options.positional().front()));
  const BWTA::MapInput input = fromMapData(map);

  // Only analyzeMap falls inside the timed span; reading and converting the map are not counted in
  // the milliseconds.
  const auto start = std::chrono::steady_clock::now();
  const auto terrain = BWTA::analyzeMap(input);
  const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  // The PNG is written before anything is printed. If writing it fails, the function returns 1 and
  // neither the summary nor the JSON is printed.
  if (const auto png = options.value("png")) {
    std::string error;
    if (!writePng(drawAnalysis(input, *terrain), *png, &error)) {
      std::fprintf(stderr, "brivane-host analyze: %s\n", error.c_str());
      return 1;
    }
  }
  if (options.has("json")) {
    // JSON replaces the summary; the two are never both printed.
    std::fputs(analysisJson(map.title, input, *terrain, milliseconds).c_str(), stdout);
  } else {
    // The title is converted from Latin-1 for the terminal, whereas analysisJson receives the
    // unconverted title.
    std::printf("%s: %zu regions, %zu chokepoints, %zu base locations (%zu start locations) in %.1f ms\n",
                latin1ToUtf8(map.title).c_str(), terrain->regions().size(), terrain->chokepoints().size(),
                terrain->baseLocations().size(), terrain->startLocations().size(), milliseconds);
  }
  return 0;
}

}  // namespace

int runAnalyzeCommand(int argc, char** argv) {
  try {
    return analyze(argc, argv);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "brivane-host analyze: %s\n", error.what());
    return 2;
  } catch (const MapError& error) {
    std::fprintf(stderr, "brivane-host analyze: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brivane-host analyze: %s\n", error.what());
    return 1;
  }
}

}  // namespace host::cli
