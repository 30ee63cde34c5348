#pragma once
// The results of a batch: one cell per map, opponent race and opponent strength, summed over seeds,
// printed as a table and written as CSV or JSON.
#include <ostream>
#include <string>
#include <vector>

#include "host/batch/MatchRecord.h"

namespace host {

struct BatchCell {
  std::string mapName;
  std::string race;
  std::string strength;
  int games = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int timeouts = 0;
  int crashes = 0;
  int errors = 0;
  int timingLosses = 0;  // games the tournament timing rules would have lost
  long long framesPlayed = 0;
  int gamesWithFrames = 0;

  void add(const MatchRecord& record);
  // Mean frames of the games that reached their end (win, loss, draw, hung thread); 0 if none.
  double meanFrames() const;
};

class BatchTable {
 public:
  // Records a match; cells appear in the order their first match was added.
  void add(const MatchRecord& record);

  const std::vector<BatchCell>& cells() const { return cells_; }
  const std::vector<MatchRecord>& matches() const { return matches_; }
  BatchCell total() const;

  // An aligned text table with a total row.
  void printText(std::ostream& out) const;
  // One row per cell: map,race,strength,games,win,loss,draw,timeout,crash,error,timing_loss,mean_frames
  void writeCsv(std::ostream& out) const;
  // {"cells": [...], "total": {...}, "matches": [...]}, each match with its result, frames,
  // detail and folder.
  void writeJson(std::ostream& out) const;

 private:
  std::vector<BatchCell> cells_;
  std::vector<MatchRecord> matches_;
};

}  // namespace host
