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

// Starting stock of every race.
constexpr int kStartingMinerals = 50;
constexpr int kStartingWorkers = 4;

// Fills an empty world. The bot's player is the viewer; a map with fewer than two start locations
// leaves the opponent (or both) without a start and without starting units.
MatchPlayers setUpMatch(World& world, BWAPI::Race opponentRace, std::uint32_t seed);

// A player's starting units at its start tile: the race's depot and workers (and Zerg larvae and an
// Overlord).
void placeStartingUnits(World& world, HostPlayer& player);

BWAPI::Race parseRace(const std::string& name);  // "zerg", "terran", "protoss"; Races::Unknown otherwise

}  // namespace host
