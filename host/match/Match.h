#pragma once
// One match: a module plays in a world, frame by frame, with every event call at its time.
#include <functional>
#include <string>
#include <vector>

#include <BWAPI/AIModule.h>

#include "host/opponent/BuiltInOpponent.h"
#include "host/world/HostGame.h"
#include "host/world/World.h"

namespace host {

// Text typed by the local user at a frame (reaches onSendText), or a game save (onSaveGame).
struct TimedText {
  int frame;
  std::string text;
};

struct MatchSchedule {
  int frameLimit = 86400;  // tournaments end matches here
  std::vector<TimedText> typed;
  std::vector<TimedText> saves;
};

struct MatchResult {
  int frames = 0;
  bool moduleThreadTimedOut = false;
  // Seconds the module spent in its callbacks, per frame.
  std::vector<double> moduleSecondsPerFrame;
};

class Match {
 public:
  // The module plays as the world's viewer (or watches a replay); the built-in opponents play their
  // own players and give their orders after the module's frame call.
  Match(World& world, BWAPI::AIModule& module, MatchSchedule schedule,
        std::vector<BuiltInOpponent*> opponents = {});

  // Runs to the frame limit. `afterFrame` (optional) is called after each frame's callbacks.
  MatchResult run(const std::function<void(int frame)>& afterFrame = {});

 private:
  void deliverPending(int frame);

  World& world_;
  BWAPI::AIModule& module_;
  MatchSchedule schedule_;
  std::vector<BuiltInOpponent*> opponents_;
};

}  // namespace host
