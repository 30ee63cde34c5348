// The module in a replay: a listing at the start, event lines for the players' buildings, and
// nothing else (no manager exists, no frame step, no counting).
#include "module/BotFixture.h"

using namespace BWAPI;

namespace {

// Marks the scenario as a replay in the constructor, so every test body here already runs against
// a replay.
class ReplayEvents : public BotTest {
 protected:
  ReplayEvents() { s.setReplay(true); }
};

enum class Owner { Self, Enemy, Neutral };

// One row of the event table: which handler is called, the unit's type, owner and frame, and the
// exact lines expected to be sent; an empty list means nothing may be sent.
struct ReplayLineCase {
  const char* name;
  bool morph;  // onUnitMorph, else onUnitCreate
  UnitType type;
  Owner owner;
  // The stamp is whole seconds at 24 frames each, as mm:ss: 1500 gives 62 s, so 01:02; 1439 gives
  // 59 s; 24 × 6005 gives 6005 s, and the minutes grow to 100 instead of wrapping.
  int frame;
  std::vector<std::string> sent;
};

TEST_F(ReplayEvents, BuildingsOfPlayersSendATimeStampedLine) {
  // Marines, the siege tank and neutral owners send nothing; a create on frame 1 is silent while
  // frame 2 is not, yet a morph on frame 0 still sends.
  const ReplayLineCase cases[] = {
      {"creates at 1500 = 01:02", false, UnitTypes::Terran_Barracks, Owner::Self, 1500,
       {"01:02: Brivane creates a Terran Barracks"}},
      {"enemy building", false, UnitTypes::Terran_Barracks, Owner::Enemy, 1440,
       {"01:00: Opponent creates a Terran Barracks"}},
      {"last frame of a minute", false, UnitTypes::Terran_Supply_Depot, Owner::Self, 1439,
       {"00:59: Brivane creates a Terran Supply Depot"}},
      {"more than 99 minutes", false, UnitTypes::Terran_Barracks, Owner::Self, 24 * 6005,
       {"100:05: Brivane creates a Terran Barracks"}},
      {"created on frame 1", false, UnitTypes::Terran_Barracks, Owner::Self, 1, {}},
      {"created on frame 2", false, UnitTypes::Terran_Barracks, Owner::Self, 2,
       {"00:00: Brivane creates a Terran Barracks"}},
      {"not a building", false, UnitTypes::Terran_Marine, Owner::Self, 1500, {}},
      {"neutral building", false, UnitTypes::Terran_Barracks, Owner::Neutral, 1500, {}},
      {"morph on frame 0", true, UnitTypes::Terran_Refinery, Owner::Self, 0,
       {"00:00: Brivane morphs a Terran Refinery"}},
      {"morph at 1500", true, UnitTypes::Terran_Refinery, Owner::Enemy, 1500,
       {"01:02: Opponent morphs a Terran Refinery"}},
      {"morph of a unit", true, UnitTypes::Terran_Siege_Tank_Siege_Mode, Owner::Self, 1500, {}},
      {"neutral morph", true, UnitTypes::Terran_Refinery, Owner::Neutral, 1500, {}},
  };
  for (const ReplayLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must see only its own lines; without clearing, earlier cases' sent lines would
    // pile up.
    s.clearLog();
    host::HostPlayer* owner = c.owner == Owner::Self ? s.self() : c.owner == Owner::Enemy ? s.enemy() : s.neutral();
    host::HostUnit* unit = s.add(c.type, {4, 4}, owner);
    s.setFrame(c.frame);
    if (c.morph)
      bot.onUnitMorph(unit);
    else
      bot.onUnitCreate(unit);
    EXPECT_EQ(s.sent(), c.sent);
    // Event lines go only to sent text; nothing is printed locally for them.
    EXPECT_TRUE(s.printed().empty());
  }
}

// The neutral player owns the mineral field yet is never listed; a second onStart lists again from
// scratch, now with the enemy's Zerg drone.
TEST_F(ReplayEvents, StartListsThePlayersThatHaveUnits) {
  s.add(UnitTypes::Terran_SCV, {3, 3}, s.self());
  s.add(UnitTypes::Resource_Mineral_Field, {9, 9}, s.neutral());
  bot.onStart();
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"The following players are in this replay:",
                                                   "Brivane, playing as a Terran"}));
  s.clearLog();
  s.add(UnitTypes::Zerg_Drone, {12, 12}, s.enemy());
  bot.onStart();
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"The following players are in this replay:",
                                                   "Brivane, playing as a Terran", "Opponent, playing as a Zerg"}));
  // A replay start creates no manager and no overlay.
  EXPECT_EQ(strategyManager, nullptr);
  EXPECT_EQ(buildManager, nullptr);
  EXPECT_EQ(analysisOverlay, nullptr);
}

// Managers are planted here (a replay never has them) to show that the handlers themselves ignore
// frames and unit events in a replay, rather than merely finding nothing to call.
TEST_F(ReplayEvents, FramesAndUnitEventsReachNoManager) {
  // The build manager needs an own player, which a replay has not: plant it as in a live game.
  s.setReplay(false);
  createManagersWithoutWorker();
  s.setReplay(true);
  // A counted create or destroy would change these totals, so they are snapshotted before any
  // event.
  const UnitCounts before = strategyManager->owned;
  s.setFrame(500);
  bot.onFrame();
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {5, 5});
  bot.onUnitCreate(marine);
  host::HostUnit* zergling = s.add(UnitTypes::Zerg_Zergling, {7, 7}, s.enemy());
  bot.onUnitShow(zergling);
  // The marine is dead in the world by the time onUnitDestroy reaches the bot.
  s.world().killUnit(marine);
  bot.onUnitDestroy(marine);
  host::HostUnit* refinery = s.add(UnitTypes::Terran_Refinery, {10, 10});
  bot.onUnitMorph(refinery);
  // The same value CommandsWithoutEffectChangeNothing expects after this setup, so onFrame in a
  // replay left the counter alone.
  EXPECT_EQ(syncCounter, 50);
  EXPECT_EQ(strategyManager->owned.values, before.values);
  EXPECT_EQ(strategyState, 0);
  EXPECT_TRUE(s.orders().empty());
}

// A unit changing owner in a replay gives neither a sent nor a printed line.
TEST_F(ReplayEvents, RenegadeSendsNothing) {
  host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {5, 5});
  s.world().changeOwner(marine, s.enemy());
  bot.onUnitRenegade(marine);
  EXPECT_TRUE(s.sent().empty());
  EXPECT_TRUE(s.printed().empty());
}

}  // namespace
