#pragma once
#include <string>

namespace host::cli {

// The project's default map for a match.
std::string defaultMapPath();
// The bot's library built beside this program (argv0 is this program's path).
std::string defaultModulePath(const char* argv0);

}  // namespace host::cli
