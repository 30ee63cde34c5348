#pragma once
// Scenarios for the fight rules: an open field, both players' units placed by pixel, and a frame step
// that runs the host's rules and then the fight rules (which run once a frame whoever calls them, so
// this stays right when the world's own frame step calls them too).
#include "host/rules/CombatRules.h"
#include "host/scenario/Scenario.h"

namespace fight {

class FightScenario : public host::Scenario {
 public:
  FightScenario() : host::Scenario(host::openMap(64, 64)) {}

  host::HostUnit* ours(BWAPI::UnitType type, BWAPI::Position at) { return addAt(type, at, self()); }
  host::HostUnit* theirs(BWAPI::UnitType type, BWAPI::Position at) { return addAt(type, at, enemy()); }

  // Frames of the whole world: the host's rules, then the fight rules.
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world().step();
      host::rules::advanceFightRules(world());
    }
  }
  // Frames until the predicate holds (at most `limit`); returns the frames run.
  template <typename Done>
  int runUntil(Done done, int limit) {
    int frames = 0;
    while (frames < limit && !done()) run(), ++frames;
    return frames;
  }
};

// Hit points in the game's 1/256 units, for tables of expected damage.
constexpr int fixed(double hitPoints) { return static_cast<int>(hitPoints * 256); }

}  // namespace fight
