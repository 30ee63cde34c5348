/*
 * Converts strengths to and from their names, and builds the concrete opponent::Opponent behind
 * the BuiltInOpponent interface.
 */
#include "host/opponent/BuiltInOpponent.h"

#include "host/opponent/Opponent.h"

namespace host {

const char* strengthName(OpponentStrength strength) {
  // Every value other than Easy is named "hard", so parseStrength(strengthName(s)) gives back s
  // for both strengths.
  return strength == OpponentStrength::Easy ? "easy" : "hard";
}

std::optional<OpponentStrength> parseStrength(const std::string& name) {
  if (name == "easy") return OpponentStrength::Easy;
  if (name == "hard") return OpponentStrength::Hard;
  return std::nullopt;
}

std::unique_ptr<BuiltInOpponent> makeBuiltInOpponent(HostPlayer& player, OpponentStrength strength, std::uint32_t seed) {
  return std::make_unique<opponent::Opponent>(player, strength, seed);
}

}  // namespace host
