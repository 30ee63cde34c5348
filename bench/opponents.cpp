// How fast two built-in players and the rules play a whole match: 30,000 frames (about 21 minutes of
// game time) of two Hard players on a tournament map, played on to the limit even after a side is
// out. One iteration is one match; the time is wall time on one core.
#include <benchmark/benchmark.h>

#include "host/map/Bwmap.h"
#include "host/opponent/Skirmish.h"

namespace {

constexpr int kFrames = 30000;

void BM_TwoOpponents(benchmark::State& state, const char* mapName, BWAPI::Race first, BWAPI::Race second) {
  const host::MapData map = host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + mapName + ".bwmap");
  int endFrame = -1;
  for (auto _ : state) {
    const host::SkirmishResult result = host::playSkirmish(map, {first, host::OpponentStrength::Hard},
                                                           {second, host::OpponentStrength::Hard}, 9, kFrames, true);
    endFrame = result.endFrame;
    benchmark::DoNotOptimize(result.frames);
  }
  state.counters["frames"] = kFrames;
  state.counters["end_frame"] = endFrame;  // when a side was out, -1 if neither was
}

BENCHMARK_CAPTURE(BM_TwoOpponents, protoss_zerg_fighting_spirit, "fighting-spirit", BWAPI::Races::Protoss,
                  BWAPI::Races::Zerg)
    ->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TwoOpponents, terran_zerg_heartbreak_ridge, "heartbreak-ridge", BWAPI::Races::Terran,
                  BWAPI::Races::Zerg)
    ->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
