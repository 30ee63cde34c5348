// Nuclear strikes: a silo trains and keeps its missile; a ghost walks until the spot is in sight and
// paints it, the other players hear of the launch with the spot, the missile lands after its flight
// and hurts everything around the spot by the game's numbers, friend or foe; the ghost dying or
// given another order loses the missile.
#include <gtest/gtest.h>

#include <optional>

#include "FightScenario.h"
#include "host/rules/Activities.h"
#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/match/Match.h"

using namespace BWAPI;

namespace {

// The target of the first nuclear launch among the events queued so far (the module's queue).
std::optional<Position> takeNukeEvent(host::World& world) {
  std::optional<Position> found;
  for (const host::Event& event : world.takeEvents())
    if (event.kind == host::EventKind::NukeDetect && !found) found = event.position;
  return found;
}

TEST(NuclearStrike, TheSiloArmsTheGhostPaintsAndTheMissileLandsWithTheGamesDamage) {
  fight::FightScenario s;
  host::HostPlayer* them = s.enemy();
  s.add(UnitTypes::Terran_Command_Center, {2, 2}, them);
  host::HostUnit* silo = s.add(UnitTypes::Terran_Nuclear_Silo, {6, 3}, them);
  s.setMinerals(400, them);
  s.setGas(400, them);
  s.setSupply(0, 40, them);
  const Position spot(1300, 1000);
  host::HostUnit* ghost = s.theirs(UnitTypes::Terran_Ghost, {300, 1000});
  const host::Command strike{.kind = host::OrderKind::UseTechAtPosition, .position = spot,
                             .tech = TechTypes::Nuclear_Strike};
  EXPECT_FALSE(s.world().issue(*ghost, strike)) << "no missile yet";

  ASSERT_TRUE(s.world().issue(*silo, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Terran_Nuclear_Missile}));
  EXPECT_FALSE(s.world().issue(*silo, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Terran_Nuclear_Missile}))
      << "one missile at a time";
  s.run(UnitTypes::Terran_Nuclear_Missile.buildTime());
  ASSERT_TRUE(host::rules::siloHasNuke(s.world(), *silo));
  EXPECT_EQ(them->supplyUsed(), UnitTypes::Terran_Nuclear_Missile.supplyRequired()) << "the missile holds its supply";
  EXPECT_EQ(them->minerals(), 200);
  EXPECT_FALSE(s.world().issue(*silo, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Terran_Nuclear_Missile}))
      << "the silo is full";

  // Around the spot, by distance from the spot to each box: inner (128), median (192), outer (256).
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, spot);                           // 0: 500 x 50% kills
  host::HostUnit* ownMarine = s.theirs(UnitTypes::Terran_Marine, spot + Position(0, 60));    // the launcher's too
  host::HostUnit* cruiser = s.ours(UnitTypes::Terran_Battlecruiser, {1300 + 150 + 37, 1000});  // 150: 500 / 2 - 3
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {1300 - 220 - 15, 1000});  // 220: 500 / 4 - 1
  host::HostUnit* center = s.add(UnitTypes::Terran_Command_Center, {40, 34});  // 2/3 of 1500 - 1 armour, inner
  host::HostUnit* clear = s.ours(UnitTypes::Terran_SCV, {1300, 1000 - 260 - 11});
  for (host::HostUnit* unit : {marine, ownMarine, cruiser, tank, clear}) unit->effects().lockdown = 100000;
  ASSERT_LE(host::rules::distanceToBox(spot, *center), 128);

  s.clearLog();
  s.world().takeEvents();
  ASSERT_TRUE(s.world().issue(*ghost, strike));
  std::optional<Position> heard;
  s.runUntil([&] { return (heard = takeNukeEvent(s.world())).has_value(); }, 400);
  ASSERT_TRUE(heard.has_value()) << "the launch is announced";
  EXPECT_EQ(*heard, spot) << "with its target, to the player it falls on";
  const int launched = s.world().frame();
  EXPECT_LE(ghost->getDistance(spot), UnitTypes::Terran_Ghost.sightRange()) << "the ghost walked until it saw the spot";
  EXPECT_FALSE(ghost->isMoving());
  EXPECT_FALSE(host::rules::siloHasNuke(s.world(), *silo)) << "the silo is empty from the launch on";
  EXPECT_EQ(them->supplyUsed(), 0);
  EXPECT_EQ(host::rules::nukeLandingFrame(s.world(), *ghost), launched + host::rules::kNukeFlightFrames);

  s.run(host::rules::kNukeFlightFrames - 1);
  EXPECT_TRUE(marine->alive()) << "still in flight";
  s.run(1);
  EXPECT_FALSE(marine->alive());
  EXPECT_FALSE(ownMarine->alive());
  EXPECT_EQ(cruiser->getHitPoints(), 500 - (250 - 3));
  EXPECT_EQ(tank->getHitPoints(), 150 - (125 - 1));
  EXPECT_EQ(center->getHitPoints(), 1500 - (1000 - 1));
  EXPECT_EQ(clear->getHitPoints(), 60);
  EXPECT_TRUE(ghost->isIdle()) << "the ghost's work is done";
  EXPECT_EQ(host::rules::nukeLandingFrame(s.world(), *ghost), -1);
}

struct CancelCase {
  const char* name;
  bool beforeLaunch;  // the ghost is stopped while it still walks
  bool kill;          // killed, else ordered to move away
};

TEST(NuclearStrike, AGhostKilledOrMovedLosesTheStrike) {
  const CancelCase cases[] = {
      {"killed while painting", false, true},
      {"moved while painting", false, false},
      {"moved on the way", true, false},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    fight::FightScenario s;
    host::HostUnit* silo = s.add(UnitTypes::Terran_Nuclear_Silo, {6, 3});
    host::rules::armSilo(s.world(), *silo);
    const Position spot(1300, 1000);
    host::HostUnit* target = s.theirs(UnitTypes::Terran_Marine, spot);
    target->effects().lockdown = 100000;
    host::HostUnit* ghost = s.ours(UnitTypes::Terran_Ghost, {300, 1000});
    ASSERT_TRUE(ghost->useTech(TechTypes::Nuclear_Strike, spot));
    if (c.beforeLaunch) {
      s.run(5);
    } else {
      s.runUntil([&] { return host::rules::nukeLandingFrame(s.world(), *ghost) >= 0; }, 400);
      ASSERT_GE(host::rules::nukeLandingFrame(s.world(), *ghost), 0);
    }
    EXPECT_FALSE(takeNukeEvent(s.world()).has_value()) << "a player's own launch is not announced to it";
    if (c.kill) s.world().killUnit(ghost);
    else ghost->move(Position(200, 1000));
    s.run(host::rules::kNukeFlightFrames + 10);
    EXPECT_EQ(target->getHitPoints(), 40) << "nothing landed";
    EXPECT_EQ(host::rules::siloHasNuke(s.world(), *silo), c.beforeLaunch) << "a launched missile is lost";
  }
}

// In a match the launch reaches the module's nuclear-launch handler, with the spot.
class NukeListener final : public AIModule {
 public:
  std::vector<Position> heard;
  void onNukeDetect(Position target) override { heard.push_back(target); }
};

TEST(NuclearStrike, TheModuleHearsTheEnemysLaunchInAMatch) {
  fight::FightScenario s;
  s.add(UnitTypes::Terran_Supply_Depot, {2, 2});
  host::HostUnit* silo = s.add(UnitTypes::Terran_Nuclear_Silo, {40, 40}, s.enemy());
  host::rules::armSilo(s.world(), *silo);
  host::HostUnit* ghost = s.theirs(UnitTypes::Terran_Ghost, {1000, 1000});
  ASSERT_TRUE(s.world().issue(*ghost, {.kind = host::OrderKind::UseTechAtPosition, .position = Position(900, 900),
                                       .tech = TechTypes::Nuclear_Strike}));
  NukeListener module;
  host::Match match(s.world(), module, {.frameLimit = 20});
  match.run();
  EXPECT_EQ(module.heard, std::vector<Position>{Position(900, 900)});
}

}  // namespace
