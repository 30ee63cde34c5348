#pragma once
// The match log: every line the module printed or sent, with its frame, in the order they came.
// Lines look as on the terminal: "[frame] text" for a printed line, "[frame] (all) text" for a
// line sent to all players. Text is UTF-8 (the game's Latin-1 bytes converted; colour control
// bytes dropped), so a log reads and greps like the terminal output.
#include <fstream>
#include <string>

#include "host/world/World.h"

namespace host {

std::string formatTextLine(const TextLine& line, bool sentToAll);

class MatchLog {
 public:
  // Opens (truncates) the file; throws std::runtime_error naming it when it cannot.
  explicit MatchLog(const std::string& path);
  // Writes and flushes the line: if the module crashes the process, the log still holds every
  // line up to the crash.
  void write(const TextLine& line, bool sentToAll);

 private:
  std::ofstream out_;
};

}  // namespace host
