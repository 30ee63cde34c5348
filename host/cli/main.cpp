// brivane-host: the headless host. Subcommands: play (one match), batch (many matches), analyze
// (the terrain analysis).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "host/cli/AnalyzeCommand.h"
#include "host/cli/BatchCommand.h"
#include "host/cli/Options.h"
#include "host/cli/PlayCommand.h"
#include "host/match/ExitStatus.h"

namespace {

constexpr const char* kHelp = R"(usage: brivane-host COMMAND [options]

The headless stand-in host for the Brivane bot.

commands:
  play      play one match of the bot against a built-in opponent, with its log, summary,
            timing and pictures
  batch     play many matches (maps x opponents x seeds) in parallel, with a results table
  analyze   the bot's terrain analysis of a map: regions, chokepoints, bases, as text, JSON
            or a picture
  help      this text

`brivane-host COMMAND --help` explains each command's options.
)";

int dispatch(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "help") == 0 || std::strcmp(argv[1], "--help") == 0 ||
      std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kHelp, argc < 2 ? stderr : stdout);
    return argc < 2 ? host::kExitUsage : 0;
  }
  const std::string command = argv[1];
  if (command == "play") return host::cli::runPlayCommand(argc, argv);
  if (command == "batch") return host::cli::runBatchCommand(argc, argv);
  // analyze reads its arguments from its own name on, as argv[0].
  if (command == "analyze") return host::cli::runAnalyzeCommand(argc - 1, argv + 1);
  throw host::cli::UsageError("unknown command '" + command + "' (try brivane-host --help)");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return dispatch(argc, argv);
  } catch (const host::cli::UsageError& error) {
    std::fprintf(stderr, "brivane-host: %s\n", error.what());
    return host::kExitUsage;
  } catch (const std::exception& error) {
    // Bad maps, module libraries that do not load, folders that cannot be written: all say what
    // and where in their message.
    std::fprintf(stderr, "brivane-host: %s\n", error.what());
    return host::kExitBadInput;
  }
}
