#include "host/match/MatchSetup.h"

#include <random>

namespace host {
namespace {

// Workers start in a row under the depot, as the game lays them out.
void placeWorkers(World& world, HostPlayer& player, BWAPI::TilePosition depot, BWAPI::UnitType depotType) {
  const BWAPI::UnitType worker = player.getRace().getWorker();
  const int y = (depot.y + depotType.tileHeight()) * 32 + 12;
  for (int i = 0; i < kStartingWorkers; ++i)
    world.createUnit(&player, worker, BWAPI::Position(depot.x * 32 + 16 + i * 24, y));
}

}  // namespace

void placeStartingUnits(World& world, HostPlayer& player) {
  const BWAPI::TilePosition start = player.getStartLocation();
  if (start == BWAPI::TilePositions::None) return;
  const BWAPI::UnitType depot = player.getRace().getCenter();
  HostUnit* center = world.createUnitAtTile(&player, depot, start);
  placeWorkers(world, player, start, depot);
  if (player.getRace() == BWAPI::Races::Zerg) {
    for (int i = 0; i < 3; ++i)
      world.createUnit(&player, BWAPI::UnitTypes::Zerg_Larva,
                       BWAPI::Position(center->getPosition().x - 40 + i * 20, center->getPosition().y + 40));
    world.createUnit(&player, BWAPI::UnitTypes::Zerg_Overlord,
                     BWAPI::Position(center->getPosition().x, center->getPosition().y - 64));
  }
  player.setMinerals(kStartingMinerals);
}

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

  for (const NeutralUnit& neutral : world.map().neutralUnits) {
    HostUnit* unit = world.createUnitAtTile(players.neutral, BWAPI::UnitType(neutral.typeId), neutral.tile);
    unit->setResources(neutral.amount);
  }

  std::vector<BWAPI::TilePosition> starts = world.map().startLocations;
  // Our own shuffle over mt19937's fixed sequence: the same seed picks the same starts everywhere.
  std::mt19937 random(seed);
  for (std::size_t i = starts.size(); i > 1; --i) std::swap(starts[i - 1], starts[random() % i]);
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

BWAPI::Race parseRace(const std::string& name) {
  if (name == "zerg") return BWAPI::Races::Zerg;
  if (name == "terran") return BWAPI::Races::Terran;
  if (name == "protoss") return BWAPI::Races::Protoss;
  return BWAPI::Races::Unknown;
}

}  // namespace host
