/*
 * Builds a MatchSummary from the world and the runner's facts, then writes it, and the timing
 * figures, as JSON through JsonWriter. summarizeMatch calls summarizePlayer for the bot and then
 * the opponent, and gathers the bot's strategy messages. writeSummaryJson and writeTimingJson emit
 * members in a fixed order, so the same summary always gives the same bytes.
 */
#include "host/report/MatchSummary.h"

#include "host/report/JsonWriter.h"

namespace host {
namespace {

void writeCounts(JsonWriter& json, const char* name, const std::map<std::string, int>& counts) {
  json.key(name);
  json.beginObject();
  // std::map iterates by type name, so the counts come out sorted alphabetically, whatever order
  // the units were found in.
  for (const auto& [type, count] : counts) json.member(type, count);
  json.endObject();
}

void writePlayer(JsonWriter& json, const PlayerSummary& player) {
  json.beginObject();
  json.member("name", player.name);
  json.member("race", player.race);
  json.member("role", player.role);
  json.key("start");
  // The start tile goes on one line, as [12, 34].
  json.beginArray(true);
  json.value(player.start.x);
  json.value(player.start.y);
  json.endArray();
  json.member("score", player.score);
  json.member("mineralsMined", player.mineralsMined);
  json.member("gasMined", player.gasMined);
  writeCounts(json, "unitsMade", player.unitsMade);
  writeCounts(json, "unitsLost", player.unitsLost);
  writeCounts(json, "unitsAtEnd", player.unitsAtEnd);
  json.key("strategyMessages");
  json.beginArray();
  for (const TextLine& line : player.strategyMessages) {
    json.beginObject();
    json.member("frame", line.frame);
    json.member("text", line.text);
    json.endObject();
  }
  json.endArray();
  json.endObject();
}

}  // namespace

PlayerSummary summarizePlayer(const World& world, const HostPlayer& player, const std::string& role) {
  PlayerSummary summary;
  summary.name = player.getName();
  summary.race = player.getRace().getName();
  summary.role = role;
  summary.start = player.getStartLocation();
  // The score is unitValue, the same figure decideOutcome compares at the frame limit.
  summary.score = unitValue(player);
  summary.mineralsMined = player.gatheredMinerals;
  summary.gasMined = player.gatheredGas;
  // Dead units are visited too: a unit made at frame 500 and later killed counts once in unitsMade
  // and once in unitsLost, while a starting unit still alive counts only in unitsAtEnd.
  for (const auto& unit : world.allUnits()) {
    // A Scanner Sweep is a unit to the game, but nobody counts it among a player's units.
    if (unit->owner() != &player || unit->getType().isSpell()) continue;
    const std::string& type = unit->getType().getName();
    // Units of the set-up stand at frame 0; everything later was made during the match.
    if (unit->creationFrame() > 0) ++summary.unitsMade[type];
    if (unit->alive()) ++summary.unitsAtEnd[type];
    else ++summary.unitsLost[type];
  }
  return summary;
}

MatchSummary summarizeMatch(const World& world, const MatchInfo& info, const HostPlayer& bot,
                            const HostPlayer& opponent, int frames, const MatchOutcome& outcome) {
  MatchSummary summary;
  summary.info = info;
  summary.mapTitle = world.map().title;
  summary.frames = frames;
  summary.outcome = outcome;
  // players[0] is always the bot, and the strategy messages below are attached to it; rfind at
  // position 0 makes their match a prefix test.
  summary.players.push_back(summarizePlayer(world, bot, info.replay ? "computer" : "bot"));
  summary.players.push_back(summarizePlayer(world, opponent, info.replay ? "computer" : "opponent"));
  // The module speaks for the bot's player only; in a replay it has none.
  if (!info.replay)
    for (const TextLine& line : world.printed())
      if (line.text.rfind(kStrategyMessagePrefix, 0) == 0) summary.players[0].strategyMessages.push_back(line);
  // This counts every printed line, not only the strategy messages.
  summary.printedLines = static_cast<int>(world.printed().size());
  summary.sentLines = static_cast<int>(world.sent().size());
  return summary;
}

void writeSummaryJson(const MatchSummary& summary, std::ostream& out) {
  JsonWriter json(out);
  json.beginObject();
  json.member("map", summary.info.mapName);
  json.member("title", summary.mapTitle);
  json.member("seed", summary.info.seed);
  json.key("opponent");
  json.beginObject();
  json.member("race", summary.info.opponentRace);
  json.member("strength", summary.info.strength);
  json.endObject();
  // secondOpponent appears only in a replay, and repeats the single strength setting.
  if (summary.info.replay) {
    json.key("secondOpponent");
    json.beginObject();
    json.member("race", summary.info.secondRace);
    json.member("strength", summary.info.strength);
    json.endObject();
  }
  json.member("replay", summary.info.replay);
  json.member("module", summary.info.moduleName);
  json.member("frameLimit", summary.info.frameLimit);
  json.member("frames", summary.frames);
  json.key("winner");
  // A draw's empty winner is written as null rather than "".
  if (summary.outcome.winner.empty()) json.null();
  else json.value(summary.outcome.winner);
  json.member("reason", outcomeReasonName(summary.outcome.reason));
  json.member("printedLines", summary.printedLines);
  json.member("sentLines", summary.sentLines);
  json.key("players");
  json.beginArray();
  for (const PlayerSummary& player : summary.players) writePlayer(json, player);
  json.endArray();
  json.endObject();
  // finish adds the trailing newline and asserts that every container was closed.
  json.finish();
}

void writeTimingJson(const TimingSummary& timing, std::ostream& out) {
  JsonWriter json(out);
  // Each figure goes through the JsonWriter::value overload for its type; a double prints with
  // three decimals.
  json.beginObject();
  json.member("frames", timing.frames);
  json.member("meanMs", timing.meanMs);
  json.member("p99Ms", timing.p99Ms);
  json.member("maxMs", timing.maxMs);
  json.member("slowestFrame", timing.slowestFrame);
  json.member("over55ms", timing.over55ms);
  json.member("over1s", timing.over1s);
  json.member("over10s", timing.over10s);
  json.member("tournamentLoss", timing.tournamentLoss);
  json.member("verdict", timing.verdict);
  json.endObject();
  json.finish();
}

}  // namespace host
