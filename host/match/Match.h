#pragma once
// One match: a module plays in a world, frame by frame, with every event call at its time, until a
// player has no buildings left, a built-in opponent gives up and leaves, or the frame limit comes.
#include <functional>
#include <string>
#include <vector>

#include <BWAPI/AIModule.h>

#include "host/opponent/BuiltInOpponent.h"
#include "host/report/MatchOutcome.h"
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

// A built-in opponent and the player it plays.
struct OpponentSeat {
  BuiltInOpponent* opponent = nullptr;
  HostPlayer* player = nullptr;
};

// What a built-in opponent says before it leaves a lost game.
inline constexpr const char* kGiveUpText = "gg";

struct MatchResult {
  int frames = 0;
  bool moduleThreadTimedOut = false;
  // How the match ended as the frame loop saw it (between the world's first two players); the module's
  // onEnd heard whether the viewer won it.
  MatchOutcome outcome;
  // Seconds the module spent in its callbacks, per frame.
  std::vector<double> moduleSecondsPerFrame;
};

class Match {
 public:
  // The module plays as the world's viewer (or watches a replay); the built-in opponents play their
  // own players and give their orders after the module's frame call.
  Match(World& world, BWAPI::AIModule& module, MatchSchedule schedule, std::vector<OpponentSeat> opponents = {});

  // Runs to the end: the frame on which a player (of the world's first two) has no building left or
  // has left, or else the frame limit. `afterFrame` (optional) is called after each frame's callbacks.
  MatchResult run(const std::function<void(int frame)>& afterFrame = {});

 private:
  void deliverPending(int frame);
  // An opponent that has given up says so and leaves; true when one did this frame.
  bool letGiveUps();
  bool isOver() const;

  World& world_;
  BWAPI::AIModule& module_;
  MatchSchedule schedule_;
  std::vector<OpponentSeat> opponents_;
};

// The two players a match is between: the world's first two players that are not neutral (the
// module's player first in a live match). Null where the world has fewer.
std::pair<HostPlayer*, HostPlayer*> contenders(const World& world);

}  // namespace host
