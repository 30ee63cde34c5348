#pragma once
// A match of two players without a module: each side is a built-in player or stands idle (its
// starting units do nothing). For tests, benchmarks and trying the built-in players out: the match
// ends when a side has no building left or gives up, or at the frame limit.
#include <cstdint>
#include <optional>
#include <string>

#include <BWAPI/Position.h>
#include <BWAPI/SmallTypes.h>

#include "host/map/MapData.h"
#include "host/opponent/BuiltInOpponent.h"

namespace host {

struct SkirmishSide {
  BWAPI::Race race;
  std::optional<OpponentStrength> strength;  // none: the side stands idle
};

struct SkirmishResult {
  int frames = 0;
  int winner = -1;  // 0 the first side, 1 the second, -1 nobody by the frame limit
  bool gaveUp[2] = {false, false};
  int buildingsLeft[2] = {0, 0};
  int supplyUsed[2] = {0, 0};  // half units at the end
  int minerals[2] = {0, 0};
  int endFrame = -1;  // the frame at which a side was out, -1 if none was
  BWAPI::TilePosition starts[2];  // each side's start location
};

// With `playToLimit`, the world goes on to the frame limit after a side is out (for timing).
SkirmishResult playSkirmish(const MapData& map, const SkirmishSide& first, const SkirmishSide& second,
                            std::uint32_t seed, int frameLimit, bool playToLimit = false);

}  // namespace host
