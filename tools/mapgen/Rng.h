#pragma once
// The generator's random numbers: splitmix64 with its own range reduction, so that one seed gives
// the same map with every compiler and standard library (std:: distributions do not promise that).
#include <cstdint>

namespace mapgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // A whole number in [lo, hi]; the slight bias of the modulo does not matter for map layouts.
  int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

  // True with probability 1 / n.
  bool oneIn(int n) { return between(1, n) == 1; }

 private:
  std::uint64_t state_;
};

}  // namespace mapgen
