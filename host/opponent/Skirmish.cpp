/*
 * Plays one match between two sides on a fresh World with no module attached. Each side with a
 * strength gets a built-in player; each frame every player acts before the world steps. A side is
 * out when its player has given up or it owns no building, and the match ends then unless
 * playToLimit keeps the world running. The final tallies are read after the loop.
 */
#include "host/opponent/Skirmish.h"

#include <memory>

#include "host/match/MatchSetup.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host {
namespace {

int buildingsOf(const HostPlayer& player) {
  int n = 0;
  // Counts every owned unit whose type is a building, whatever its state.
  for (BWAPI::Unit* unit : player.ownUnits()) n += unit->getType().isBuilding() ? 1 : 0;
  return n;
}

}  // namespace

SkirmishResult playSkirmish(const MapData& map, const SkirmishSide& first, const SkirmishSide& second,
                            std::uint32_t seed, int frameLimit, bool playToLimit) {
  World world(map);
  const MatchPlayers players =
      setUpPlayers(world, {"First", first.race}, {"Second", second.race}, seed);
  HostPlayer* sides[2] = {players.bot, players.opponent};
  std::unique_ptr<BuiltInOpponent> ai[2];
  if (first.strength) ai[0] = makeBuiltInOpponent(*sides[0], *first.strength, seed);
  // The second side gets seed + 1, so its random stream differs from the first's.
  if (second.strength) ai[1] = makeBuiltInOpponent(*sides[1], *second.strength, seed + 1);
  SkirmishResult result;
  for (int side = 0; side < 2; ++side) result.starts[side] = sides[side]->getStartLocation();
  for (int frame = 0; frame < frameLimit; ++frame) {
    for (auto& player : ai)
      if (player) player->onFrame(world);
    // When the loop breaks, the world does not step for this last frame, yet it is counted.
    result.frames = frame + 1;
    if (result.endFrame < 0) {
      for (int side = 0; side < 2; ++side) {
        // Both sides are checked in order; if both are out on the same frame the second check
        // wins, so the winner is 0.
        result.gaveUp[side] = ai[side] && ai[side]->hasGivenUp();
        if (result.gaveUp[side] || buildingsOf(*sides[side]) == 0) {
          result.winner = 1 - side;
          result.endFrame = frame;
        }
      }
      // With playToLimit the loop goes on, but this block is skipped from then on since endFrame
      // is set, so winner and gaveUp stay as they were.
      if (result.endFrame >= 0 && !playToLimit) break;
    }
    world.step();
    world.takeEvents();  // nobody listens; keep the queue short
  }
  for (int side = 0; side < 2; ++side) {
    // Read after the loop, so with playToLimit these are the values at the frame limit, not at the
    // end frame.
    result.buildingsLeft[side] = buildingsOf(*sides[side]);
    result.supplyUsed[side] = sides[side]->supplyUsed();
    result.minerals[side] = sides[side]->minerals();
  }
  return result;
}

}  // namespace host
