// Standard engagements on an open field, fought out under the host's rules (movement from the rules
// of the frame step, then the fight rules): both sides attack-move through each other's starting
// spot until one side has nothing left. Counters: the winner (1 the first side, 2 the second, 0 none
// within the frame limit), the survivors of each side, their hit points and shields left, and the
// frames the fight took. Every run of a fight gives the same result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/rules/CombatRules.h"
#include "host/scenario/Scenario.h"

namespace {

using namespace BWAPI;

constexpr int kFrameLimit = 5000;
constexpr int kGap = 4;  // pixels between the boxes of neighbours in a group
constexpr int kColumns = 4;
constexpr int kFirstLine = 600;   // x of the first side's group
constexpr int kSecondLine = 1300; // x of the second side's group
constexpr int kMiddleY = 1024;

struct Group {
  UnitType type;
  int count;
  bool stimmed = false;  // uses Stim Packs as the fight begins (the side has researched it)
};

struct Outcome {
  int winner = 0;
  int survivors[2] = {0, 0};
  int health[2] = {0, 0};
  int frames = 0;
};

void place(host::Scenario& s, host::HostPlayer* owner, const std::vector<Group>& groups, int lineX, int facing,
           std::vector<host::HostUnit*>& units) {
  int row = 0;
  for (const Group& group : groups) {
    for (int i = 0; i < group.count; ++i, ++row) {
      // Units stand apart, as the game's units, which never overlap, would.
      const int spacing = std::max(group.type.dimensionLeft() + group.type.dimensionRight(),
                                   group.type.dimensionUp() + group.type.dimensionDown()) + 1 + kGap;
      const int column = row % kColumns;
      const int line = row / kColumns;
      const Position at(lineX - facing * line * spacing, kMiddleY + (column - kColumns / 2) * spacing);
      host::HostUnit* unit = s.addAt(group.type, at, owner);
      if (group.type.isSpellcaster()) unit->setEnergy(group.type.maxEnergy() / 4);
      if (group.stimmed) {
        owner->setResearched(TechTypes::Stim_Packs, true);
        s.world().issue(*unit, {.kind = host::OrderKind::UseTech, .tech = TechTypes::Stim_Packs});
      }
      units.push_back(unit);
    }
  }
}

int living(const std::vector<host::HostUnit*>& units, int* health) {
  int count = 0;
  *health = 0;
  for (const host::HostUnit* unit : units)
    if (unit->alive()) ++count, *health += unit->getHitPoints() + unit->getShields();
  return count;
}

Outcome fight(const std::vector<Group>& first, const std::vector<Group>& second) {
  host::Scenario s(host::openMap(64, 64));
  std::vector<host::HostUnit*> sides[2];
  place(s, s.self(), first, kFirstLine, 1, sides[0]);
  place(s, s.enemy(), second, kSecondLine, -1, sides[1]);
  const Position goals[2] = {{kSecondLine + 300, kMiddleY}, {kFirstLine - 300, kMiddleY}};
  for (int side = 0; side < 2; ++side) {
    for (host::HostUnit* unit : sides[side]) {
      if (unit->getType() == UnitTypes::Terran_Siege_Tank_Siege_Mode) s.world().issue(*unit, {.kind = host::OrderKind::HoldPosition});
      else s.world().issue(*unit, {.kind = host::OrderKind::AttackMove, .position = goals[side]});
    }
  }
  Outcome outcome;
  for (outcome.frames = 0; outcome.frames < kFrameLimit; ++outcome.frames) {
    s.world().step();
    host::rules::advanceFightRules(s.world());
    outcome.survivors[0] = living(sides[0], &outcome.health[0]);
    outcome.survivors[1] = living(sides[1], &outcome.health[1]);
    if (outcome.survivors[0] == 0 || outcome.survivors[1] == 0) break;
  }
  if (outcome.survivors[1] == 0 && outcome.survivors[0] > 0) outcome.winner = 1;
  if (outcome.survivors[0] == 0 && outcome.survivors[1] > 0) outcome.winner = 2;
  return outcome;
}

void report(benchmark::State& state, const char* name, const Outcome& outcome) {
  state.counters["winner"] = outcome.winner;
  state.counters["survivors1"] = outcome.survivors[0];
  state.counters["survivors2"] = outcome.survivors[1];
  state.counters["health1"] = outcome.health[0];
  state.counters["health2"] = outcome.health[1];
  state.counters["frames"] = outcome.frames;
  std::fprintf(stderr, "%-40s winner %d  survivors %2d vs %2d  health %4d vs %4d  frames %d\n", name, outcome.winner,
               outcome.survivors[0], outcome.survivors[1], outcome.health[0], outcome.health[1], outcome.frames);
}

void runFight(benchmark::State& state, const char* name, const std::vector<Group>& first,
              const std::vector<Group>& second) {
  Outcome outcome;
  for (auto _ : state) outcome = fight(first, second);
  report(state, name, outcome);
}

void MarinesVersusZerglings(benchmark::State& state) {
  runFight(state, "12 Marines vs 8 Zerglings", {{UnitTypes::Terran_Marine, 12}}, {{UnitTypes::Zerg_Zergling, 8}});
}

void SiegedTanksVersusDragoons(benchmark::State& state) {
  runFight(state, "4 sieged Siege Tanks vs 8 Dragoons", {{UnitTypes::Terran_Siege_Tank_Siege_Mode, 4}},
           {{UnitTypes::Protoss_Dragoon, 8}});
}

void MarinesAndMedicsVersusZealots(benchmark::State& state) {
  runFight(state, "10 Marines + 2 Medics vs 6 Zealots",
           {{UnitTypes::Terran_Marine, 10}, {UnitTypes::Terran_Medic, 2}}, {{UnitTypes::Protoss_Zealot, 6}});
}

// Stim Packs are what the bot's marines use before a fight; stimmed at the start, they fight for most of the
// stim's 296 frames.
void StimmedMarinesAndMedicsVersusZealots(benchmark::State& state) {
  runFight(state, "10 stimmed Marines + 2 Medics vs 6 Zealots",
           {{UnitTypes::Terran_Marine, 10, true}, {UnitTypes::Terran_Medic, 2}}, {{UnitTypes::Protoss_Zealot, 6}});
}

// The fight rules' cost in a quiet frame of a big game: 100 idle marines and 100 idle hydralisks far
// apart, each looking around for targets in its turn. One iteration is one frame of the whole world.
void QuietArmiesPerFrame(benchmark::State& state) {
  host::Scenario s(host::openMap(128, 128));
  std::vector<host::HostUnit*> units;
  place(s, s.self(), {{UnitTypes::Terran_Marine, 100}}, 600, 1, units);
  place(s, s.enemy(), {{UnitTypes::Zerg_Hydralisk, 100}}, 3400, -1, units);
  for (auto _ : state) {
    s.world().step();
    host::rules::advanceFightRules(s.world());
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(MarinesVersusZerglings)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SiegedTanksVersusDragoons)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MarinesAndMedicsVersusZealots)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StimmedMarinesAndMedicsVersusZealots)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(QuietArmiesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
