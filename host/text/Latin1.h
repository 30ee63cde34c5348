#pragma once
#include <string>

namespace host {

// The module's text is Latin-1 bytes; a UTF-8 terminal needs each byte above 0x7F as two bytes.
// Control bytes below 0x20 (the game's colour codes) are dropped.
std::string latin1ToUtf8(const std::string& latin1);

}  // namespace host
