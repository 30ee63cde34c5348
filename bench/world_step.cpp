// How fast the world advances: two Terran bases on a 128 x 128 tournament map, about 200 units in
// all: workers mining, barracks training without pause, and marines walking (with paths around the
// map's cliffs and buildings) to one seeded random point after another. One iteration is one frame;
// the counter reports frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "host/map/Bwmap.h"
#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

namespace {

using namespace BWAPI;

constexpr int kWorkersPerBase = 24;
constexpr int kBarracksPerBase = 2;
constexpr int kMarinesPerBase = 70;
// New marines keep coming; the oldest one falls (as in a fight) whenever a side has more than this.
constexpr int kUnitsPerSide = 100;
constexpr int kWalkRadius = 24 * 32;  // marines roam this far (pixels) around their base
constexpr int kHousekeepingPeriod = 24;
constexpr unsigned kSeed = 20261217;

struct Base {
  host::HostPlayer* player;
  host::HostUnit* depot;
  std::vector<host::HostUnit*> barracks;
};

class Field {
 public:
  Field() : scenario_(host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/fighting-spirit.bwmap"), Races::Terran) {
    scenario_.addMapResources();
    const auto& starts = scenario_.world().map().startLocations;
    setUp(scenario_.self(), starts[0]);
    setUp(scenario_.enemy(), starts[3]);
    scenario_.setRevealAll(false);
  }

  // One frame, with the orders a player would give now and then.
  void frame() {
    if (scenario_.world().frame() % kHousekeepingPeriod == 0) housekeeping();
    scenario_.world().step();
  }

  int liveUnits() { return static_cast<int>(scenario_.self()->ownUnits().size() + scenario_.enemy()->ownUnits().size()); }

 private:
  void setUp(host::HostPlayer* player, TilePosition start) {
    host::World& world = scenario_.world();
    host::rules::createStartingUnits(world, *player, start);
    Base base{player, nullptr, {}};
    for (BWAPI::Unit* unit : player->ownUnits())
      if (unit->getType().isResourceDepot()) base.depot = static_cast<host::HostUnit*>(unit);
    const Position centre = base.depot->getPosition();
    for (int i = 4; i < kWorkersPerBase; ++i) world.createUnit(player, UnitTypes::Terran_SCV, centre + Position(0, 64));
    // Barracks beside the depot, away from the mineral line (which lies toward the map edge).
    const int away = centre.x < world.map().width * 16 ? 1 : -1;
    for (int i = 0; i < kBarracksPerBase; ++i) {
      const TilePosition tile(start.x - away * 7 - (away < 0 ? 0 : 0), start.y + 4 * i + (start.y < 64 ? 4 : -8));
      base.barracks.push_back(world.createUnitAtTile(player, UnitTypes::Terran_Barracks, tile));
    }
    for (int i = 0; i < kMarinesPerBase; ++i) world.createUnit(player, UnitTypes::Terran_Marine, centre + Position(away * -96, 96));
    host::rules::recountSupply(world, *player);
    bases_.push_back(base);
    for (BWAPI::Unit* unit : player->ownUnits())
      if (unit->getType().isWorker()) unit->rightClick(nearestPatch(*unit));
  }

  BWAPI::Unit* nearestPatch(const BWAPI::Unit& worker) {
    BWAPI::Unit* best = nullptr;
    for (BWAPI::Unit* patch : scenario_.world().minerals())
      if (best == nullptr || worker.getDistance(patch) < worker.getDistance(best)) best = patch;
    return best;
  }

  void housekeeping() {
    host::World& world = scenario_.world();
    for (Base& base : bases_) {
      base.player->setMinerals(10000);
      base.player->setSupply(base.player->supplyUsed(), 400);
      for (host::HostUnit* barracks : base.barracks)
        if (barracks->trainingQueue().size() < 2) world.issue(*barracks, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Terran_Marine});
      for (BWAPI::Unit* unit : base.player->ownUnits()) {
        if (static_cast<int>(base.player->ownUnits().size()) <= kUnitsPerSide) break;
        if (unit->getType() == UnitTypes::Terran_Marine) {
          world.killUnit(static_cast<host::HostUnit*>(unit));
          break;
        }
      }
      for (BWAPI::Unit* unit : base.player->ownUnits()) {
        auto* own = static_cast<host::HostUnit*>(unit);
        if (own->getType() != UnitTypes::Terran_Marine || !own->isIdle()) continue;
        std::uniform_int_distribution<int> offset(-kWalkRadius, kWalkRadius);
        const Position goal(std::clamp(base.depot->getPosition().x + offset(random_), 0, world.map().width * 32 - 1),
                            std::clamp(base.depot->getPosition().y + offset(random_), 0, world.map().height * 32 - 1));
        world.issue(*own, {.kind = host::OrderKind::Move, .position = goal});
      }
    }
  }

  host::Scenario scenario_;
  std::vector<Base> bases_;
  std::mt19937 random_{kSeed};
};

void BM_WorldStep(benchmark::State& state) {
  Field field;
  for (int i = 0; i < 200; ++i) field.frame();  // everyone under way
  for (auto _ : state) field.frame();
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["units"] = field.liveUnits();
}
BENCHMARK(BM_WorldStep)->Iterations(20000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
