/*
 * Formats each text line as on the terminal and appends it to one file.
 */
#include "host/report/MatchLog.h"

#include <stdexcept>

#include "host/text/Latin1.h"

namespace host {

std::string formatTextLine(const TextLine& line, bool sentToAll) {
  // Frame 12, sent to all, gives "[12] (all) " followed by the UTF-8 text.
  return '[' + std::to_string(line.frame) + "] " + (sentToAll ? "(all) " : "") + latin1ToUtf8(line.text);
}

// Binary mode writes '\n' unchanged on every platform.
MatchLog::MatchLog(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error("cannot write the log " + path);
}

void MatchLog::write(const TextLine& line, bool sentToAll) {
  out_ << formatTextLine(line, sentToAll) << '\n';
  out_.flush();
}

}  // namespace host
