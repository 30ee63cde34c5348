#pragma once
// The army and its waves: units gather at a rally point outside the main base; when the gathering
// is as large as the next wave should be, it attack-moves on the nearest enemy building it knows of
// (or the enemy start, found or guessed). A wave that has lost too much of what it set out with
// turns back, and the next one waits to be larger. Once nothing of the enemy is known any more, the
// army hunts: it sweeps the base sites it has not looked at, then random spots. Enemies at home
// call the army back (the defence says when).
#include <map>
#include <set>
#include <vector>

#include "host/opponent/Context.h"

namespace host::opponent {

class Army {
 public:
  enum class Phase { Gathering, Attacking, Defending };

  void update(Context& ctx);
  Phase phase() const { return phase_; }
  int wavesSent() const { return waves_; }
  // The army's middle (its ground units'), or None with no army.
  BWAPI::Position centre(const Context& ctx) const;

 private:
  std::vector<HostUnit*> members(const Context& ctx) const;
  BWAPI::Position rally(Context& ctx);
  BWAPI::Position chooseTarget(Context& ctx, BWAPI::Position from);
  void gather(Context& ctx, const std::vector<HostUnit*>& units);
  void attack(Context& ctx, const std::vector<HostUnit*>& units);
  void defend(Context& ctx, const std::vector<HostUnit*>& units);
  void order(Context& ctx, HostUnit& unit, OrderKind kind, BWAPI::Position where, bool force);
  // Whether an idle unit that was sent to `where` lately should be left to itself for now.
  bool orderedLately(const Context& ctx, const HostUnit& unit, BWAPI::Position where) const;

  Phase phase_ = Phase::Gathering;
  int waveSupply_ = -1;  // on-screen supply the next wave waits for
  int launchValue_ = 0;
  int waves_ = 0;
  std::set<int> wave_;   // ids of the units that set out with the current wave
  struct LastOrder {
    BWAPI::Position where;
    int frame;
  };
  std::map<int, LastOrder> lastOrders_;  // by unit id
  BWAPI::Position target_ = BWAPI::Positions::None;
  int targetSince_ = 0;
  BWAPI::Position rally_ = BWAPI::Positions::None;
  std::vector<bool> looked_;  // base sites seen since the hunt began, by index
  bool startCleared_ = false;
};

}  // namespace host::opponent
