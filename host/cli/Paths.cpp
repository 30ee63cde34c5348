#include "host/cli/Paths.h"

#include <filesystem>

namespace host::cli {

std::string defaultMapPath() { return std::string(BRIVANE_OWN_MAPS) + "/duel.bwmap"; }

std::string defaultModulePath(const char* argv0) {
  // The program lives in out/<build>/host/ and the library in out/<build>/.
  std::error_code error;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return (self.parent_path().parent_path() / BRIVANE_DEFAULT_MODULE).string();
}

}  // namespace host::cli
