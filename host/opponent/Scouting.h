#pragma once
// Finding the enemy: at the plan's supply a worker walks the other start locations, nearest first,
// until the enemy's is found, then goes back to work; a lost scout is replaced after a while. A Zerg
// player also sends its first Overlord toward the nearest other start.
#include "host/opponent/Context.h"

namespace host::opponent {

class Scouting {
 public:
  void update(Context& ctx);
  bool scouting() const { return scout_ != nullptr; }

 private:
  BWAPI::Position nextStart(const Context& ctx, BWAPI::Position from) const;
  void release(Context& ctx);

  HostUnit* scout_ = nullptr;
  BWAPI::Position goal_ = BWAPI::Positions::None;
  int sentAt_ = -1;
  bool overlordSent_ = false;
};

}  // namespace host::opponent
