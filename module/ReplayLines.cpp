/*
 * Formats the replay's text: a roster of the players printed locally, and timestamped building
 * events sent to all players.
 */
#include "module/ReplayLines.h"

namespace {

constexpr int kFramesPerSecond = 24;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void printReplayPlayers() {
  BWAPI::Broodwar->printf("The following players are in this replay:");
  // The host's player set iterates by id, so the roster comes out in the same order on every run.
  for (const BWAPI::Player* player : BWAPI::Broodwar->getPlayers())
    if (!player->getUnits().empty() && !player->isNeutral())
      BWAPI::Broodwar->printf("%s, playing as a %s", player->getName().c_str(),
                              player->getRace().getName().c_str());
}

void sendReplayEventLine(BWAPI::Unit* unit, const char* verb) {
  // Integer division drops partial seconds; frame 1500 gives 62 seconds, which prints as 01:02.
  const int seconds = BWAPI::Broodwar->getFrameCount() / kFramesPerSecond;
  BWAPI::Broodwar->sendText("%.2d:%.2d: %s %s a %s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute,
                            unit->getPlayer()->getName().c_str(), verb, unit->getType().getName().c_str());
}
