// A match's start: each player's starting units at its start location, with the supply they give
// and use counted from frame 0, and start locations that the seed picks the same way every run.
#include <gtest/gtest.h>

#include "host/map/Bwmap.h"
#include "host/match/MatchSetup.h"

using namespace BWAPI;

namespace {

host::MapData python() { return host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap"); }

TEST(MatchSetup, EveryRaceStartsWithItsDepotWorkersAndSupply) {
  struct Case {
    Race race;
    int supplyTotal;  // half units, as the game counts them
    int supplyUsed;
    int units;
  };
  const Case cases[] = {
      {Races::Terran, 20, 8, 5},
      {Races::Protoss, 18, 8, 5},
      {Races::Zerg, 18, 8, 9},  // the Hatchery's 1 and the Overlord's 8, three larvae
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race.getName());
    host::World world(python());
    const host::MatchPlayers players = host::setUpMatch(world, c.race, 3);
    const host::HostPlayer& opponent = *players.opponent;
    EXPECT_EQ(opponent.supplyTotal(), c.supplyTotal);
    EXPECT_EQ(opponent.supplyUsed(), c.supplyUsed);
    EXPECT_EQ(opponent.minerals(), 50);
    EXPECT_EQ(static_cast<int>(opponent.ownUnits().size()), c.units);
    EXPECT_EQ(players.bot->supplyTotal(), 20);
    EXPECT_NE(players.bot->getStartLocation(), opponent.getStartLocation());
  }
}

TEST(MatchSetup, TheSeedPicksTheStartsTheSameWayEveryRun) {
  for (std::uint32_t seed : {1u, 2u, 77u}) {
    host::World first(python()), second(python());
    const host::MatchPlayers a = host::setUpMatch(first, Races::Zerg, seed);
    const host::MatchPlayers b = host::setUpMatch(second, Races::Zerg, seed);
    EXPECT_EQ(a.bot->getStartLocation(), b.bot->getStartLocation());
    EXPECT_EQ(a.opponent->getStartLocation(), b.opponent->getStartLocation());
  }
}

}  // namespace
