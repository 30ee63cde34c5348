#pragma once
// The host's own computer players: a built-in opponent plays one player of the world on the same
// rules as a module, by issuing orders to its own units between frames.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/world/World.h"

namespace host {

enum class OpponentStrength {
  Easy,  // slow build-up, small waves: a first test for a bot
  Hard,  // plays to win: fast economy, expansions, tech and large waves
};

const char* strengthName(OpponentStrength strength);  // "easy", "hard"
std::optional<OpponentStrength> parseStrength(const std::string& name);

class BuiltInOpponent {
 public:
  virtual ~BuiltInOpponent() = default;

  // Looks at the world and issues this frame's orders through World::issue. Called once per frame,
  // after the module's frame call and before the world steps.
  virtual void onFrame(World& world) = 0;

  // True once the opponent judges its game lost; the match then lets it say "gg" and leave.
  virtual bool hasGivenUp() const = 0;
};

// The built-in player for `player`'s race; `seed` drives every choice it makes at random, so a
// match replays identically.
std::unique_ptr<BuiltInOpponent> makeBuiltInOpponent(HostPlayer& player, OpponentStrength strength,
                                                     std::uint32_t seed);

}  // namespace host
