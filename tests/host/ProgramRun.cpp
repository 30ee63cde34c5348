/*
 * Runs the built host program as a child process for the command-line tests and keeps its output.
 * TempFolder gives each test process its own working folder, named with the process id and emptied
 * when created. runHost writes the child's stdout and stderr into that folder, polls until the
 * child exits or the time runs out, and then reads both files back into a ProgramRun.
 */
#include "ProgramRun.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("brivane-" + name + "-" + std::to_string(::getpid()))) {
  // Anything left from an earlier run with the same name and process id is removed before the
  // folder is created, so each test starts with an empty folder.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code error;
  // This overload reports failure through `error` instead of throwing, so a folder that cannot be
  // removed never makes the destructor throw.
  std::filesystem::remove_all(path_, error);
}

// Reads the whole file in one go; a missing file gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  // trunc replaces any earlier content instead of appending to it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

ProgramRun runHost(const std::vector<std::string>& arguments, const TempFolder& workFolder, double timeoutSeconds) {
  const std::string outPath = workFolder / "run.stdout", errPath = workFolder / "run.stderr";
  ProgramRun run;
  {
    host::ChildProcess process(BRIVANE_HOST_PROGRAM, arguments, outPath, errPath);
    while (true) {
      // Polling every 5 ms until the process exits; on timeout the whole process group is killed
      // and timedOut is set, so exitedWith reports false.
      if (const auto exit = process.poll()) {
        run.exit = *exit;
        break;
      }
      if (process.elapsedSeconds() > timeoutSeconds) {
        run.exit = process.killGroup();
        run.timedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
}

}  // namespace testing_support
