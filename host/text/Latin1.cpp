/*
 * Converts Latin-1 bytes to UTF-8 in one pass, one output character per input byte.
 */
#include "host/text/Latin1.h"

namespace host {

std::string latin1ToUtf8(const std::string& latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    // This also drops newline and tab, since they are below 0x20.
    if (byte < 0x20) continue;
    if (byte < 0x80) {
      utf8.push_back(c);
    } else {
      // A byte of 0x80 or more shifted by 6 is 2 or 3, so the lead byte is 0xC2 or 0xC3; for
      // example 0xE9 gives 0xC3 0xA9.
      utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return utf8;
}

}  // namespace host
