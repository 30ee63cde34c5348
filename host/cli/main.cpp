// brivane-host: the headless host. Subcommands: play (one match), analyze (the terrain analysis).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "host/cli/Options.h"
#include "host/cli/PlayCommand.h"
#include "host/map/MapError.h"
#include "host/match/ModuleLibrary.h"

namespace {

constexpr const char* kHelp = R"(usage: brivane-host COMMAND [options]

The headless stand-in host for the Brivane bot.

commands:
  play      play one match of the bot against a built-in opponent
  help      this text

`brivane-host COMMAND --help` explains each command's options.
)";

int dispatch(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "help") == 0 || std::strcmp(argv[1], "--help") == 0 ||
      std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kHelp, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  const std::string command = argv[1];
  if (command == "play") return host::cli::runPlayCommand(argc, argv);
  throw host::cli::UsageError("unknown command '" + command + "' (try brivane-host --help)");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return dispatch(argc, argv);
  } catch (const host::cli::UsageError& error) {
    std::fprintf(stderr, "brivane-host: %s\n", error.what());
    return 2;
  } catch (const host::MapError& error) {
    std::fprintf(stderr, "brivane-host: %s\n", error.what());
    return 1;
  } catch (const host::ModuleLoadError& error) {
    std::fprintf(stderr, "brivane-host: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brivane-host: %s\n", error.what());
    return 1;
  }
}
