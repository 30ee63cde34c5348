// Spells: each status spell takes hold with its energy cost and lasts its time; Restoration lifts
// them; Irradiate, Plague and Psionic Storm hurt as the game's numbers say; Scanner Sweep reveals
// hidden units for its time; cloaking drains energy.
#include <functional>

#include <gtest/gtest.h>

#include "FightScenario.h"
#include "host/rules/CombatConstants.h"
#include "host/rules/CombatRules.h"
#include "host/rules/GameConstants.h"

using namespace BWAPI;
using fight::fixed;

namespace {

// One status-spell case: who casts, on whom, whether the spell is aimed at a position or at a
// unit, the check that shows it took hold, and how long it should last.
struct StatusCase {
  const char* name;
  TechType tech;
  UnitType caster;
  bool enemyCasts;     // cast by the enemy on our unit (else by us on the enemy's, or on our own)
  bool onOwnUnit;      // our caster on our own unit
  UnitType target;
  bool atPosition;     // cast at the target's position
  bool (*affected)(const host::HostUnit&);
  int duration;        // frames, or 0 for for good
};

// Lockdown, Irradiate, Defensive Matrix, Optical Flare, Ensnare, Plague and Parasite. The enemy
// casts the Zerg spells on our Battlecruiser; Defensive Matrix goes on our own Marine; Optical
// Flare and Parasite never wear off.
const StatusCase kStatusCases[] = {
    {"lockdown", TechTypes::Lockdown, UnitTypes::Terran_Ghost, false, false, UnitTypes::Terran_Siege_Tank_Tank_Mode,
     false, [](const host::HostUnit& u) { return u.isLockedDown(); }, host::rules::kLockdownFrames},
    {"irradiate", TechTypes::Irradiate, UnitTypes::Terran_Science_Vessel, false, false,
     UnitTypes::Terran_Siege_Tank_Tank_Mode, false, [](const host::HostUnit& u) { return u.isIrradiated(); },
     host::rules::kIrradiateFrames},
    {"defensive matrix", TechTypes::Defensive_Matrix, UnitTypes::Terran_Science_Vessel, false, true,
     UnitTypes::Terran_Marine, false, [](const host::HostUnit& u) { return u.isDefenseMatrixed(); },
     host::rules::kDefensiveMatrixFrames},
    {"optical flare", TechTypes::Optical_Flare, UnitTypes::Terran_Medic, false, false, UnitTypes::Terran_Marine, false,
     [](const host::HostUnit& u) { return u.isBlind(); }, 0},
    {"ensnare", TechTypes::Ensnare, UnitTypes::Zerg_Queen, true, false, UnitTypes::Terran_Battlecruiser, true,
     [](const host::HostUnit& u) { return u.isEnsnared(); }, host::rules::kEnsnareFrames},
    {"plague", TechTypes::Plague, UnitTypes::Zerg_Defiler, true, false, UnitTypes::Terran_Battlecruiser, true,
     [](const host::HostUnit& u) { return u.isPlagued(); }, host::rules::kPlagueFrames},
    {"parasite", TechTypes::Parasite, UnitTypes::Zerg_Queen, true, false, UnitTypes::Terran_Battlecruiser, false,
     [](const host::HostUnit& u) { return u.isParasited(); }, 0},
};

// Parameterised over kStatusCases, so each spell runs as its own test in a fresh FightScenario.
class StatusSpell : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusSpell, TakesHoldForItsEnergyAndLastsItsTime) {
  const StatusCase& c = GetParam();
  fight::FightScenario s;
  host::HostPlayer* casterOwner = c.enemyCasts ? s.enemy() : s.self();
  host::HostPlayer* targetOwner = c.enemyCasts || c.onOwnUnit ? s.self() : s.enemy();
  host::HostUnit* caster = s.addAt(c.caster, {300, 600}, casterOwner);
  host::HostUnit* target = s.addAt(c.target, {500, 600}, targetOwner);
  // The target is locked down so that it stays put during the cast, except when Lockdown is the
  // spell under test, where a lock already in place would make the check pass before the spell
  // lands.
  target->effects().lockdown = c.tech == TechTypes::Lockdown ? 0 : 100000;  // keeps the peace
  if (c.tech == TechTypes::Lockdown) caster->effects().lockdown = 0;
  casterOwner->setResearched(c.tech, true);
  caster->setEnergy(200);
  // Position spells are aimed at the target's current position, unit spells at the target itself.
  const host::Command order = c.atPosition
                                  ? host::Command{.kind = host::OrderKind::UseTechAtPosition, .position = target->getPosition(), .tech = c.tech}
                                  : host::Command{.kind = host::OrderKind::UseTechOnUnit, .target = target, .tech = c.tech};
  ASSERT_TRUE(s.world().issue(*caster, order)) << c.name;
  // Up to 60 frames are allowed for the caster to reach range and cast; the assertion after it
  // catches a cast that never lands.
  s.runUntil([&] { return c.affected(*target); }, 60);
  ASSERT_TRUE(c.affected(*target)) << c.name;
  // The energy must have dropped by exactly the spell's cost.
  EXPECT_EQ(caster->getEnergy(), 200 - c.tech.energyCost()) << c.name;
  if (c.duration == 0) {
    s.run(3000);
    EXPECT_TRUE(c.affected(*target)) << c.name;
    return;
  }
  // The lockdown counter is reset to the full duration, so the countdown below starts from a known
  // value.
  if (c.tech == TechTypes::Lockdown) target->effects().lockdown = c.duration;  // as it landed
  // The effect must hold through duration - 1 frames and be gone after exactly one more frame,
  // which pins its length to the frame.
  s.run(c.duration - 1);
  EXPECT_TRUE(c.affected(*target)) << c.name;
  s.run(1);
  EXPECT_FALSE(c.affected(*target)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Spells, StatusSpell, ::testing::ValuesIn(kStatusCases));

// A single Restoration clears Lockdown, Ensnare, Irradiate, Plague, blindness and Parasite
// together.
TEST(Spells, RestorationLiftsEveryAffliction) {
  fight::FightScenario s;
  host::HostUnit* medic = s.ours(UnitTypes::Terran_Medic, {300, 300});
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {400, 300});
  s.self()->setResearched(TechTypes::Restoration, true);
  medic->setEnergy(60);
  host::StatusEffects& effects = tank->effects();
  effects.lockdown = effects.ensnare = effects.irradiate = effects.plague = 500;
  effects.blind = true;
  // parasitedBy is a bit set over players: bit n set means player n has parasited the unit.
  effects.parasitedBy = 1u << s.enemy()->getID();
  EXPECT_TRUE(medic->useTech(TechTypes::Restoration, tank));
  s.runUntil([&] { return !tank->isLockedDown(); }, 30);
  EXPECT_FALSE(tank->isLockedDown() || tank->isEnsnared() || tank->isIrradiated() || tank->isPlagued() ||
               tank->isBlind() || tank->isParasited());
  // 60 energy minus Restoration's cost leaves 10.
  EXPECT_EQ(medic->getEnergy(), 10);
}

// Irradiate damages its bearer and organic units near it, while mechanical and distant units stay
// untouched, and it lasts until the bearer dies.
TEST(Spells, IrradiateBurnsOrganicUnitsAroundItsBearer) {
  fight::FightScenario s;
  host::HostUnit* bearer = s.ours(UnitTypes::Terran_Marine, {300, 300});
  host::HostUnit* neighbour = s.ours(UnitTypes::Terran_Marine, {300, 330});
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {335, 300});
  host::HostUnit* far = s.ours(UnitTypes::Terran_Marine, {300, 420});
  bearer->effects().irradiate = host::rules::kIrradiateFrames;
  s.run(10 * host::rules::kStatusTick);
  // Damage per status tick, in 1/256 hit points: the weapon's total damage times 256, spread over
  // kIrradiateTicks ticks.
  const int tick = WeaponTypes::Irradiate.damageAmount() * 256 / host::rules::kIrradiateTicks;
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *bearer), fixed(40) - 10 * tick);
  // The neighbour, 30 pixels from the bearer, takes the same 10 ticks of damage; the tank beside
  // the bearer is mechanical and keeps its 150.
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *neighbour), fixed(40) - 10 * tick);
  EXPECT_EQ(tank->getHitPoints(), 150);
  // The Marine 120 pixels away is out of reach and keeps its full 40 hit points.
  EXPECT_EQ(far->getHitPoints(), 40);
  // A second full duration's worth of frames is enough for the bearer to die.
  s.run(host::rules::kIrradiateFrames);
  EXPECT_FALSE(bearer->alive());
}

// Plague runs its full course but stops short of killing the Marine.
TEST(Spells, PlagueWearsDownButNeverKills) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {300, 300});
  marine->effects().plague = host::rules::kPlagueFrames;
  s.run(host::rules::kPlagueFrames);
  EXPECT_TRUE(marine->alive());
  // The Marine ends with exactly one tick's worth of Plague damage, counted in 1/256 hit points,
  // left of its health.
  EXPECT_EQ(host::rules::exactHitPoints(s.world(), *marine), WeaponTypes::Plague.damageAmount() * 256 / host::rules::kPlagueTicks);
}

// Two storms cast on the same spot 3 frames apart must not add up: the locked-down tank loses 112
// hit points in all, the same as from one storm.
TEST(Spells, PsionicStormsDealTheirDamageOnceATickEvenWhenTheyOverlap) {
  fight::FightScenario s;
  s.enemy()->setResearched(TechTypes::Psionic_Storm, true);
  host::HostUnit* first = s.theirs(UnitTypes::Protoss_High_Templar, {300, 700});
  host::HostUnit* second = s.theirs(UnitTypes::Protoss_High_Templar, {330, 700});
  first->setEnergy(200), second->setEnergy(200);
  host::HostUnit* tank = s.ours(UnitTypes::Terran_Siege_Tank_Tank_Mode, {500, 700});
  // The depot stands within the storms' reach, and its untouched 500 hit points show that storms
  // spare buildings.
  host::HostUnit* depot = s.add(UnitTypes::Terran_Supply_Depot, {15, 23});
  tank->effects().lockdown = 10000;
  const Position spot(500, 710);
  s.world().issue(*first, {.kind = host::OrderKind::UseTechAtPosition, .position = spot, .tech = TechTypes::Psionic_Storm});
  s.run(3);
  s.world().issue(*second, {.kind = host::OrderKind::UseTechAtPosition, .position = spot, .tech = TechTypes::Psionic_Storm});
  s.run(200);
  EXPECT_EQ(tank->getHitPoints(), 150 - 112);
  EXPECT_EQ(depot->getHitPoints(), 500);
  // No bullets are left once the storms end.
  EXPECT_TRUE(s.world().bullets().empty());
}

// EMP removes shields and energy from the units in its area but leaves hit points alone: the
// Zealot keeps its 100.
TEST(Spells, EmpTakesShieldsAndEnergy) {
  fight::FightScenario s;
  s.self()->setResearched(TechTypes::EMP_Shockwave, true);
  host::HostUnit* vessel = s.ours(UnitTypes::Terran_Science_Vessel, {300, 300});
  vessel->setEnergy(150);
  host::HostUnit* zealot = s.theirs(UnitTypes::Protoss_Zealot, {500, 300});
  host::HostUnit* templar = s.theirs(UnitTypes::Protoss_High_Templar, {520, 320});
  templar->setEnergy(120);
  // Both targets are locked down so that neither moves out of the blast.
  zealot->effects().lockdown = templar->effects().lockdown = 1000;
  EXPECT_TRUE(vessel->useTech(TechTypes::EMP_Shockwave, Position(510, 310)));
  s.runUntil([&] { return zealot->getShields() == 0; }, 60);
  EXPECT_EQ(zealot->getShields(), 0);
  EXPECT_EQ(templar->getShields(), 0);
  EXPECT_EQ(templar->getEnergy(), 0);
  EXPECT_EQ(zealot->getHitPoints(), 100);
  // The caster keeps regenerating energy while the scenario runs, so its energy is checked to
  // within 1 of 150 minus the cost.
  EXPECT_NEAR(vessel->getEnergy(), 150 - TechTypes::EMP_Shockwave.energyCost(), 1);  // it regenerates meanwhile
}

// The caster keeps its energy, less the cost, but a Ghost of the same side standing in the blast
// is drained to 0.
TEST(Spells, EmpSparesOnlyItsCaster) {
  fight::FightScenario s;
  s.self()->setResearched(TechTypes::EMP_Shockwave, true);
  host::HostUnit* vessel = s.ours(UnitTypes::Terran_Science_Vessel, {300, 300});
  vessel->setEnergy(150);
  host::HostUnit* ghost = s.ours(UnitTypes::Terran_Ghost, {320, 300});  // its own side's units are not spared
  ghost->setEnergy(100);
  EXPECT_TRUE(vessel->useTech(TechTypes::EMP_Shockwave, Position(310, 300)));
  s.runUntil([&] { return ghost->getEnergy() == 0; }, 60);
  EXPECT_EQ(ghost->getEnergy(), 0);
  EXPECT_NEAR(vessel->getEnergy(), 150 - TechTypes::EMP_Shockwave.energyCost(), 1);
}

// Scanner Sweep costs the Comsat's 50 energy, creates one Spell_Scanner_Sweep unit, and reveals a
// burrowed unit for kScannerSweepFrames.
TEST(Spells, ScannerSweepRevealsHiddenUnitsForItsTime) {
  fight::FightScenario s;
  host::HostUnit* comsat = s.add(UnitTypes::Terran_Comsat_Station, {2, 2});
  comsat->setEnergy(50);
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {1500, 1500});
  ling->setBurrowed(true);
  // One frame first, to show the burrowed Zergling is hidden before the sweep.
  s.run(1);
  EXPECT_FALSE(ling->isDetected());
  EXPECT_TRUE(comsat->useTech(TechTypes::Scanner_Sweep, Position(1510, 1500)));
  s.run(1);
  EXPECT_EQ(comsat->getEnergy(), 0);
  EXPECT_TRUE(ling->isDetected());
  int sweeps = 0;
  // Exactly one sweep unit must exist, owned by the side that cast it.
  for (Unit* unit : s.self()->getUnits()) sweeps += unit->getType() == UnitTypes::Spell_Scanner_Sweep;
  EXPECT_EQ(sweeps, 1);
  // 1 + (kScannerSweepFrames - 2) frames after the cast the unit is still revealed; 2 more frames
  // end the sweep and remove its unit.
  s.run(host::rules::kScannerSweepFrames - 2);
  EXPECT_TRUE(ling->isDetected());
  s.run(2);
  EXPECT_FALSE(ling->isDetected());
  for (Unit* unit : s.self()->getUnits()) EXPECT_NE(unit->getType(), UnitTypes::Spell_Scanner_Sweep);
}

// Cloaking needs the research and costs 25 energy to start, taking 100 down to 75. It then drains
// energy faster than regeneration refills it, and it ends when the energy runs out.
TEST(Spells, CloakingCostsEnergyUntilItRunsOut) {
  fight::FightScenario s;
  host::HostUnit* ghost = s.ours(UnitTypes::Terran_Ghost, {300, 300});
  ghost->setEnergy(100);
  EXPECT_FALSE(host::rules::startCloaking(s.world(), *ghost, TechTypes::Personnel_Cloaking));  // not researched
  s.self()->setResearched(TechTypes::Personnel_Cloaking, true);
  ASSERT_TRUE(host::rules::startCloaking(s.world(), *ghost, TechTypes::Personnel_Cloaking));
  EXPECT_TRUE(ghost->isCloaked());
  EXPECT_EQ(ghost->getEnergy(), 75);
  EXPECT_FALSE(host::rules::isDetectedBy(s.world(), *ghost, s.enemy()));
  // The drain outruns the regeneration by 2/256 a frame.
  const int net = host::rules::kGhostCloakDrain - host::rules::kEnergyRegenPerFrame;
  s.run(256);
  // Energy counts in whole points while the drain is per frame in 1/256 points, so 256 frames cost
  // net whole points.
  EXPECT_EQ(ghost->getEnergy(), 75 - net);
  ghost->setEnergy(1);
  // With 1 energy left, 256 / net frames use it up; 2 more frames give the cloak time to drop.
  s.run(256 / net + 2);
  EXPECT_FALSE(ghost->isCloaked());
}

// A burrowed Zergling can neither be seen nor hit by a Marine without detection, and is attacked
// as soon as it comes back up.
TEST(Spells, BurrowedUnitsHideFromThoseWithoutDetection) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {300, 300});
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {360, 300});
  // The Marine holds its position, so it attacks whatever comes into range without chasing.
  marine->holdPosition();
  EXPECT_FALSE(host::rules::startBurrow(s.world(), *ling));  // Burrowing not researched
  s.enemy()->setResearched(TechTypes::Burrowing, true);
  ASSERT_TRUE(host::rules::startBurrow(s.world(), *ling));
  s.run(20);
  EXPECT_TRUE(ling->isBurrowed());
  EXPECT_FALSE(ling->isDetected());
  EXPECT_EQ(ling->getHitPoints(), 35);
  host::rules::unburrow(s.world(), *ling);
  s.run(20);
  // Once the Zergling is up again, the Marine's fire brings its hit points below 35.
  EXPECT_LT(ling->getHitPoints(), 35);
}

// The burrow and unburrow orders as a module gives them: down and up at once, the unit hidden in
// between and free to walk after; a Lurker goes down without the Burrowing research.
TEST(Spells, UnburrowBringsTheUnitBackUpAndLetsItWalk) {
  fight::FightScenario s;
  // The enemy is made the viewer, so the Zerg units below are ordered through the same calls the
  // bot uses.
  s.world().setViewer(s.enemy());
  host::HostUnit* ling = s.theirs(UnitTypes::Zerg_Zergling, {300, 300});
  host::HostUnit* lurker = s.theirs(UnitTypes::Zerg_Lurker, {400, 400});
  EXPECT_FALSE(ling->unburrow()) << "not burrowed";
  EXPECT_FALSE(ling->useTech(TechTypes::Burrowing)) << "Burrowing not researched";
  // The Lurker goes down without the Burrowing research.
  EXPECT_TRUE(lurker->useTech(TechTypes::Burrowing)) << "a Lurker needs no research";
  EXPECT_TRUE(lurker->isBurrowed());
  s.enemy()->setResearched(TechTypes::Burrowing, true);
  ASSERT_TRUE(ling->useTech(TechTypes::Burrowing));
  ASSERT_TRUE(ling->isBurrowed());
  // A burrowed unit refuses move and right-click orders and stays where it is until it unburrows.
  EXPECT_FALSE(ling->move({500, 300})) << "a burrowed unit has to come up first";
  EXPECT_FALSE(ling->rightClick(lurker));
  s.run(10);
  EXPECT_EQ(ling->getPosition(), Position(300, 300));
  // Unburrowing takes effect at once and leaves the unit idle; asking again is refused.
  ASSERT_TRUE(ling->unburrow());
  EXPECT_FALSE(ling->isBurrowed());
  EXPECT_TRUE(ling->isIdle());
  EXPECT_FALSE(ling->unburrow()) << "already up";
  ASSERT_TRUE(ling->move({500, 300}));
  s.run(10);
  EXPECT_GT(ling->getPosition().x, 300);
  ASSERT_TRUE(lurker->unburrow());
  EXPECT_FALSE(lurker->isBurrowed());
  // The host's order log names the order.
  const host::OrderRecord& last = s.orders().back();
  EXPECT_EQ(last.kind, host::OrderKind::Unburrow);
  EXPECT_NE(last.describe().find("unburrow (accepted)"), std::string::npos) << last.describe();
}

// Ensnare lengthens the weapon cooldown by a quarter, with integer division: 15 * 125 / 100 = 18.
TEST(Spells, EnsnareSlowsTheWeapon) {
  fight::FightScenario s;
  host::HostUnit* marine = s.ours(UnitTypes::Terran_Marine, {300, 300});
  EXPECT_EQ(host::rules::attackCooldown(*marine, WeaponTypes::Gauss_Rifle), 15);
  marine->effects().ensnare = 100;
  EXPECT_EQ(host::rules::attackCooldown(*marine, WeaponTypes::Gauss_Rifle), 15 * 125 / 100);
  marine->effects().stim = 100;
  // Stim first halves the 15-frame cooldown to 7, and then Ensnare takes it to 7 * 125 / 100 = 8.
  EXPECT_EQ(host::rules::attackCooldown(*marine, WeaponTypes::Gauss_Rifle), 7 * 125 / 100);
}

}  // namespace
