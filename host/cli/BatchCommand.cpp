/*
 * Implements the batch subcommand. It validates the options, expands maps × races × strengths ×
 * seeds into MatchJobs, runs them through runBatch with a ProgressBar listening, and then
 * tabulates the records. SIGINT and SIGTERM only set the interrupted flag, which runBatch reads in
 * order to stop early. After an interrupted run the table is still printed and written from the
 * matches that finished, and the exit status is 130. The cheap checks run first and every map is
 * read once up front, so bad input fails before any match process starts.
 */
#include "host/cli/BatchCommand.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include <unistd.h>

#include "host/batch/BatchRunner.h"
#include "host/batch/BatchTable.h"
#include "host/batch/ProgressBar.h"
#include "host/cli/Options.h"
#include "host/cli/Paths.h"
#include "host/map/Bwmap.h"
#include "host/match/MatchSetup.h"
#include "host/opponent/BuiltInOpponent.h"

namespace host::cli {
namespace {

constexpr const char* kBatchHelp = R"(usage: brivane-host batch [options]

Plays many matches of the bot, over maps x opponent races x opponent strengths x seeds, several at
a time, each in a process of its own (so a bot that crashes or hangs costs only that match), shows
the progress on standard error and prints a results table per map, opponent race and strength.

options:
  --maps LIST     comma-separated maps: .bwmap files, folders of them, or map names (duel,
                  crossroads, python, ...); default: the project's maps folder
  --races LIST    comma-separated opponent races (default: zerg,terran,protoss)
  --strengths LIST
                  comma-separated opponent strengths: easy, hard (default: hard)
  --seeds SEEDS   N for the seeds 1 to N, a list "3,7,9", or a range "10-19" (default: 1)
  --frames N      frame limit of every match (default: 86400)
  --jobs N        matches at a time (default: every core of this machine)
  --timeout S     seconds a match may run before it is killed and counted as a timeout
                  (default: 1800)
  --module PATH   the bot's library (default: the one built beside this program)
  --out DIR       where the matches' folders go, one MAP-RACE-STRENGTH-SEED each with the outputs of
                  `play` and the process's stdout.txt and stderr.txt (default: out/batch)
  --csv FILE      also write the table as CSV
  --json FILE     also write the table and every match's result as JSON
  --help          this text

results: win, loss, draw (by the match's summary), timeout (killed after --timeout, or a thread
of the bot that never ended), crash (the process died of a signal, or an exception escaped the
bot), error (the match could not start; see its stderr.txt); "slow" counts games that the
tournament timing rules would have lost; "frames" is the mean length of the games that ended.

exit status: 0 the batch ran (whatever the matches' results), 2 bad options, 130 interrupted.
)";

// Written by the signal handler and read by runBatch and by the final check. A volatile
// sig_atomic_t is the type a handler may store into.
volatile std::sig_atomic_t interrupted = 0;

// Given C linkage for sigaction; the handler does nothing but set the flag.
extern "C" void onInterrupt(int) { interrupted = 1; }

// Splits on every comma. The loop runs while start <= size, so a trailing comma produces an empty
// last item, which is rejected; "a,,b" and "" are rejected the same way.
std::vector<std::string> splitList(const std::string& option, const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    if (item.empty()) throw UsageError("--" + option + " has an empty item in '" + text + "'");
    items.push_back(item);
    start = comma + 1;
  }
  return items;
}

// The form is chosen by the first check that matches: any comma makes a list, otherwise any dash
// makes a range, otherwise the text is a count.
std::vector<int> parseSeeds(const std::string& text) {
  constexpr int kMaxSeed = 2'000'000'000;
  constexpr int kMaxSeeds = 100'000;
  std::vector<int> seeds;
  if (text.find(',') != std::string::npos) {
    for (const std::string& item : splitList("seeds", text)) seeds.push_back(parseWholeNumber("seeds", item, 0, kMaxSeed));
  } else if (const std::size_t dash = text.find('-'); dash != std::string::npos) {
    const int first = parseWholeNumber("seeds", text.substr(0, dash), 0, kMaxSeed);
    // The end of a range must be at least its start, so "19-10" is rejected. The size check allows
    // "1-100000" (exactly 100000 seeds) but refuses "0-100000", which would be one more.
    const int last = parseWholeNumber("seeds", text.substr(dash + 1), first, kMaxSeed);
    if (last - first >= kMaxSeeds) throw UsageError("--seeds: at most " + std::to_string(kMaxSeeds) + " seeds");
    for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
  } else {
    // A bare number N means seeds 1 to N, so 0 is refused here even though a list or a range
    // accepts seed 0.
    const int count = parseWholeNumber("seeds", text, 1, kMaxSeeds);
    for (int seed = 1; seed <= count; ++seed) seeds.push_back(seed);
  }
  return seeds;
}

std::vector<std::string> resolveMaps(const std::string& text) {
  std::vector<std::string> maps;
  for (const std::string& item : splitList("maps", text)) {
    // A folder contributes every map that mapsInFolder finds in it; anything else goes through
    // resolveMapPath, which takes a file or a map name.
    if (std::filesystem::is_directory(item)) {
      for (const std::string& map : mapsInFolder(item)) maps.push_back(map);
    } else {
      maps.push_back(resolveMapPath(item));
    }
  }
  std::set<std::string> names;
  for (const std::string& map : maps) {
    // Each match's folder is named by its map, so two maps of one name would share folders.
    if (!names.insert(mapNameOf(map)).second) throw UsageError("--maps names the map '" + mapNameOf(map) + "' twice");
    readBwmap(map);  // a broken map stops the batch here, with its line, not in every match
  }
  return maps;
}

std::vector<std::string> parseRaces(const std::string& text) {
  std::vector<std::string> races = splitList("races", text);
  for (const std::string& race : races)
    if (parseRace(race) == BWAPI::Races::Unknown)
      throw UsageError("--races wants zerg, terran or protoss, not '" + race + "'");
  return races;
}

std::vector<std::string> parseStrengths(const std::string& text) {
  std::vector<std::string> strengths = splitList("strengths", text);
  for (const std::string& strength : strengths)
    if (!parseStrength(strength)) throw UsageError("--strengths wants easy or hard, not '" + strength + "'");
  return strengths;
}

// close flushes the stream before the state is checked, so a failure during the final flush is
// caught as well as one during write.
void writeTableFile(const std::string& path, const auto& write) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  write(out);
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int runBatchCommand(int argc, char** argv) {
  const Options options(argc, argv, 2,
                        {{"maps", true}, {"races", true}, {"strengths", true}, {"seeds", true}, {"frames", true},
                         {"jobs", true},
                         {"timeout", true}, {"module", true}, {"out", true}, {"csv", true}, {"json", true},
                         {"help", false}});
  if (options.has("help")) {
    std::fputs(kBatchHelp, stdout);
    return 0;
  }
  // batch takes no positional arguments at all.
  if (!options.positional().empty()) throw UsageError("unexpected argument '" + options.positional()[0] + "'");
  const std::vector<std::string> races = parseRaces(options.value("races").value_or("zerg,terran,protoss"));
  const std::vector<std::string> strengths = parseStrengths(options.value("strengths").value_or("hard"));
  const std::vector<int> seeds = parseSeeds(options.value("seeds").value_or("1"));
  const int frames = options.intValue("frames", 86400, 1, 10'000'000);
  // hardware_concurrency can return 0 when the core count is unknown, and max lifts that to 1.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  BatchSettings settings;
  settings.program = selfProgramPath(argv[0]);
  settings.parallel = options.intValue("jobs", cores, 1, 1024);
  // Parsed as a whole number, although the setting holds a double.
  settings.timeoutSeconds = options.intValue("timeout", 1800, 1, 10'000'000);
  const std::string module = options.value("module").value_or(defaultModulePath(argv[0]));
  if (!std::filesystem::is_regular_file(module)) throw UsageError("no module library " + module);
  // Every child gets the same frame limit and the absolute module path.
  settings.passedOn = {"--frames", std::to_string(frames), "--module", std::filesystem::absolute(module).string()};
  const std::string outRoot = options.value("out").value_or("out/batch");
  // Maps last: the options above are quick to check, reading every map is not.
  const std::vector<std::string> maps = resolveMaps(options.value("maps").value_or(BRIVANE_OWN_MAPS));

  // Jobs are ordered by map, then race, strength and seed. runBatch returns its entries in this
  // order, so the table's cells appear in this order too.
  std::vector<MatchJob> jobs;
  for (const std::string& map : maps)
    for (const std::string& race : races)
      for (const std::string& strength : strengths)
        for (const int seed : seeds) {
          // For example, map duel, race zerg, strength hard and seed 3 give the folder
          // out/batch/duel-zerg-hard-3. The map names are unique after resolveMaps, so no two jobs
          // share a folder.
          const std::string name = mapNameOf(map) + "-" + race + "-" + strength + "-" + std::to_string(seed);
          const std::string folder = (std::filesystem::path(outRoot) / name).string();
          // The braced values follow MatchJob's member order: mapPath, mapName, race, seed,
          // folder, strength.
          jobs.push_back({map, mapNameOf(map), race, seed, folder, strength});
        }

  // The handlers are installed only after every option and map has been checked, so a Ctrl-C
  // before this point still ends the program at once.
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  // The bar is redrawn in place only when stderr is a terminal.
  ProgressBar progress(stderr, isatty(STDERR_FILENO) != 0);
  progress.start(static_cast<int>(jobs.size()));
  BatchListener listener;
  listener.finished = [&](const MatchRecord& record, const BatchProgress& now) { progress.update(record, now); };
  listener.tick = [&](const BatchProgress& now) { progress.refresh(now); };
  // interrupted is passed by reference, so runBatch sees the handler's store while it runs.
  const auto records = runBatch(jobs, settings, listener, interrupted);
  progress.finish();

  BatchTable table;
  // Empty entries are matches that did not run to their end; they are left out of the table.
  for (const auto& record : records)
    if (record) table.add(*record);
  table.printText(std::cout);
  // The files are written after the text table has been printed, so if a write fails and throws,
  // the table has already gone to stdout.
  if (const auto csv = options.value("csv")) writeTableFile(*csv, [&](std::ostream& out) { table.writeCsv(out); });
  if (const auto json = options.value("json")) writeTableFile(*json, [&](std::ostream& out) { table.writeJson(out); });
  if (interrupted != 0) {
    // The count reported is the number of finished records, out of all the jobs.
    std::fprintf(stderr, "batch: interrupted after %zu of %zu matches; the running ones were stopped\n",
                 table.matches().size(), jobs.size());
    return 130;
  }
  return 0;
}

}  // namespace host::cli
