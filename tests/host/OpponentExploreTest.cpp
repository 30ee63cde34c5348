/*
 * Traces a built-in player through a long game on a real map, and runs only when OPP_MAP and
 * OPP_RACE are set. The opponent slot is a Hard player of the given race. The bot's slot stays
 * idle, or is played by a second Hard player when OPP_ENEMY is set. Every 1000 frames, and on the
 * last frame, it prints each side's resources, supply and unit counts. It stops with WIN once the
 * bot's side has no building left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "host/map/Bwmap.h"
#include "host/match/MatchSetup.h"
#include "host/opponent/BuiltInOpponent.h"
#include "host/rules/Rules.h"

using namespace BWAPI;

TEST(OpponentExplore, Trace) {
  const char* mapName = std::getenv("OPP_MAP");
  const char* raceName = std::getenv("OPP_RACE");
  if (!mapName || !raceName) GTEST_SKIP();
  // OPP_FRAMES limits the frames run. Without it the trace runs 20000 frames.
  const int limit = std::getenv("OPP_FRAMES") ? std::atoi(std::getenv("OPP_FRAMES")) : 20000;
  host::World world(host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/" + mapName + ".bwmap"));
  const Race race = host::parseRace(raceName);
  const char* enemyName = std::getenv("OPP_ENEMY");
  const Race enemyRace = enemyName ? host::parseRace(enemyName) : Races::Terran;
  auto players = host::setUpPlayers(world, {"Idle", enemyRace}, {"AI", race}, 3);
  // Supply is recounted for both sides after setup, before the first frame is played.
  host::rules::recountSupply(world, *players.bot);
  host::rules::recountSupply(world, *players.opponent);
  auto ai = host::makeBuiltInOpponent(*players.opponent, host::OpponentStrength::Hard, 3);
  std::unique_ptr<host::BuiltInOpponent> other;
  if (enemyName) other = host::makeBuiltInOpponent(*players.bot, host::OpponentStrength::Hard, 4);
  for (int f = 0; f < limit; ++f) {
    ai->onFrame(world);
    if (other) other->onFrame(world);
    if (f % 1000 == 0 || f == limit - 1) {
      for (host::HostPlayer* p : {players.opponent, players.bot}) {
        std::map<std::string, int> counts;
        // Unfinished units get a "*" after their type name, so they are counted apart from
        // finished ones. The map prints the keys sorted by name.
        for (Unit* u : p->ownUnits()) counts[u->getType().getName() + (u->isCompleted() ? "" : "*")]++;
        // Supply is halved here to match the on-screen figures, since it is stored at twice that
        // scale.
        std::printf("f%d %s min %d gas %d sup %d/%d:", f, p->getName().c_str(), p->minerals(), p->gas(), p->supplyUsed() / 2, p->supplyTotal() / 2);
        for (auto& [n, c] : counts) std::printf(" %s=%d", n.c_str(), c);
        std::printf("\n");
      }
    }
    int b = 0;
    for (Unit* u : players.bot->ownUnits()) b += u->getType().isBuilding();
    // The check runs before the step, so a bot side that starts without buildings ends the trace
    // at frame 0.
    if (b == 0) { std::printf("WIN at %d\n", f); break; }
    world.step();
    // The frame's events are taken and dropped, since nothing in this trace reads them.
    world.takeEvents();
  }
}
