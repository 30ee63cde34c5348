#include "host/match/ThreadWatch.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace host {

int processThreadCount() {
  // Field 20 of /proc/self/stat is the thread count; the command name (field 2) may hold spaces, so
  // the fields are counted from its closing parenthesis.
  std::FILE* file = std::fopen("/proc/self/stat", "r");
  if (file == nullptr) return -1;
  char buffer[1024] = {};
  const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  buffer[length] = '\0';
  const char* afterName = std::strrchr(buffer, ')');
  if (afterName == nullptr) return -1;
  int field = 2;
  for (const char* p = afterName + 1; *p != '\0'; ++p) {
    if (*p == ' ') {
      ++field;
      if (field == 20) return std::atoi(p + 1);
    }
  }
  return -1;
}

bool waitForThreadsToEnd(int baseline, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (true) {
    const int count = processThreadCount();
    if (count < 0 || count <= baseline) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace host
