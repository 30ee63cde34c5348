#pragma once
// Runs the built brivane-host as a process, as a user would, for the command-line tests.
#include <filesystem>
#include <string>
#include <vector>

#include "host/batch/ChildProcess.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

struct ProgramRun {
  host::ChildExit exit;
  bool timedOut = false;
  std::string out;
  std::string err;
  bool exitedWith(int code) const { return !timedOut && !exit.signalled && exit.code == code; }
};

// Runs brivane-host with the arguments in `workFolder` (its stdout and stderr are kept there) and
// waits at most `timeoutSeconds`.
ProgramRun runHost(const std::vector<std::string>& arguments, const TempFolder& workFolder,
                   double timeoutSeconds = 300);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

}  // namespace testing_support
