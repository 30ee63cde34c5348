#include "host/batch/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

ChildExit exitOf(int status) {
  if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
  return {false, WEXITSTATUS(status)};
}

// Between fork and exec only async-signal-safe calls are allowed; on failure the child reports
// through this exit status, which the program itself never uses.
constexpr int kExecFailed = 127;

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& stdoutPath, const std::string& stderrPath) {
  // Everything the child needs is built before the fork.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = ::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0 || err < 0) {
    const std::string why = std::strerror(errno);
    if (out >= 0) ::close(out);
    if (err >= 0) ::close(err);
    throw ChildProcessError("cannot write " + (out < 0 ? stdoutPath : stderrPath) + ": " + why);
  }
  const pid_t parent = ::getpid();
  started_ = std::chrono::steady_clock::now();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(kExecFailed);  // the parent died before prctl took hold
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    if (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(kExecFailed);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(kExecFailed);
  }
  const int forkErrno = errno;
  ::close(out);
  ::close(err);
  if (pid_ < 0) throw ChildProcessError(std::string("cannot start a process: ") + std::strerror(forkErrno));
  // Also set from this side, so the group exists before any kill of ours, whoever runs first.
  ::setpgid(pid_, pid_);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !exit_) killGroup();
}

double ChildProcess::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

std::optional<ChildExit> ChildProcess::poll() {
  if (exit_) return exit_;
  // Look without reaping: while the child is a zombie its pid, and so its group id, cannot be
  // reused, so the kill below reaches only what the match itself left behind in its group.
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != pid_)
    return std::nullopt;
  ::kill(-pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  exit_ = exitOf(status);
  return exit_;
}

ChildExit ChildProcess::killGroup() {
  if (exit_) return *exit_;
  ::kill(-pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  exit_ = exitOf(status);
  return *exit_;
}

std::string signalDescription(int signal) {
  const char* name = sigabbrev_np(signal);
  const char* description = sigdescr_np(signal);
  return std::string("SIG") + (name != nullptr ? name : std::to_string(signal)) + " (" +
         (description != nullptr ? description : "unknown signal") + ")";
}

}  // namespace host
