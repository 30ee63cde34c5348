#pragma once
// A built-in player: one race's plan at one strength, carried out by its parts in turn, each on a
// period of its own so that no frame does everything.
#include <cstdint>

#include "host/opponent/Army.h"
#include "host/opponent/BuildOrder.h"
#include "host/opponent/BuiltInOpponent.h"
#include "host/opponent/Context.h"
#include "host/opponent/Defence.h"
#include "host/opponent/Economy.h"
#include "host/opponent/Lookouts.h"
#include "host/opponent/NuclearStrike.h"
#include "host/opponent/Production.h"
#include "host/opponent/Scouting.h"
#include "host/opponent/Spellcasting.h"

namespace host::opponent {

class Opponent final : public BuiltInOpponent {
 public:
  Opponent(HostPlayer& player, OpponentStrength strength, std::uint32_t seed);
  void onFrame(World& world) override;
  bool hasGivenUp() const override { return givenUp_; }

  // For tests and reports.
  const Context& context() const { return *ctx_; }
  const Army& army() const { return army_; }
  const NuclearStrike& nuclearStrike() const { return nuke_; }

 private:
  bool gameLost() const;

  HostPlayer& player_;
  OpponentStrength strength_;
  std::uint32_t seed_;
  std::unique_ptr<Context> ctx_;
  Economy economy_;
  BuildOrder buildOrder_;
  Production production_;
  Army army_;
  Defence defence_;
  Scouting scouting_;
  Spellcasting spells_;
  Lookouts lookouts_;
  NuclearStrike nuke_;
  bool givenUp_ = false;
};

}  // namespace host::opponent
