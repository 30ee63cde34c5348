#pragma once
// The nuclear strike: once the Nuclear Silo has its missile, a Ghost leaves the army, walks (cloaked
// when enemies are near) to within its sight of the nearest enemy building it knows of and calls the
// strike there. A refused call is tried again a little later; after a call the Ghost holds still
// while the missile comes down, then rejoins the army.
#include "host/opponent/Context.h"

namespace host::opponent {

class NuclearStrike {
 public:
  void update(Context& ctx);
  int calls() const { return calls_; }        // strikes the rules accepted
  int attempts() const { return attempts_; }  // strikes ordered, accepted or not

 private:
  bool armed(Context& ctx);
  void release(Context& ctx);

  HostUnit* ghost_ = nullptr;
  bool sawMissileTraining_ = false;
  bool armed_ = false;
  int calledAt_ = -1;
  int lastAttempt_ = -1;
  int calls_ = 0;
  int attempts_ = 0;
};

}  // namespace host::opponent
