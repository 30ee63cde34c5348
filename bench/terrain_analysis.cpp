// The terrain analysis per map: time (the benchmark's own figures; take the median of repetitions)
// and peak extra heap memory, counted by this program's replacement of the global allocation
// functions (every byte the analysis allocates through new, live at once at the peak, minus what
// was live before it began).
//
//   out/release/bench/bench_terrain_analysis --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <BWTA.h>

#include "host/map/Bwmap.h"
#include "host/terrain/MapInputFromMapData.h"

namespace {

std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

// Each block carries its size in front, so that the delete side can count it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* countedAllocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::int64_t live = liveBytes.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
  std::int64_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void countedFree(void* pointer) {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  liveBytes.fetch_sub(static_cast<std::int64_t>(*static_cast<std::size_t*>(block)));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return countedAllocate(size); }
void* operator new[](std::size_t size) { return countedAllocate(size); }
void operator delete(void* pointer) noexcept { countedFree(pointer); }
void operator delete[](void* pointer) noexcept { countedFree(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { countedFree(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { countedFree(pointer); }

namespace {

// 256 x 256 tiles: rooms of 32 x 32 tiles behind walls with gaps, cliffs of random length, doodads
// and a mineral line with a geyser in every room; four start locations.
BWTA::MapInput syntheticMap() {
  BWTA::MapInput map;
  map.width = map.height = 256;
  const int ww = map.walkWidth();
  map.walkable.assign(static_cast<std::size_t>(ww * map.walkHeight()), 1);
  map.buildable.assign(static_cast<std::size_t>(256 * 256), 1);
  map.groundHeight.assign(map.buildable.size(), 0);
  auto block = [&](int tx, int ty, int w, int h) {
    for (int y = ty; y < ty + h; ++y)
      for (int x = tx; x < tx + w; ++x) {
        if (x < 0 || y < 0 || x >= 256 || y >= 256) continue;
        map.buildable[static_cast<std::size_t>(y * 256 + x)] = 0;
        for (int j = 0; j < 4; ++j)
          for (int i = 0; i < 4; ++i) map.walkable[static_cast<std::size_t>((y * 4 + j) * ww + x * 4 + i)] = 0;
      }
  };
  std::mt19937 random(20261217);
  for (int k = 32; k < 256; k += 32)
    for (int i = 0; i < 256; i += 32) {
      block(k, i, 1, 12);
      block(k, i + 20, 1, 12);
      block(i, k, 12, 1);
      block(i + 20, k, 12, 1);
    }
  for (int n = 0; n < 300; ++n) {
    const int x = static_cast<int>(random() % 256), y = static_cast<int>(random() % 256);
    if (n % 3 == 0) block(x, y, 1 + static_cast<int>(random() % 10), 1 + static_cast<int>(random() % 3));
    else block(x, y, 1, 1);
  }
  for (int ry = 0; ry < 8; ++ry)
    for (int rx = 0; rx < 8; ++rx) {
      const int x = rx * 32 + 4, y = ry * 32 + 3;
      block(x, y, 20, 6);  // clear ground is restored below: resources sit on open ground
      for (int ty = y; ty < y + 6; ++ty)
        for (int tx = x; tx < x + 20; ++tx) {
          map.buildable[static_cast<std::size_t>(ty * 256 + tx)] = 1;
          for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) map.walkable[static_cast<std::size_t>((ty * 4 + j) * ww + tx * 4 + i)] = 1;
        }
      for (int m = 0; m < 8; ++m) map.resources.push_back({nullptr, 176, {x + 2 + 2 * m, y}, 1500});
      map.resources.push_back({nullptr, 188, {x + 20, y + 4}, 5000});
    }
  map.startLocations = {{10, 9}, {234, 9}, {10, 233}, {234, 233}};
  return map;
}

void runAnalysis(benchmark::State& state, const BWTA::MapInput& map) {
  std::int64_t peakExtra = 0;
  for (auto _ : state) {
    const std::int64_t before = liveBytes.load();
    peakBytes.store(before);
    auto terrain = BWTA::analyzeMap(map);
    peakExtra = std::max(peakExtra, peakBytes.load() - before);
    benchmark::DoNotOptimize(terrain.get());
  }
  state.counters["peak_extra_MB"] = static_cast<double>(peakExtra) / (1024.0 * 1024.0);
}

void registerMaps() {
  struct RealMap {
    const char* folder;
    const char* name;
  };
  for (const RealMap& real : {RealMap{BRIVANE_SHARED_MAPS, "fighting-spirit"}, RealMap{BRIVANE_SHARED_MAPS, "python"},
                              RealMap{BRIVANE_SHARED_MAPS, "destination"}, RealMap{BRIVANE_SHARED_MAPS, "heartbreak-ridge"},
                              RealMap{BRIVANE_SHARED_MAPS, "benzene"}, RealMap{BRIVANE_OWN_MAPS, "duel"},
                              RealMap{BRIVANE_OWN_MAPS, "crossroads"}}) {
    const std::string path = std::string(real.folder) + "/" + real.name + ".bwmap";
    auto map = std::make_shared<BWTA::MapInput>(host::fromMapData(host::readBwmap(path)));
    benchmark::RegisterBenchmark((std::string("TerrainAnalysis/") + real.name).c_str(),
                                 [map](benchmark::State& state) { runAnalysis(state, *map); })
        ->Unit(benchmark::kMillisecond);
  }
  auto synthetic = std::make_shared<BWTA::MapInput>(syntheticMap());
  benchmark::RegisterBenchmark("TerrainAnalysis/synthetic-256x256",
                               [synthetic](benchmark::State& state) { runAnalysis(state, *synthetic); })
      ->Unit(benchmark::kMillisecond);
}

const bool registered = (registerMaps(), true);

}  // namespace
