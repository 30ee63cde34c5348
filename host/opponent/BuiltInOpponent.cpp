#include "host/opponent/BuiltInOpponent.h"

namespace host {
namespace {

// Stands still until the real players are written.
class IdleOpponent final : public BuiltInOpponent {
 public:
  void onFrame(World&) override {}
  bool hasGivenUp() const override { return false; }
};

}  // namespace

const char* strengthName(OpponentStrength strength) {
  return strength == OpponentStrength::Easy ? "easy" : "hard";
}

std::optional<OpponentStrength> parseStrength(const std::string& name) {
  if (name == "easy") return OpponentStrength::Easy;
  if (name == "hard") return OpponentStrength::Hard;
  return std::nullopt;
}

std::unique_ptr<BuiltInOpponent> makeBuiltInOpponent(HostPlayer&, OpponentStrength, std::uint32_t) {
  return std::make_unique<IdleOpponent>();
}

}  // namespace host
