#pragma once
// One program run as a child process in a process group of its own, so that it and anything it
// starts can be stopped together, and so that the terminal's Ctrl-C reaches only the parent, which
// then decides. The child dies with its parent (Linux's parent-death signal): a killed batch leaves
// no matches running.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

namespace host {

class ChildProcessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a child ended.
struct ChildExit {
  bool signalled = false;  // killed by a signal (a crash, or our own kill)
  int code = 0;            // the exit status, or the signal's number when signalled
};

class ChildProcess {
 public:
  // Starts `program` with `arguments` (argv[1..]); its standard output and error go to the two
  // files (created or truncated). Throws ChildProcessError when it cannot start.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& stdoutPath,
               const std::string& stderrPath);
  // Kills the group if the child still runs, and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Seconds since the start.
  double elapsedSeconds() const;
  // The exit once the child has ended (never blocks); nullopt while it runs.
  std::optional<ChildExit> poll();
  // Sends SIGKILL to the child's whole process group and waits for the child.
  ChildExit killGroup();

 private:
  pid_t pid_ = -1;
  std::optional<ChildExit> exit_;
  std::chrono::steady_clock::time_point started_;
};

// "SIGABRT (Aborted)" and the like.
std::string signalDescription(int signal);

}  // namespace host
