#pragma once
// Sets up a match world: the module's Terran player, one opponent, the neutral player, their forces,
// start locations chosen by seed, each race's starting units and stock, and the map's neutral units.
#include <cstdint>
#include <memory>
#include <string>

#include <BWAPI/SmallTypes.h>

#include "host/map/MapData.h"
#include "host/world/World.h"

namespace host {

struct MatchPlayers {
  HostPlayer* bot = nullptr;
  HostPlayer* opponent = nullptr;
  HostPlayer* neutral = nullptr;
};

struct PlayerSpec {
  std::string name;
  BWAPI::Race race;
};

// Fills an empty world with two players in forces of their own (the first is the viewer), the
// neutral player with the map's neutral units, start locations chosen by seed and the starting
// units. A map with fewer than two start locations leaves the second player (or both) without a
// start and without starting units. The seed also drives the game's own chance (the fight rules'
// random numbers).
MatchPlayers setUpPlayers(World& world, const PlayerSpec& first, const PlayerSpec& second, std::uint32_t seed);

// The bot's Terran player against a built-in opponent of the race.
MatchPlayers setUpMatch(World& world, BWAPI::Race opponentRace, std::uint32_t seed);

// A replay's two built-in players of the races ("Zerg Computer" and the like; a second player of
// the same race is "... Computer 2", as every player needs a name of its own).
MatchPlayers setUpReplay(World& world, BWAPI::Race firstRace, BWAPI::Race secondRace, std::uint32_t seed);

// The race a replay's second player takes when none is asked for: one other than the first's.
BWAPI::Race otherRace(BWAPI::Race race);

BWAPI::Race parseRace(const std::string& name);  // "zerg", "terran", "protoss"; Races::Unknown otherwise

}  // namespace host
