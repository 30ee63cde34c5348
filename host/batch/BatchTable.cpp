/*
 * Tallies match records into per-cell counts and writes them out as text, CSV or JSON.
 * BatchTable::add keeps every record in matches_ and folds it into the cell whose map, race and
 * strength match, creating that cell at the end of cells_ the first time that triple appears.
 * BatchCell::add turns one record's status into one counter and adds frames only for records that
 * carry a frame count. total() re-adds every stored record into a fresh cell instead of summing
 * the cells. printText, writeCsv and writeJson only read this state, so they can be called in any
 * order and any number of times.
 */
#include "host/batch/BatchTable.h"

#include <cstdio>

#include "host/report/JsonWriter.h"

namespace host {
namespace {

// One decimal place, used by both the text table and the CSV so that they show the same mean; for
// example, 1234.56 becomes "1234.6".
std::string formatMeanFrames(double frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", frames);
  return text;
}

// The counting members shared by each cell object and by the total object in the JSON. The keys
// differ from the text table's headers: this writes "timingLoss" where printText shows "slow".
void writeCellMembers(JsonWriter& json, const BatchCell& cell) {
  json.member("games", cell.games);
  json.member("win", cell.wins);
  json.member("loss", cell.losses);
  json.member("draw", cell.draws);
  json.member("timeout", cell.timeouts);
  json.member("crash", cell.crashes);
  json.member("error", cell.errors);
  json.member("timingLoss", cell.timingLosses);
  json.member("meanFrames", cell.meanFrames());
}

}  // namespace

// Every record counts as one game, and its status bumps exactly one of the six status counters, so
// games always equals their sum. A timing loss is counted on top of the status, not instead of it.
void BatchCell::add(const MatchRecord& record) {
  ++games;
  switch (record.status) {
    case MatchStatus::Win: ++wins; break;
    case MatchStatus::Loss: ++losses; break;
    case MatchStatus::Draw: ++draws; break;
    case MatchStatus::Timeout: ++timeouts; break;
    case MatchStatus::Crash: ++crashes; break;
    case MatchStatus::Error: ++errors; break;
  }
  if (record.timingLoss) ++timingLosses;
  // A negative frame count marks a record without a played length. Such a record is left out of
  // both the frame sum and the divisor, so it does not drag the mean towards zero.
  if (record.frames >= 0) {
    framesPlayed += record.frames;
    ++gamesWithFrames;
  }
}

// With no framed games the mean is 0.0 rather than a division by zero. For example, framesPlayed
// 3000 over gamesWithFrames 2 gives 1500.0.
double BatchCell::meanFrames() const {
  return gamesWithFrames == 0 ? 0.0 : static_cast<double>(framesPlayed) / gamesWithFrames;
}

// A linear search over the cells. A cell is keyed by map name, race and strength, with the seed
// left out, so all seeds of one triple add into the same cell.
void BatchTable::add(const MatchRecord& record) {
  matches_.push_back(record);
  for (BatchCell& cell : cells_)
    if (cell.mapName == record.job.mapName && cell.race == record.job.race && cell.strength == record.job.strength) {
      cell.add(record);
      return;
    }
  // The first record of a new triple: the designated initializers leave every counter at zero, and
  // the add below then counts this record.
  cells_.push_back({.mapName = record.job.mapName, .race = record.job.race, .strength = record.job.strength});
  cells_.back().add(record);
}

// Built from matches_, not from cells_. The label "total" fills the map column, and the race and
// strength stay empty.
BatchCell BatchTable::total() const {
  BatchCell total{.mapName = "total", .race = ""};
  for (const MatchRecord& record : matches_) total.add(record);
  return total;
}

void BatchTable::printText(std::ostream& out) const {
  // The column starts at 5 characters so that the "total" label always fits, and widens to the
  // longest map name.
  std::size_t mapWidth = 5;
  for (const BatchCell& cell : cells_) mapWidth = std::max(mapWidth, cell.mapName.size());
  auto row = [&](const std::string& map, const std::string& race, const std::string& strength,
                 const std::vector<std::string>& figures) {
    // Each snprintf is bounded by this 160-byte buffer, so an overlong map, race or strength is
    // cut off rather than written past its end.
    char text[160];
    std::snprintf(text, sizeof text, "%-*s  %-8s  %-8s", static_cast<int>(mapWidth), map.c_str(), race.c_str(),
                  strength.c_str());
    out << text;
    for (const std::string& figure : figures) {
      // Each figure is right-aligned in eight columns after a single space.
      std::snprintf(text, sizeof text, " %8s", figure.c_str());
      out << text;
    }
    out << '\n';
  };
  auto figures = [](const BatchCell& cell) {
    return std::vector<std::string>{std::to_string(cell.games),    std::to_string(cell.wins),
                                    std::to_string(cell.losses),   std::to_string(cell.draws),
                                    std::to_string(cell.timeouts), std::to_string(cell.crashes),
                                    std::to_string(cell.errors),   std::to_string(cell.timingLosses),
                                    formatMeanFrames(cell.meanFrames())};
  };
  // The header names must stay in the same order as the figures lambda. "slow" labels timingLosses
  // and "frames" labels the mean.
  row("map", "opponent", "strength", {"games", "win", "loss", "draw", "timeout", "crash", "error", "slow", "frames"});
  for (const BatchCell& cell : cells_) row(cell.mapName, cell.race, cell.strength, figures(cell));
  // The total row leaves the race and strength columns blank.
  row("total", "", "", figures(total()));
}

void BatchTable::writeCsv(std::ostream& out) const {
  // The columns match the per-cell line below, with the mean in the same one-decimal form as the
  // text table; unlike the text table, the CSV has no total row.
  out << "map,race,strength,games,win,loss,draw,timeout,crash,error,timing_loss,mean_frames\n";
  for (const BatchCell& cell : cells_)
    out << cell.mapName << ',' << cell.race << ',' << cell.strength << ',' << cell.games << ',' << cell.wins << ','
        << cell.losses << ','
        << cell.draws << ',' << cell.timeouts << ',' << cell.crashes << ',' << cell.errors << ',' << cell.timingLosses
        << ',' << formatMeanFrames(cell.meanFrames()) << '\n';
}

void BatchTable::writeJson(std::ostream& out) const {
  JsonWriter json(out);
  json.beginObject();
  json.key("cells");
  json.beginArray();
  for (const BatchCell& cell : cells_) {
    json.beginObject();
    json.member("map", cell.mapName);
    json.member("race", cell.race);
    json.member("strength", cell.strength);
    writeCellMembers(json, cell);
    json.endObject();
  }
  json.endArray();
  json.key("total");
  json.beginObject();
  writeCellMembers(json, total());
  json.endObject();
  json.key("matches");
  json.beginArray();
  for (const MatchRecord& match : matches_) {
    json.beginObject();
    json.member("map", match.job.mapName);
    json.member("race", match.job.race);
    json.member("strength", match.job.strength);
    json.member("seed", match.job.seed);
    json.member("result", matchStatusName(match.status));
    json.key("frames");
    // A match without a frame count gets a JSON null here, rather than -1.
    if (match.frames >= 0) json.value(match.frames);
    else json.null();
    json.member("timingLoss", match.timingLoss);
    json.member("detail", match.detail);
    json.member("seconds", match.seconds);
    json.member("folder", match.job.folder);
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

}  // namespace host
