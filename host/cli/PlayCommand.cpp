/*
 * Runs the play subcommand. Options become a checked PlayRequest. A World is then built from the
 * map, and the match is set up for the seed. The bot's module is loaded from its library, and a
 * Hard built-in opponent is made. Match::run drives the frames: a per-frame callback writes
 * pictures at the chosen frames, and a text listener logs and echoes each line. Afterwards the
 * outcome, summary and timing are computed and written, and the exit status tells a played match
 * from a module that threw or left a thread hanging.
 */
#include "host/cli/PlayCommand.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

#include "host/cli/Options.h"
#include "host/cli/Paths.h"
#include "host/map/Bwmap.h"
#include "host/match/ExitStatus.h"
#include "host/match/Match.h"
#include "host/match/MatchSetup.h"
#include "host/match/ModuleLibrary.h"
#include "host/report/MatchOutputs.h"
#include "host/text/Latin1.h"

namespace host::cli {
namespace {

constexpr const char* kPlayHelp = R"(usage: brivane-host play [options]

Plays one match of the bot against a built-in opponent, prints what the bot prints and sends, with
the frame, as it happens, and writes the match's outputs into a folder.

options:
  --map MAP          a .bwmap file, or the name of one of the project's or the tournament maps
                     (duel, crossroads, python, ...); default: the project's default map (duel)
  --race RACE        the opponent's race: zerg, terran or protoss (default: zerg)
  --seed N           picks the start locations (default: 1)
  --frames N         frame limit (default: 86400, as tournaments use)
  --module PATH      the bot's library (default: the one built beside this program)
  --say FRAME:TEXT   text typed by the local user at that frame (repeatable)
  --save FRAME:NAME  a game save at that frame (repeatable)
  --replay           the match is a replay: the bot watches and sees everything
  --out DIR          where the outputs go (default: out/matches/MAP-RACE-SEED)
  --picture-at FRAME a picture of the map at that frame (repeatable); one at the end always
  --quiet            print only the result
  --help             this text

outputs in the folder:
  log.txt          every line the bot printed or sent: "[frame] text", "[frame] (all) text"
  summary.json     map, seed, opponent, winner and why, frames, per player: units made, lost and
                   left by type, minerals and gas mined, the strategy messages with their frames
  timing.json      the bot's time per frame: mean, 99th percentile, max, frames over 55 ms, 1 s
                   and 10 s, and the tournament verdict
  frame-N.png      pictures at the chosen frames (N in six digits), and end.png at the last frame:
                   terrain, resources, units in their player's colour (hollow where the bot
                   cannot see them), the bot's fog of war and what the bot drew on that frame

exit status: 0 the match was played, 1 a bad map, library or output folder, 2 bad options,
3 the bot left a thread running that never ended.
)";

// FRAME:TEXT with a frame the match reaches: a line for a frame past the end would silently never come.
TimedText parseTimedText(const std::string& option, const std::string& value, int frameLimit) {
  // Only the first ':' splits, so the text may contain more colons: "300:gg: wp" is frame 300 with
  // text "gg: wp", and "300:" gives empty text.
  const auto colon = value.find(':');
  if (colon == std::string::npos || colon == 0)
    throw UsageError("--" + option + " wants FRAME:TEXT, not '" + value + "'");
  int frame = 0;
  for (std::size_t i = 0; i < colon; ++i) {
    // The bound is tested before each multiply: a frame of at most 10,000,000 times ten plus a
    // digit still fits in int, and no frame that large can pass the limit check below.
    if (value[i] < '0' || value[i] > '9' || frame > 10'000'000)
      throw UsageError("--" + option + " wants a frame number before ':', not '" + value + "'");
    frame = frame * 10 + (value[i] - '0');
  }
  // Frames run from 0 to frameLimit - 1: with --frames 100, "100:hi" is refused and the message
  // names 99 as the last frame.
  if (frame >= frameLimit)
    throw UsageError("--" + option + " at frame " + std::to_string(frame) + " comes after the last frame, " +
                     std::to_string(frameLimit - 1));
  return {frame, value.substr(colon + 1)};
}

// Everything readRequest takes from the options, already checked, so runPlayCommand only has to
// build and run the match.
struct PlayRequest {
  std::string mapPath;
  // The race as typed, kept beside the parsed race for the default output folder name and the
  // match info.
  std::string race;
  BWAPI::Race opponentRace;
  int seed = 1;
  // Starts from MatchSchedule's own defaults; readRequest changes only the frame limit and appends
  // typed lines and saves.
  MatchSchedule schedule;
  std::string modulePath;
  std::string outFolder;
  std::vector<int> pictureFrames;
  bool replay = false;
  bool quiet = false;
};

PlayRequest readRequest(const Options& options, const char* argv0) {
  if (!options.positional().empty()) throw UsageError("unexpected argument '" + options.positional()[0] + "'");
  PlayRequest request;
  // Only an explicit --map goes through resolveMapPath; the default path is not checked here and
  // is first opened by readBwmap.
  request.mapPath = options.has("map") ? resolveMapPath(*options.value("map")) : defaultMapPath();
  request.race = options.value("race").value_or("zerg");
  request.opponentRace = parseRace(request.race);
  if (request.opponentRace == BWAPI::Races::Unknown)
    throw UsageError("--race wants zerg, terran or protoss, not '" + request.race + "'");
  request.seed = options.intValue("seed", 1, 0, 2'000'000'000);
  // --frames must be read before --say, --save and --picture-at, because their frames are checked
  // against the limit it sets.
  request.schedule.frameLimit = options.intValue("frames", request.schedule.frameLimit, 1, 10'000'000);
  for (const std::string& text : options.values("say"))
    request.schedule.typed.push_back(parseTimedText("say", text, request.schedule.frameLimit));
  for (const std::string& text : options.values("save"))
    request.schedule.saves.push_back(parseTimedText("save", text, request.schedule.frameLimit));
  for (const std::string& text : options.values("picture-at")) {
    const int frame = parseWholeNumber("picture-at", text, 0, request.schedule.frameLimit - 1);
    request.pictureFrames.push_back(frame);
  }
  request.modulePath = options.value("module").value_or(defaultModulePath(argv0));
  // The default folder is relative to the current directory: --map crossroads --race terran --seed
  // 7 gives out/matches/crossroads-terran-7.
  request.outFolder = options.value("out").value_or("out/matches/" + mapNameOf(request.mapPath) + "-" + request.race +
                                                    "-" + std::to_string(request.seed));
  // The default is never empty, so only an explicit empty --out reaches this.
  if (request.outFolder.empty()) throw UsageError("--out wants a folder");
  request.replay = options.has("replay");
  request.quiet = options.has("quiet");
  return request;
}

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void printResult(const MatchSummary& summary, const TimingSummary& timing, const std::string& folder) {
  // Relies on summary.players holding the bot first and the opponent second.
  const PlayerSummary& bot = summary.players[0];
  const PlayerSummary& opponent = summary.players[1];
  std::cout << "Match over after " << summary.frames << " frames on " << latin1ToUtf8(summary.mapTitle) << " (seed "
            << summary.info.seed << "): " << bot.name << " against " << opponent.name << ". ";
  // An empty winner name stands for a draw.
  if (summary.outcome.winner.empty()) std::cout << "A draw";
  else std::cout << summary.outcome.winner << " wins";
  std::cout << " (" << outcomeReasonName(summary.outcome.reason) << "; score " << bot.score << " to " << opponent.score
            << "). The bot printed " << summary.printedLines << " lines and sent " << summary.sentLines << ". ";
  // The fixed buffer cuts a longer text at 255 characters instead of overrunning; timings are
  // shown to three decimals.
  char timingText[256];
  std::snprintf(timingText, sizeof timingText,
                "Its time per frame: mean %.3f ms, 99th percentile %.3f ms, max %.3f ms; frames over 55 ms, 1 s, "
                "10 s: %d, %d, %d; tournament timing: %s.",
                timing.meanMs, timing.p99Ms, timing.maxMs, timing.over55ms, timing.over1s, timing.over10s,
                timing.verdict.c_str());
  std::cout << timingText << " Outputs in " << folder << "/\n";
}

}  // namespace

int runPlayCommand(int argc, char** argv) {
  // Parsing starts at argv[2], past the program name and "play"; say, save and picture-at may
  // repeat, and every other option may appear once.
  const Options options(argc, argv, 2,
                        {{"map", true}, {"race", true}, {"seed", true}, {"frames", true}, {"module", true},
                         {"say", true, true}, {"save", true, true}, {"replay", false}, {"out", true},
                         {"picture-at", true, true}, {"quiet", false}, {"help", false}});
  // --help is checked before readRequest, so bad option values do not stop the help from printing;
  // unknown options have already thrown in the constructor.
  if (options.has("help")) {
    std::fputs(kPlayHelp, stdout);
    return 0;
  }
  const PlayRequest request = readRequest(options, argv[0]);

  World world(readBwmap(request.mapPath));
  const MatchPlayers players = setUpMatch(world, request.opponentRace, static_cast<std::uint32_t>(request.seed));
  if (request.replay) {
    // In a replay nobody plays through the interface: the module watches and sees everything.
    world.setReplay(true);
    world.setViewer(nullptr);
  }
  HostGame game(world);
  ModuleLibrary library(request.modulePath);
  MatchOutputs outputs(request.outFolder);
  // The module comes from the library, and declaring library first means the module is destroyed
  // before its library goes away; keep this order.
  std::unique_ptr<BWAPI::AIModule> module(library.createModule(&game));
  // Every line goes to the log file; under --quiet the console echo is skipped, leaving only
  // printResult's summary line.
  world.setTextListener([&](const TextLine& line, bool sentToAll) {
    outputs.recordText(line, sentToAll);
    if (!request.quiet) std::cout << formatTextLine(line, sentToAll) << '\n';
  });

  // The opponent always plays at Hard here and gets the same seed that chose the start locations.
  const std::unique_ptr<BuiltInOpponent> opponent =
      makeBuiltInOpponent(*players.opponent, OpponentStrength::Hard, static_cast<std::uint32_t>(request.seed));
  Match match(world, *module, request.schedule, {opponent.get()});
  MatchResult result;
  try {
    // The callback gets each frame's number; std::find only tests presence, so a frame listed
    // twice in --picture-at still gives one picture.
    result = match.run([&](int frame) {
      if (std::find(request.pictureFrames.begin(), request.pictureFrames.end(), frame) != request.pictureFrames.end())
        outputs.writeFramePicture(world, world.viewer());
    });
  } catch (const std::exception& error) {
    // Only the module's calls can throw inside the frame loop: the bot broke, not the input.
    std::fprintf(stderr, "brivane-host: the bot threw an exception at frame %d: %s\n", world.frame(), error.what());
    // Returning here skips the summary, timing and end picture.
    return kExitModuleThrew;
  } catch (...) {
    std::fprintf(stderr, "brivane-host: the bot threw something at frame %d\n", world.frame());
    return kExitModuleThrew;
  }
  // MatchInfo names the library by its file name only, not its full path.
  const MatchInfo info{mapNameOf(request.mapPath), request.seed, request.race, request.replay,
                       request.schedule.frameLimit, fileNameOf(request.modulePath)};
  // A module thread that timed out affects the outcome as well as the exit status.
  const MatchOutcome outcome = decideOutcome(*players.bot, *players.opponent, result.moduleThreadTimedOut);
  const MatchSummary summary = summarizeMatch(world, info, *players.bot, *players.opponent, result.frames, outcome);
  const TimingSummary timing = summarizeTiming(result.moduleSecondsPerFrame);
  outputs.writeSummary(summary);
  outputs.writeTiming(timing);
  outputs.writeEndPicture(world, world.viewer());
  printResult(summary, timing, request.outFolder);
  // A hung module thread still gets every output written; only the exit status sets that case
  // apart.
  return result.moduleThreadTimedOut ? kExitModuleHung : kExitPlayed;
}

}  // namespace host::cli
