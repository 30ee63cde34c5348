#pragma once
// The one error every map loader throws: a `.bwmap` file or an ASCII test map that cannot be a map.
#include <stdexcept>
#include <string>

namespace host {

// what() reads "<source>:<line>: <reason>", like a compiler's message, so that a person can open the
// file at the right place. line is 1-based; 0 means the problem belongs to the whole input (an
// unreadable file, say).
class MapError : public std::runtime_error {
 public:
  MapError(const std::string& source, int line, const std::string& reason)
      : std::runtime_error(format(source, line, reason)), source_(source), line_(line), reason_(reason) {}

  const std::string& source() const { return source_; }
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  static std::string format(const std::string& source, int line, const std::string& reason) {
    if (line <= 0) return source + ": " + reason;
    return source + ":" + std::to_string(line) + ": " + reason;
  }

  std::string source_;
  int line_;
  std::string reason_;
};

}  // namespace host
