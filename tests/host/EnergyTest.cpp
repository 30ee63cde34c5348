// Energy: what a new caster starts with however it came to be, the cap its owner's upgrade gives, and
// regeneration inside a bunker.
#include <functional>

#include <gtest/gtest.h>

#include "host/rules/GameConstants.h"
#include "host/rules/Rules.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

// The first unit of the type the player owns, or null.
host::HostUnit* findOwn(const host::HostPlayer& player, UnitType type) {
  // Walks the units in the order ownUnits gives them and returns the first of the type, cast to
  // the host's unit class. Callers read null as "not there yet".
  for (Unit* unit : player.ownUnits())
    if (unit->getType() == type) return static_cast<host::HostUnit*>(unit);
  return nullptr;
}

// A quarter of the cap that the upgrade for the type gives.
int quarterOfUpgraded(UpgradeType upgrade) { return upgrade.effectAmount() / host::rules::kStartingEnergyDivisor; }

// One row of the starting-energy table: the unit to make, an upgrade its owner already holds, the
// energy the unit must have when it completes, and a function that starts making it.
struct StartCase {
  const char* name;
  UnitType type;
  UpgradeType upgrade;  // researched by the owner beforehand, or None
  int expected;
  // Starts making the unit; the world then runs until a completed unit of the type is there.
  std::function<void(host::Scenario&)> make;
};

// Also places an Academy. The result of train is asserted, so a refused order ends the case
// through a fatal failure that the runner checks after make returns.
void trainMedic(host::Scenario& s) {
  host::HostUnit* barracks = s.add(UnitTypes::Terran_Barracks, {5, 5});
  s.add(UnitTypes::Terran_Academy, {15, 5});
  ASSERT_TRUE(barracks->train(UnitTypes::Terran_Medic));
}

void buildComsat(host::Scenario& s) {
  host::HostUnit* center = s.add(UnitTypes::Terran_Command_Center, {5, 5});
  s.add(UnitTypes::Terran_Academy, {15, 5});
  ASSERT_TRUE(center->buildAddon(UnitTypes::Terran_Comsat_Station));
}

// The queen belongs to the enemy player. It gets that race's starting units at (5, 5) so that a
// larva exists, plus a Queen's Nest and its own money and supply, because the runner's
// setMinerals, setGas and setSupply calls name no player.
void hatchQueen(host::Scenario& s) {
  host::rules::createStartingUnits(s.world(), *s.enemy(), {5, 5});
  s.add(UnitTypes::Zerg_Queens_Nest, {15, 5}, s.enemy());
  s.setMinerals(1000, s.enemy()), s.setGas(1000, s.enemy()), s.setSupply(0, 40, s.enemy());
  host::HostUnit* larva = findOwn(*s.enemy(), UnitTypes::Zerg_Larva);
  ASSERT_NE(larva, nullptr);
  // The larva takes its order as an order record given through the world's issue, not through a
  // unit method.
  ASSERT_TRUE(s.world().issue(*larva, {.kind = host::OrderKind::Train, .unitType = UnitTypes::Zerg_Queen}));
}

// The Protoss player here is also the enemy. A Pylon and a Gateway are placed, and a probe is
// ordered to build a Shield Battery at tile (13, 10).
void warpShieldBattery(host::Scenario& s) {
  s.add(UnitTypes::Protoss_Pylon, {10, 10}, s.enemy());
  s.add(UnitTypes::Protoss_Gateway, {20, 20}, s.enemy());
  host::HostUnit* probe = s.add(UnitTypes::Protoss_Probe, {10, 14}, s.enemy());
  s.setMinerals(1000, s.enemy());
  ASSERT_TRUE(s.world().issue(
      *probe, {.kind = host::OrderKind::Build, .tile = {13, 10}, .unitType = UnitTypes::Protoss_Shield_Battery}));
}

// Each case builds a fresh scenario. The second race is Protoss for the Protoss case and Zerg
// otherwise, so Zerg and Protoss units can be owned by the enemy while Terran units belong to
// self.
TEST(Energy, NewCastersStartWithTheGamesEnergyHoweverTheyCameToBe) {
  const StartCase cases[] = {
      {"trained", UnitTypes::Terran_Medic, UpgradeTypes::None,
       UnitTypes::Terran_Medic.maxEnergy() / host::rules::kStartingEnergyDivisor, trainMedic},
      {"trained with the energy upgrade", UnitTypes::Terran_Medic, UpgradeTypes::Caduceus_Reactor,
       quarterOfUpgraded(UpgradeTypes::Caduceus_Reactor), trainMedic},
      {"an add-on", UnitTypes::Terran_Comsat_Station, UpgradeTypes::None,
       UnitTypes::Terran_Comsat_Station.maxEnergy() / host::rules::kStartingEnergyDivisor, buildComsat},
      {"hatched with the energy upgrade", UnitTypes::Zerg_Queen, UpgradeTypes::Gamete_Meiosis,
       quarterOfUpgraded(UpgradeTypes::Gamete_Meiosis), hatchQueen},
      {"warped in", UnitTypes::Protoss_Shield_Battery, UpgradeTypes::None, host::rules::kShieldBatteryStartingEnergy,
       warpShieldBattery},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::Scenario s(host::openMap(40, 40), c.type.getRace() == Races::Protoss ? Races::Protoss : Races::Zerg);
    s.setMinerals(1000), s.setGas(1000), s.setSupply(0, 40);
    // The upgrade is set to level 1 on the owner before the unit is started, so it is already in
    // force when the unit completes.
    host::HostPlayer& owner = c.type.getRace() == Races::Terran ? *s.self() : *s.enemy();
    if (c.upgrade != UpgradeTypes::None) owner.setUpgradeLevel(c.upgrade, 1);
    c.make(s);
    // An ASSERT inside make returns only from make. HasFatalFailure carries that failure out of
    // the test, so no frames are stepped for a unit that was never started.
    if (::testing::Test::HasFatalFailure()) return;
    host::HostUnit* unit = nullptr;
    // Steps one frame at a time for at most 2000 frames. A match that is not yet complete is reset
    // to null, so the loop keeps going until a completed unit exists. The assertion below then
    // catches the case where none ever appears.
    for (int frame = 0; frame < 2000 && unit == nullptr; ++frame) {
      s.step();
      unit = findOwn(owner, c.type);
      if (unit != nullptr && !unit->isCompleted()) unit = nullptr;
    }
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getEnergy(), c.expected);
  }
}

TEST(Energy, AComsatStationScansAsSoonAsItIsFinished) {
  host::Scenario s(host::openMap(40, 40));
  s.setMinerals(1000), s.setGas(1000);
  buildComsat(s);
  // Steps exactly the Comsat Station's build time, and the test expects the station to be complete
  // and to accept Scanner Sweep straight away, on its starting energy alone.
  s.step(UnitTypes::Terran_Comsat_Station.buildTime());
  host::HostUnit* comsat = findOwn(*s.self(), UnitTypes::Terran_Comsat_Station);
  ASSERT_NE(comsat, nullptr);
  ASSERT_TRUE(comsat->isCompleted());
  EXPECT_TRUE(comsat->useTech(TechTypes::Scanner_Sweep, Position(900, 900)));
}

TEST(Energy, EveryEnergyUpgradeRaisesItsCastersCap) {
  for (UpgradeType upgrade : UpgradeType::allUpgradeTypes()) {
    // Keeps only upgrades whose effect is MaxEnergy and that name an effect unit. That unit type
    // becomes the caster.
    if (upgrade.effect() != UpgradeEffect::MaxEnergy || upgrade.data().effectUnit < 0) continue;
    const UnitType type(upgrade.data().effectUnit);
    SCOPED_TRACE(type.getName());
    // Each caster is tried twice, each time in its own fresh scenario: once without the upgrade
    // and once with it at level 1.
    for (const bool upgraded : {false, true}) {
      host::Scenario s(host::openMap(30, 30));
      host::HostUnit* caster = s.add(type, {10, 10});
      if (upgraded) s.self()->setUpgradeLevel(upgrade, 1);
      // Energy starts at the base cap. After kFixedOne frames it must stay at the cap without the
      // upgrade, but rise by kEnergyRegenPerFrame whole points with it, which shows that the cap
      // has moved above the base.
      caster->setEnergy(type.maxEnergy());
      s.step(host::rules::kFixedOne);
      EXPECT_EQ(caster->getEnergy(), type.maxEnergy() + (upgraded ? host::rules::kEnergyRegenPerFrame : 0));
    }
  }
}

// The medic starts 4 tiles below the bunker and is ordered to load. The load is confirmed after
// 100 frames. Energy is then zeroed and must regain the same amount over kFixedOne frames that a
// caster on open ground gains.
TEST(Energy, CastersInsideABunkerStillRegainEnergy) {
  host::Scenario s(host::openMap(30, 30));
  host::HostUnit* bunker = s.add(UnitTypes::Terran_Bunker, {10, 10});
  host::HostUnit* medic = s.add(UnitTypes::Terran_Medic, {10, 14});
  ASSERT_TRUE(medic->load(bunker));
  s.step(100);
  ASSERT_TRUE(medic->isLoaded());
  medic->setEnergy(0);
  s.step(host::rules::kFixedOne);
  EXPECT_EQ(medic->getEnergy(), host::rules::kEnergyRegenPerFrame);
}

}  // namespace
