#include <cstdio>

int main() {
  std::puts("brivane-host: not yet");
  return 0;
}
