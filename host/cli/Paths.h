#pragma once
#include <string>
#include <vector>

namespace host::cli {

// The project's default map for a match.
std::string defaultMapPath();
// The bot's library built beside this program (argv0 is this program's path).
std::string defaultModulePath(const char* argv0);
// This program's own path, for starting copies of it.
std::string selfProgramPath(const char* argv0);

// A map given on the command line: an existing file as it is; otherwise a bare name ("duel",
// "python") is looked up as NAME.bwmap in the project's maps, then in the shared tournament maps.
// Throws UsageError naming where it looked when nothing is found.
std::string resolveMapPath(const std::string& given);
// The .bwmap files of a folder, sorted by name; throws UsageError when there are none.
std::vector<std::string> mapsInFolder(const std::string& folder);
// "maps/duel.bwmap" -> "duel".
std::string mapNameOf(const std::string& path);

}  // namespace host::cli
