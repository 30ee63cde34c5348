#include "host/cli/PlayCommand.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "host/cli/Options.h"
#include "host/cli/Paths.h"
#include "host/map/Bwmap.h"
#include "host/match/Match.h"
#include "host/match/MatchSetup.h"
#include "host/match/ModuleLibrary.h"
#include "host/text/Latin1.h"

namespace host::cli {
namespace {

constexpr const char* kPlayHelp = R"(usage: brivane-host play [options]

Plays one match of the bot against a built-in opponent and prints what the bot prints and sends,
with the frame, as it happens.

options:
  --map PATH        the map (.bwmap); default: the project's default map
  --race RACE       the opponent's race: zerg, terran or protoss (default: zerg)
  --seed N          picks the start locations (default: 1)
  --frames N        frame limit (default: 86400, as tournaments use)
  --module PATH     the bot's library (default: the one built beside this program)
  --say FRAME:TEXT  text typed by the local user at that frame (repeatable)
  --save FRAME:NAME a game save at that frame (repeatable)
  --quiet           print only the result
  --help            this text
)";

TimedText parseTimedText(const std::string& option, const std::string& value) {
  const auto colon = value.find(':');
  if (colon == std::string::npos || colon == 0)
    throw UsageError("--" + option + " wants FRAME:TEXT, not '" + value + "'");
  int frame = 0;
  for (std::size_t i = 0; i < colon; ++i) {
    if (value[i] < '0' || value[i] > '9' || frame > 10'000'000)
      throw UsageError("--" + option + " wants a frame number before ':', not '" + value + "'");
    frame = frame * 10 + (value[i] - '0');
  }
  return {frame, value.substr(colon + 1)};
}

}  // namespace

int runPlayCommand(int argc, char** argv) {
  const Options options(argc, argv, 2,
                        {{"map", true}, {"race", true}, {"seed", true}, {"frames", true}, {"module", true},
                         {"say", true, true}, {"save", true, true}, {"quiet", false}, {"help", false}});
  if (options.has("help")) {
    std::fputs(kPlayHelp, stdout);
    return 0;
  }
  if (!options.positional().empty()) throw UsageError("unexpected argument '" + options.positional()[0] + "'");

  const std::string mapPath = options.value("map").value_or(defaultMapPath());
  const BWAPI::Race race = parseRace(options.value("race").value_or("zerg"));
  if (race == BWAPI::Races::Unknown) throw UsageError("--race wants zerg, terran or protoss");
  const int seed = options.intValue("seed", 1, 0, 2'000'000'000);
  MatchSchedule schedule;
  schedule.frameLimit = options.intValue("frames", schedule.frameLimit, 1, 10'000'000);
  for (const std::string& text : options.values("say")) schedule.typed.push_back(parseTimedText("say", text));
  for (const std::string& text : options.values("save")) schedule.saves.push_back(parseTimedText("save", text));
  const bool quiet = options.has("quiet");

  World world(readBwmap(mapPath));
  const MatchPlayers players = setUpMatch(world, race, static_cast<std::uint32_t>(seed));
  HostGame game(world);
  ModuleLibrary library(options.value("module").value_or(defaultModulePath(argv[0])));
  std::unique_ptr<BWAPI::AIModule> module(library.createModule(&game));
  if (!quiet) {
    world.setTextListener([](const TextLine& line, bool sentToAll) {
      std::cout << '[' << line.frame << "] " << (sentToAll ? "(all) " : "") << latin1ToUtf8(line.text) << '\n';
    });
  }

  Match match(world, *module, schedule);
  const MatchResult result = match.run();
  std::cout << "Match over after " << result.frames << " frames on " << latin1ToUtf8(world.map().title)
            << " (seed " << seed << "): " << players.bot->getName() << " against " << players.opponent->getName()
            << "; the bot printed " << world.printed().size() << " lines and sent " << world.sent().size()
            << "; it owns " << players.bot->ownUnits().size() << " units with " << players.bot->minerals()
            << " minerals and " << players.bot->gas() << " gas.\n";
  return result.moduleThreadTimedOut ? 3 : 0;
}

}  // namespace host::cli
