/*
 * Fills a world for a match or replay. setUpMatch and setUpReplay only choose names and races,
 * then call setUpPlayers. That function adds the players and their forces, makes the first player
 * the viewer, seeds the fight rules and places the map's neutral units. It then shuffles the start
 * locations by seed and gives each player its starting units. Start locations must be set before
 * placeStartingUnits, which reads them. Vision is updated last, once every unit exists.
 */
#include "host/match/MatchSetup.h"

#include <random>

#include "host/rules/CombatRules.h"
#include "host/rules/Rules.h"

namespace host {
namespace {

// A player's starting units at its start tile, as the rules lay them out and count their supply.
void placeStartingUnits(World& world, HostPlayer& player) {
  const BWAPI::TilePosition start = player.getStartLocation();
  // A player left at TilePositions::None, which happens when the map has too few starts, gets no
  // units.
  if (start != BWAPI::TilePositions::None) rules::createStartingUnits(world, player, start);
}

}  // namespace

MatchPlayers setUpPlayers(World& world, const PlayerSpec& first, const PlayerSpec& second, std::uint32_t seed) {
  MatchPlayers players;
  players.bot = world.addPlayer(first.name, first.race);
  players.opponent = world.addPlayer(second.name, second.race);
  players.neutral = world.addPlayer("Neutral", BWAPI::Races::None, true);
  HostForce* firstForce = world.addForce("Force 1");
  HostForce* secondForce = world.addForce("Force 2");
  firstForce->addPlayer(players.bot);
  players.bot->setForce(firstForce);
  secondForce->addPlayer(players.opponent);
  players.opponent->setForce(secondForce);
  world.setViewer(players.bot);
  rules::seedFightRandom(world, seed);

  for (const NeutralUnit& neutral : world.map().neutralUnits) {
    HostUnit* unit = world.createUnitAtTile(players.neutral, BWAPI::UnitType(neutral.typeId), neutral.tile);
    // Every neutral gets its map amount, which is 0 for units that are not resources.
    unit->setResources(neutral.amount);
  }

  std::vector<BWAPI::TilePosition> starts = world.map().startLocations;
  // Our own shuffle over mt19937's fixed sequence: the same seed picks the same starts everywhere.
  std::mt19937 random(seed);
  // This is a Fisher-Yates shuffle from the back. For 3 starts it swaps starts[2] with starts[r %
  // 3], then starts[1] with starts[r % 2]. Only the first two results are used.
  for (std::size_t i = starts.size(); i > 1; --i) std::swap(starts[i - 1], starts[random() % i]);
  // With one start only the bot gets one. With none, neither player does.
  if (!starts.empty()) players.bot->setStartLocation(starts[0]);
  if (starts.size() > 1) players.opponent->setStartLocation(starts[1]);
  placeStartingUnits(world, *players.bot);
  placeStartingUnits(world, *players.opponent);
  world.updateVision();
  return players;
}

MatchPlayers setUpMatch(World& world, BWAPI::Race opponentRace, std::uint32_t seed) {
  return setUpPlayers(world, {"Brivane", BWAPI::Races::Terran}, {opponentRace.getName() + " Computer", opponentRace},
                      seed);
}

MatchPlayers setUpReplay(World& world, BWAPI::Race firstRace, BWAPI::Race secondRace, std::uint32_t seed) {
  const std::string firstName = firstRace.getName() + " Computer";
  std::string secondName = secondRace.getName() + " Computer";
  // Two players of the same race would share a name, so the second becomes "... Computer 2".
  if (secondName == firstName) secondName += " 2";
  return setUpPlayers(world, {firstName, firstRace}, {secondName, secondRace}, seed);
}

BWAPI::Race otherRace(BWAPI::Race race) {
  // Terran pairs with Zerg. Every other race, Protoss included, pairs with Terran.
  return race == BWAPI::Races::Terran ? BWAPI::Races::Zerg : BWAPI::Races::Terran;
}

BWAPI::Race parseRace(const std::string& name) {
  if (name == "zerg") return BWAPI::Races::Zerg;
  if (name == "terran") return BWAPI::Races::Terran;
  if (name == "protoss") return BWAPI::Races::Protoss;
  // Matching is exact and case-sensitive, so "Zerg" or "zerg " gives Unknown.
  return BWAPI::Races::Unknown;
}

}  // namespace host
