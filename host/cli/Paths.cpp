/*
 * Finds the files a command needs. The bot's library is located relative to this program's own
 * path. A map is found by its file path, or by bare name in the two folders named by
 * BRIVANE_OWN_MAPS and BRIVANE_SHARED_MAPS. A folder can also be listed for all of its maps.
 * Failures are thrown as UsageError, so callers report them as bad options.
 */
#include "host/cli/Paths.h"

#include <algorithm>
#include <filesystem>

#include "host/cli/Options.h"

namespace host::cli {

namespace fs = std::filesystem;

std::string defaultMapPath() { return std::string(BRIVANE_OWN_MAPS) + "/duel.bwmap"; }

std::string selfProgramPath(const char* argv0) {
  std::error_code error;
  // The error_code form does not throw; if /proc/self/exe cannot be resolved, argv0 made absolute
  // against the current directory is used instead.
  const fs::path self = fs::canonical("/proc/self/exe", error);
  return error ? fs::absolute(argv0).string() : self.string();
}

std::string defaultModulePath(const char* argv0) {
  // The program lives in out/<build>/host/ and the library in out/<build>/.
  return (fs::path(selfProgramPath(argv0)).parent_path().parent_path() / BRIVANE_DEFAULT_MODULE).string();
}

std::string resolveMapPath(const std::string& given) {
  std::error_code error;
  if (fs::exists(given, error)) return given;
  // Only a missing name with no slash and no extension is searched for: "duel" is tried as
  // duel.bwmap in each folder in turn, while a missing "maps/duel" or "duel.map" fails at once.
  const bool bareName = given.find('/') == std::string::npos && fs::path(given).extension().empty();
  if (bareName && !given.empty()) {
    for (const char* folder : {BRIVANE_OWN_MAPS, BRIVANE_SHARED_MAPS}) {
      const fs::path candidate = fs::path(folder) / (given + ".bwmap");
      if (fs::exists(candidate, error)) return candidate.string();
    }
    throw UsageError("no map '" + given + "': no such file, nor " + given + ".bwmap in " + BRIVANE_OWN_MAPS +
                     " or " + BRIVANE_SHARED_MAPS);
  }
  throw UsageError("no map file " + given);
}

std::vector<std::string> mapsInFolder(const std::string& folder) {
  std::vector<std::string> maps;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".bwmap") maps.push_back(entry.path().string());
  if (error) throw UsageError("cannot read the folder " + folder + ": " + error.message());
  if (maps.empty()) throw UsageError("no .bwmap file in " + folder);
  // Sorting gives callers a fixed order, since directory_iterator lists entries in no set order.
  std::sort(maps.begin(), maps.end());
  return maps;
}

std::string mapNameOf(const std::string& path) { return fs::path(path).stem().string(); }

}  // namespace host::cli
