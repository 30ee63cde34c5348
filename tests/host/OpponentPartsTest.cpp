// The built-in player's parts on small scenarios: what it may know of the enemy, the spells and
// abilities it uses, its defence, the nuclear call and when it gives up.
#include <gtest/gtest.h>

#include "host/map/Bwmap.h"
#include "host/opponent/Army.h"
#include "host/opponent/Context.h"
#include "host/opponent/Defence.h"
#include "host/opponent/NuclearStrike.h"
#include "host/opponent/Opponent.h"
#include "host/opponent/Placement.h"
#include "host/rules/Pathing.h"
#include "host/rules/Rules.h"
#include "host/opponent/Spellcasting.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;
using host::opponent::Context;

namespace {

// A built-in player's view of a scenario: it plays the scenario's enemy, whose enemy is the bot's
// player.
struct AiView {
  explicit AiView(host::Scenario& s, host::OpponentStrength strength = host::OpponentStrength::Hard)
      : ctx(s.world(), *s.enemy(), strength, 7) {
    ctx.map.emplace(s.world(), *s.enemy());
  }
  void look(host::Scenario& s) {
    s.world().updateVision();
    ctx.own.refresh(*s.enemy());
    ctx.enemy.update(s.world(), *s.enemy(), *ctx.map);
  }
  Context ctx;
};

}  // namespace

TEST(OpponentMemory, KnowsOnlyWhatItsUnitsSawAndForgetsBuildingsOnlyWhenItSeesThemGone) {
  host::Scenario s(host::openMap(64, 64), Races::Protoss);
  s.setRevealAll(false);
  host::HostUnit* barracks = s.add(UnitTypes::Terran_Barracks, {50, 50});
  host::HostUnit* probe = s.add(UnitTypes::Protoss_Probe, {5, 5}, s.enemy());
  AiView player(s);
  player.look(s);
  EXPECT_TRUE(player.ctx.enemy.buildings().empty()) << "out of sight";

  probe->setPosition(Position(48 * 32, 48 * 32));
  player.look(s);
  ASSERT_EQ(player.ctx.enemy.buildings().size(), 1u);
  EXPECT_EQ(player.ctx.enemy.visible().size(), 1u);

  // Destroyed while nobody of the player looks: still remembered.
  probe->setPosition(Position(5 * 32, 5 * 32));
  s.world().killUnit(barracks);
  player.look(s);
  EXPECT_EQ(player.ctx.enemy.buildings().size(), 1u);
  EXPECT_TRUE(player.ctx.enemy.visible().empty());

  probe->setPosition(Position(48 * 32, 48 * 32));
  player.look(s);
  EXPECT_TRUE(player.ctx.enemy.buildings().empty()) << "seen gone";
}

TEST(OpponentMemory, HiddenUnitsShowOnlyToItsDetectors) {
  host::Scenario s(host::openMap(64, 64), Races::Protoss);
  s.setRevealAll(false);
  host::HostUnit* ghost = s.add(UnitTypes::Terran_Ghost, {20, 20});
  ghost->setCloaked(true);
  s.add(UnitTypes::Protoss_Zealot, {22, 20}, s.enemy());
  AiView player(s);
  s.step();
  player.look(s);
  EXPECT_TRUE(player.ctx.enemy.visible().empty());
  s.add(UnitTypes::Protoss_Observer, {21, 21}, s.enemy());
  s.step();
  player.look(s);
  EXPECT_EQ(player.ctx.enemy.visible().size(), 1u);
}

TEST(OpponentSpells, EachCasterUsesItsAbilityWhenEnemiesAreNear) {
  struct Case {
    const char* name;
    Race race;
    UnitType caster;
    TechType researched;
    int energy;
    int enemies;        // Marines of the bot's player, in a tight group
    TilePosition at;    // where they stand (the caster stands at 20,20)
    host::Activity activity;
    TechType cast;      // the tech of the cast, or None for a state change
  };
  const Case cases[] = {
      {"storm", Races::Protoss, UnitTypes::Protoss_High_Templar, TechTypes::Psionic_Storm, 200, 4, {26, 20},
       host::Activity::CastAtPosition, TechTypes::Psionic_Storm},
      {"storm needs a crowd", Races::Protoss, UnitTypes::Protoss_High_Templar, TechTypes::Psionic_Storm, 200, 1, {26, 20},
       host::Activity::Idle, TechTypes::None},
      {"ensnare", Races::Zerg, UnitTypes::Zerg_Queen, TechTypes::Ensnare, 200, 4, {26, 20},
       host::Activity::CastAtPosition, TechTypes::Ensnare},
      {"parasite", Races::Zerg, UnitTypes::Zerg_Queen, TechTypes::None, 100, 1, {26, 20}, host::Activity::CastAtUnit,
       TechTypes::Parasite},
      {"irradiate", Races::Terran, UnitTypes::Terran_Science_Vessel, TechTypes::Irradiate, 200, 1, {26, 20},
       host::Activity::CastAtUnit, TechTypes::Irradiate},
      {"no irradiate unresearched", Races::Terran, UnitTypes::Terran_Science_Vessel, TechTypes::None, 200, 1, {26, 20},
       host::Activity::Idle, TechTypes::None},
      {"siege", Races::Terran, UnitTypes::Terran_Siege_Tank_Tank_Mode, TechTypes::Tank_Siege_Mode, 0, 1, {29, 20},
       host::Activity::Sieging, TechTypes::None},
      {"no siege when far", Races::Terran, UnitTypes::Terran_Siege_Tank_Tank_Mode, TechTypes::Tank_Siege_Mode, 0, 1,
       {40, 20}, host::Activity::Idle, TechTypes::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(64, 64), c.race);
    host::HostUnit* caster = s.add(c.caster, {20, 20}, s.enemy());
    caster->setEnergy(c.energy);
    if (c.researched != TechTypes::None) s.enemy()->setResearched(c.researched, true);
    for (int i = 0; i < c.enemies; ++i) s.addAt(UnitTypes::Terran_Marine, Position(c.at.x * 32 + 16 + (i % 2) * 12, c.at.y * 32 + 16 + (i / 2) * 12));
    AiView player(s);
    player.look(s);
    host::opponent::Spellcasting spells;
    spells.update(player.ctx);
    EXPECT_EQ(caster->activity(), c.activity);
    if (c.cast != TechTypes::None) {
      EXPECT_EQ(caster->orderTech(), c.cast);
    }
  }
}

TEST(OpponentSpells, CloakingAndBurrowingHideUnitsThatMeetEnemies) {
  struct Case {
    Race race;
    UnitType unit;
    TechType researched;
    bool burrows;
  };
  for (const Case c : {Case{Races::Terran, UnitTypes::Terran_Wraith, TechTypes::Cloaking_Field, false},
                       Case{Races::Terran, UnitTypes::Terran_Ghost, TechTypes::Personnel_Cloaking, false},
                       // A Lurker burrows without any research.
                       Case{Races::Zerg, UnitTypes::Zerg_Lurker, TechTypes::None, true}}) {
    SCOPED_TRACE(c.unit.getName());
    host::Scenario s(host::openMap(64, 64), c.race);
    host::HostUnit* unit = s.add(c.unit, {20, 20}, s.enemy());
    unit->setEnergy(200);
    if (c.researched != TechTypes::None) s.enemy()->setResearched(c.researched, true);
    host::HostUnit* marine = s.add(UnitTypes::Terran_Marine, {40, 20});
    AiView player(s);
    player.look(s);
    host::opponent::Spellcasting spells;
    spells.update(player.ctx);
    EXPECT_FALSE(unit->isCloaked() || unit->isBurrowed()) << "nobody near";
    marine->setPosition(Position(23 * 32, 20 * 32));
    player.look(s);
    spells.update(player.ctx);
    EXPECT_EQ(c.burrows ? unit->isBurrowed() : unit->isCloaked(), true);
  }
}

TEST(OpponentDefence, EnemiesAtTheBaseCallTheArmyAndSmallRaidsTheWorkers) {
  host::Scenario s(host::openMap(64, 64), Races::Protoss);
  s.add(UnitTypes::Protoss_Nexus, {10, 10}, s.enemy());
  host::HostUnit* zealot = s.add(UnitTypes::Protoss_Zealot, {30, 30}, s.enemy());
  s.addAt(UnitTypes::Terran_Marine, Position(14 * 32, 16 * 32));
  AiView player(s);
  player.look(s);
  host::opponent::Defence defence;
  defence.update(player.ctx);
  ASSERT_NE(player.ctx.threat, Positions::None);
  host::opponent::Army army;
  army.update(player.ctx);
  EXPECT_EQ(army.phase(), host::opponent::Army::Phase::Defending);
  EXPECT_EQ(zealot->activity(), host::Activity::AttackMove);
  EXPECT_EQ(zealot->orderPosition(), player.ctx.threat);

  // No army: the workers near the raider fight it, two of them, and stop once it is gone.
  host::Scenario t(host::openMap(64, 64), Races::Protoss);
  t.add(UnitTypes::Protoss_Nexus, {10, 10}, t.enemy());
  std::vector<host::HostUnit*> probes;
  for (int i = 0; i < 4; ++i) probes.push_back(t.add(UnitTypes::Protoss_Probe, {12 + i, 15}, t.enemy()));
  host::HostUnit* raider = t.addAt(UnitTypes::Terran_Marine, Position(14 * 32, 16 * 32));
  AiView other(t);
  other.look(t);
  host::opponent::Defence guard;
  guard.update(other.ctx);
  int fighting = 0;
  for (const host::HostUnit* probe : probes) fighting += probe->activity() == host::Activity::AttackUnit ? 1 : 0;
  EXPECT_EQ(fighting, 2);
  t.world().killUnit(raider);
  other.look(t);
  guard.update(other.ctx);
  EXPECT_EQ(other.ctx.threat, Positions::None);
  for (const host::HostUnit* probe : probes) EXPECT_NE(probe->activity(), host::Activity::AttackUnit);
}

TEST(OpponentNuclearStrike, AGhostWalksUpToTheEnemyBaseAndCallsTheStrike) {
  host::Scenario s(host::openMap(96, 64), Races::Terran);
  s.add(UnitTypes::Terran_Command_Center, {70, 30});  // the bot's base
  s.add(UnitTypes::Terran_Command_Center, {5, 5}, s.enemy());
  s.add(UnitTypes::Terran_Nuclear_Silo, {9, 6}, s.enemy());
  s.add(UnitTypes::Terran_Nuclear_Missile, {10, 10}, s.enemy());  // the silo's missile, as the host may show it
  host::HostUnit* ghost = s.add(UnitTypes::Terran_Ghost, {12, 12}, s.enemy());
  AiView player(s);
  player.look(s);  // the whole map is in sight in a scenario: the base is known
  host::opponent::NuclearStrike nuke;
  nuke.update(player.ctx);
  EXPECT_TRUE(player.ctx.detached.count(ghost->getID()) > 0) << "the Ghost leaves the army";
  EXPECT_EQ(ghost->activity(), host::Activity::Move);
  EXPECT_EQ(nuke.attempts(), 0);
  for (int frame = 0; frame < 2000 && nuke.attempts() == 0; frame += 24) {
    s.step(24);
    player.look(s);
    nuke.update(player.ctx);
  }
  EXPECT_EQ(nuke.attempts(), 1);
  EXPECT_LE(ghost->getDistance(Position(72 * 32, 31 * 32 + 16)), UnitTypes::Terran_Ghost.sightRange());
}

TEST(OpponentVerdict, GivesUpWithNothingLeftToFightOrWorkWith) {
  struct Case {
    const char* name;
    bool probe;
    int zealots;
    bool nexus;
    bool givesUp;
  };
  for (const Case c : {Case{"a pylon alone", false, 0, false, true}, Case{"a probe left", true, 0, false, false},
                       Case{"one zealot and no money", false, 1, false, true},
                       Case{"an army left", false, 3, false, false}, Case{"a nexus and a probe", true, 0, true, false}}) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(64, 64), Races::Protoss);
    s.add(UnitTypes::Protoss_Pylon, {10, 10}, s.enemy());
    if (c.nexus) s.add(UnitTypes::Protoss_Nexus, {20, 20}, s.enemy());
    if (c.probe) s.add(UnitTypes::Protoss_Probe, {15, 15}, s.enemy());
    for (int i = 0; i < c.zealots; ++i) s.add(UnitTypes::Protoss_Zealot, {16 + i, 15}, s.enemy());
    auto player = host::makeBuiltInOpponent(*s.enemy(), host::OpponentStrength::Easy, 1);
    for (int frame = 0; frame <= 96; ++frame) {
      s.setFrame(frame);
      player->onFrame(s.world());
    }
    EXPECT_EQ(player->hasGivenUp(), c.givesUp);
  }
}

TEST(OpponentMemory, AStartIsEmptyOnlyWhenItsWholeDepotSpotWasSeenAndASeenBaseBeatsAGuess) {
  host::Scenario s(host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/fighting-spirit.bwmap"), Races::Protoss);
  s.setRevealAll(false);
  const auto& starts = s.world().map().startLocations;  // the player's own is starts[1]
  const auto centre = [&](int i) { return host::opponent::centreOf(starts[static_cast<std::size_t>(i)], UnitTypes::Terran_Command_Center); };
  s.add(UnitTypes::Protoss_Nexus, starts[1], s.enemy());
  // An Observer at the edge of its sight from start 0's centre sees the centre but not the whole spot.
  host::HostUnit* eye = s.addAt(UnitTypes::Protoss_Observer, centre(0) + Position(UnitTypes::Protoss_Observer.sightRange() - 8, 0), s.enemy());
  AiView player(s);
  player.look(s);
  ASSERT_TRUE(s.world().isVisible(s.enemy(), TilePosition(centre(0).x / 32, centre(0).y / 32)));
  EXPECT_FALSE(player.ctx.enemy.startExplored(0));
  eye->setPosition(centre(0));
  player.look(s);
  EXPECT_TRUE(player.ctx.enemy.startExplored(0));
  EXPECT_EQ(player.ctx.enemy.enemyStart(), Positions::None) << "two starts still unseen";
  // Start 2 empty too: the enemy must be at start 3...
  s.addAt(UnitTypes::Protoss_Observer, centre(2), s.enemy());
  player.look(s);
  EXPECT_EQ(player.ctx.enemy.enemyStart(), centre(3));
  // ... until its base turns up somewhere else.
  s.add(UnitTypes::Terran_Command_Center, starts[2]);
  player.look(s);
  EXPECT_EQ(player.ctx.enemy.enemyStart(), centre(2));
}

TEST(OpponentArmy, AWaveSetsOutWhenBigEnoughAndTurnsBackWhenBroken) {
  host::Scenario s(host::openMap(96, 64), Races::Protoss);
  s.add(UnitTypes::Protoss_Nexus, {5, 30}, s.enemy());
  const Position target = s.add(UnitTypes::Terran_Command_Center, {85, 30})->getPosition();
  std::vector<host::HostUnit*> zealots;
  const int wave = host::opponent::protossPlan().hard.firstWave;  // on-screen supply; a Zealot takes 2
  for (int i = 0; i < wave / 2 - 1; ++i) zealots.push_back(s.add(UnitTypes::Protoss_Zealot, {12, 26 + i}, s.enemy()));
  AiView player(s);
  host::opponent::Army army;
  player.look(s);
  army.update(player.ctx);
  EXPECT_EQ(army.phase(), host::opponent::Army::Phase::Gathering) << "one Zealot short of a wave";
  zealots.push_back(s.add(UnitTypes::Protoss_Zealot, {13, 26}, s.enemy()));
  player.look(s);
  army.update(player.ctx);
  ASSERT_EQ(army.phase(), host::opponent::Army::Phase::Attacking);
  EXPECT_EQ(army.wavesSent(), 1);
  for (const host::HostUnit* zealot : zealots) {
    EXPECT_EQ(zealot->activity(), host::Activity::AttackMove);
    EXPECT_EQ(zealot->orderPosition(), target);
  }
  // Most of the wave falls: the rest turn back to the rally point, away from the enemy.
  for (std::size_t i = 0; i + 1 < zealots.size(); ++i) s.world().killUnit(zealots[i]);
  player.look(s);
  army.update(player.ctx);
  EXPECT_EQ(army.phase(), host::opponent::Army::Phase::Gathering);
  EXPECT_EQ(zealots.back()->activity(), host::Activity::Move);
  EXPECT_LT(zealots.back()->orderPosition().x, target.x - 32 * 20);
}

// Every geyser belongs to a base, and from every start a Terran player finds its refinery's spot, on
// the tournament maps and on the project's own (whose main geysers may sit on the far side of the
// depot, further from the fields than the fields lie from each other).
TEST(OpponentMap, EveryGeyserBelongsToABaseAndEveryStartHasARefinerySpot) {
  const std::string maps[] = {std::string(BRIVANE_SHARED_MAPS) + "/fighting-spirit.bwmap",
                              std::string(BRIVANE_SHARED_MAPS) + "/python.bwmap",
                              std::string(BRIVANE_OWN_MAPS) + "/duel.bwmap",
                              std::string(BRIVANE_OWN_MAPS) + "/crossroads.bwmap"};
  for (const std::string& file : maps) {
    const host::MapData map = host::readBwmap(file);
    for (const TilePosition start : map.startLocations) {
      host::Scenario s(map, Races::Terran);
      s.addMapResources();
      s.enemy()->setStartLocation(start);
      host::rules::createStartingUnits(s.world(), *s.enemy(), start);
      AiView player(s);
      player.look(s);
      const host::opponent::BaseSite* home = player.ctx.home();
      ASSERT_NE(home, nullptr) << file << " start " << start.x << "," << start.y;
      EXPECT_GE(home->geysers.size(), 1u) << file << " start " << start.x << "," << start.y;
      const TilePosition refinery = host::opponent::findBuildTile(player.ctx, UnitTypes::Terran_Refinery, nullptr, {});
      EXPECT_NE(refinery, TilePositions::None) << file << " start " << start.x << "," << start.y;
      std::size_t geysers = 0, onMap = 0;
      for (const host::opponent::BaseSite& site : player.ctx.map->bases()) geysers += site.geysers.size();
      for (const host::NeutralUnit& unit : map.neutralUnits)
        onMap += unit.typeId == UnitTypes::Resource_Vespene_Geyser.getID() ? 1 : 0;
      EXPECT_EQ(geysers, onMap) << file;
    }
  }
}

TEST(OpponentPlacement, BuildingsKeepOffTheMineralLineAndLeaveRoomForAddOns) {
  host::Scenario s(host::readBwmap(std::string(BRIVANE_SHARED_MAPS) + "/fighting-spirit.bwmap"), Races::Terran);
  s.addMapResources();
  host::rules::createStartingUnits(s.world(), *s.enemy(), s.enemy()->getStartLocation());
  AiView player(s);
  player.look(s);
  const host::opponent::BaseSite* home = player.ctx.home();
  ASSERT_NE(home, nullptr);
  std::vector<host::opponent::PlannedSite> planned;
  for (UnitType type : {UnitTypes::Terran_Factory, UnitTypes::Terran_Factory, UnitTypes::Terran_Barracks, UnitTypes::Terran_Supply_Depot}) {
    const TilePosition tile = host::opponent::findBuildTile(player.ctx, type, nullptr, planned);
    ASSERT_NE(tile, TilePositions::None) << type.getName();
    const Position centre = host::opponent::centreOf(tile, type);
    EXPECT_LT(centre.getDistance(home->centre), 20 * 32) << "near the main";
    for (const host::HostUnit* patch : home->minerals) {
      // Not between the depot and its fields: farther from every field than the depot is.
      EXPECT_GT(centre.getDistance(patch->getPosition()), home->centre.getDistance(patch->getPosition()) - 32);
    }
    for (const auto& other : planned) {
      const int gapX = std::max(other.tile.x - (tile.x + type.tileWidth()), tile.x - (other.tile.x + other.type.tileWidth()));
      const int gapY = std::max(other.tile.y - (tile.y + type.tileHeight()), tile.y - (other.tile.y + other.type.tileHeight()));
      EXPECT_TRUE(gapX >= 1 || gapY >= 1) << "a tile apart";
      if (other.type == UnitTypes::Terran_Factory && gapY < 0) {
        // Beside a factory's right side sits its add-on's room.
        EXPECT_TRUE(tile.x + type.tileWidth() <= other.tile.x || tile.x >= other.tile.x + other.type.tileWidth() + 2);
      }
    }
    planned.push_back({tile, type});
  }
}

// A main whose only way out is a narrow gap in the wall right in front of the depot (duel's bottom
// start): however much the player builds, its units still get out to the natural.
TEST(OpponentPlacement, ABuiltUpMainKeepsItsWayOut) {
  host::Scenario s(host::readBwmap(std::string(BRIVANE_OWN_MAPS) + "/duel.bwmap"), Races::Terran);
  s.addMapResources();
  const TilePosition start(79, 114);
  s.enemy()->setStartLocation(start);
  host::rules::createStartingUnits(s.world(), *s.enemy(), start);
  AiView player(s);
  player.look(s);
  // The Hard plan's production, then supply depots until there is no room left near the depot.
  std::vector<UnitType> kinds = {UnitTypes::Terran_Barracks, UnitTypes::Terran_Factory, UnitTypes::Terran_Academy,
                                 UnitTypes::Terran_Factory, UnitTypes::Terran_Armory, UnitTypes::Terran_Starport,
                                 UnitTypes::Terran_Science_Facility, UnitTypes::Terran_Factory};
  kinds.insert(kinds.end(), 60, UnitTypes::Terran_Supply_Depot);
  int placed = 0;
  for (const UnitType type : kinds) {
    const TilePosition tile = host::opponent::findBuildTile(player.ctx, type, nullptr, {});
    if (tile == TilePositions::None) continue;
    s.add(type, tile, s.enemy());
    ++placed;
    player.look(s);
  }
  EXPECT_GE(placed, 30);
  // From a worker beside the depot to the natural's depot spot.
  const host::HostUnit* worker = player.ctx.own.workers.front();
  const auto& bases = player.ctx.map->bases();
  const Position natural = bases[static_cast<std::size_t>(player.ctx.map->byDistanceFromHome()[1])].centre;
  std::vector<Position> path;
  ASSERT_TRUE(host::rules::findPath(s.world(), worker->getPosition(), natural, {}, path));
  ASSERT_FALSE(path.empty());
  EXPECT_LT(path.back().getDistance(natural), 32) << "the way ends at " << path.back().x << "," << path.back().y;
}

TEST(OpponentArmy, AWaveOutComesHomeWhenRaidersHitTheBuildings) {
  host::Scenario s(host::openMap(96, 64), Races::Protoss);
  host::HostUnit* nexus = s.add(UnitTypes::Protoss_Nexus, {5, 30}, s.enemy());
  s.add(UnitTypes::Terran_Command_Center, {85, 30});
  std::vector<host::HostUnit*> zealots;
  for (int i = 0; i < 20; ++i) zealots.push_back(s.add(UnitTypes::Protoss_Zealot, {60, 20 + i}, s.enemy()));
  AiView player(s);
  host::opponent::Army army;
  host::opponent::Defence defence;
  player.look(s);
  defence.update(player.ctx);
  army.update(player.ctx);
  ASSERT_EQ(army.phase(), host::opponent::Army::Phase::Attacking);
  // Four Marines walk up to the Nexus: too few to matter while they only stand there...
  for (int i = 0; i < 4; ++i) s.addAt(UnitTypes::Terran_Marine, Position(10 * 32 + i * 16, 36 * 32));
  player.look(s);
  defence.update(player.ctx);
  army.update(player.ctx);
  EXPECT_EQ(army.phase(), host::opponent::Army::Phase::Attacking);
  // ... but once they hit it, the army comes home.
  nexus->setShields(nexus->getShields() - 40);
  player.look(s);
  defence.update(player.ctx);
  army.update(player.ctx);
  EXPECT_EQ(army.phase(), host::opponent::Army::Phase::Defending);
  EXPECT_EQ(zealots.front()->orderPosition(), player.ctx.threat);
}
