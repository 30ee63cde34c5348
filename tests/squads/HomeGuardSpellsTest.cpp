// Whom the home guard's spells are for, who casts them, and what they do in the host.
#include <vector>

#include "Afflictions.h"
#include "GuardAndScoutWorld.h"
#include "squads/HomeGuard.h"

using namespace BWAPI;
using squads_test::afflict;
using squads_test::Effect;
using squads_test::GuardAndScoutWorld;
using squads_test::RowName;
namespace Types = BWAPI::UnitTypes;

namespace {

// Home is pixels 0 to 640; these tiles lie inside it and east of it.
constexpr TilePosition kInside{12, 12};
// Tile (30, 10) is pixel (960, 320), which falls in the outside region (pixels 640 to 1280). Tile
// (12, 12) is pixel (384, 384), which lies in home.
constexpr TilePosition kOutside{30, 10};

// Lays the home terrain in the constructor, so every test starts with the start base in home and a
// fresh guard that has no units yet.
class GuardSpells : public GuardAndScoutWorld {
 protected:
  GuardSpells() { layHomeTerrain(); }
  HomeGuard guard;
};

// ---- The Lockdown target ----

enum class Aim { Nothing, OrderInside, AttackInside, OrderOutsideAttackInside, BothOutside };

// One enemy in a Lockdown row: inside places it at kInside or kOutside, aim sets what it is
// ordered to attack and what it fires at, and lockedDown gives it a running Lockdown.
struct Enemy {
  UnitType type;
  bool inside;
  Aim aim = Aim::Nothing;
  bool lockedDown = false;
};

struct LockdownCase {
  const char* name;
  std::vector<Enemy> enemies;  // in the host's order
  // An index into enemies, which are added in row order, so a tie must resolve to the lower index.
  int chosen;                  // index into enemies, -1: none
};
void PrintTo(const LockdownCase& row, std::ostream* out) { *out << row.name; }

class LockdownTarget : public GuardSpells, public ::testing::WithParamInterface<LockdownCase> {};

// The own Barracks at tile (2, 10) stands in home and the own Marine at (34, 14) stands outside.
// The aims point enemies at one or the other, so an enemy outside counts only by what it targets.
TEST_P(LockdownTarget, IsTheLargestThreateningMachineFirstComerAmongEquals) {
  host::HostUnit* ownInside = s.add(Types::Terran_Barracks, {2, 10});
  host::HostUnit* ownOutside = s.add(Types::Terran_Marine, {34, 14});
  std::vector<host::HostUnit*> placed;
  // Every enemy of a side shares one tile, so distance can never separate two candidates. Only
  // size, machine status and order of addition can decide.
  for (const Enemy& e : GetParam().enemies) {
    host::HostUnit* unit = s.add(e.type, e.inside ? kInside : kOutside, s.enemy());
    if (e.lockedDown) unit->effects().lockdown = 1000;
    switch (e.aim) {
      case Aim::Nothing:
        break;
      case Aim::OrderInside:
        // An order to attack, with no weapon target set.
        unit->setActivity(host::Activity::AttackUnit, ownInside);
        break;
      case Aim::AttackInside:
        // A weapon target, with no attack order set.
        unit->setAttackTarget(ownInside);
        break;
      case Aim::OrderOutsideAttackInside:
        unit->setActivity(host::Activity::AttackUnit, ownOutside);
        unit->setAttackTarget(ownInside);
        break;
      case Aim::BothOutside:
        unit->setActivity(host::Activity::AttackUnit, ownOutside);
        unit->setAttackTarget(ownOutside);
        break;
    }
    placed.push_back(unit);
  }
  const int chosen = GetParam().chosen;
  // A chosen of -1 expects no target, and any other value is the placed unit at that index.
  EXPECT_EQ(findLockdownTarget(), chosen < 0 ? nullptr : placed[static_cast<std::size_t>(chosen)]);
}

// Each shared row entry stands in home doing nothing and is not locked down. The trailing notes
// give the size class that the rows rank by.
const Enemy kVulture{Types::Terran_Vulture, true};           // Medium
const Enemy kGoliath{Types::Terran_Goliath, true};           // Large
const Enemy kTank{Types::Terran_Siege_Tank_Tank_Mode, true};  // Large
const Enemy kScv{Types::Terran_SCV, true};                   // Small
const Enemy kZealot{Types::Protoss_Zealot, true};            // not a machine
const Enemy kDragoon{Types::Protoss_Dragoon, true};          // Large
// Buildings the type table marks mechanical (both Large); the game takes no Lockdown on them.
const Enemy kPylon{Types::Protoss_Pylon, true};
const Enemy kBunker{Types::Terran_Bunker, true};

// Rows read as a ranking: Large over Medium over Small, organic units and buildings dropped, and
// the earlier unit kept on equal size.
INSTANTIATE_TEST_SUITE_P(
    Candidates, LockdownTarget,
    ::testing::Values(
        LockdownCase{"LargeBeatsMediumAndTheFirstLargeStays", {kVulture, kGoliath, kTank}, 1},
        LockdownCase{"SmallGivesWayToMedium", {kScv, kVulture}, 1},
        LockdownCase{"MediumStaysBeforeSmall", {kVulture, kScv}, 0},
        LockdownCase{"EqualMediumsKeepTheFirst", {kVulture, kVulture}, 0},
        LockdownCase{"SmallGivesWayToLarge", {kScv, kDragoon}, 1},
        LockdownCase{"NotAMachineIsPassedOver", {kZealot, kDragoon}, 1},
        LockdownCase{"OnlyOrganicNone", {kZealot}, -1},
        LockdownCase{"BuildingsArePassedOver", {kPylon, kBunker, kVulture}, 2},
        LockdownCase{"OnlyBuildingsNone", {kBunker, kPylon}, -1},
        LockdownCase{"AlreadyLockedDownIsPassedOver",
                     {{Types::Terran_Siege_Tank_Tank_Mode, true, Aim::Nothing, true}, kVulture}, 1},
        LockdownCase{"OutsideOrderingAnAttackInside", {{Types::Terran_Siege_Tank_Tank_Mode, false, Aim::OrderInside}}, 0},
        LockdownCase{"OutsideFiringInside", {{Types::Terran_Siege_Tank_Tank_Mode, false, Aim::AttackInside}}, 0},
        LockdownCase{"OrderOutsideButFiringInside",
                     {{Types::Terran_Siege_Tank_Tank_Mode, false, Aim::OrderOutsideAttackInside}}, 0},
        LockdownCase{"OutsideAimingOutside", {{Types::Terran_Siege_Tank_Tank_Mode, false, Aim::BothOutside}}, -1},
        LockdownCase{"OutsideDoingNothing", {{Types::Terran_Siege_Tank_Tank_Mode, false}}, -1}),
    RowName{});

TEST_F(GuardSpells, AnEnemyOutOfSightIsNoTarget) {
  // With reveal off, the enemy tank is out of sight. Turning reveal back on makes the same unit
  // the target, so sight alone is what excludes it.
  s.setRevealAll(false);
  host::HostUnit* hidden = s.add(Types::Terran_Siege_Tank_Tank_Mode, kInside, s.enemy());
  EXPECT_EQ(findLockdownTarget(), nullptr);
  s.setRevealAll(true);
  EXPECT_EQ(findLockdownTarget(), hidden);
}

// ---- The Restoration target ----

struct RestorationCase {
  const char* name;
  Effect effect;
  // Chooses kInside or kOutside for the afflicted SCV.
  bool inside;
  // Whether that SCV is expected as the target. When false, no target is expected at all.
  bool target;
};
void PrintTo(const RestorationCase& row, std::ostream* out) { *out << row.name; }

class RestorationTarget : public GuardSpells, public ::testing::WithParamInterface<RestorationCase> {};

// A single own SCV is placed and given the row's effect. The home guard treats Irradiated as
// needing Restoration, unlike the attack squad's Medics.
TEST_P(RestorationTarget, IsAnOwnUnitDisabledInTheHomeRegion) {
  const RestorationCase& c = GetParam();
  host::HostUnit* scv = s.add(Types::Terran_SCV, c.inside ? kInside : kOutside);
  afflict(scv, c.effect);
  EXPECT_EQ(findRestorationTarget(), c.target ? scv : nullptr);
}

// The last row keeps the effect of an earlier target row and moves the unit outside, so the region
// alone decides that case.
INSTANTIATE_TEST_SUITE_P(Effects, RestorationTarget,
                         ::testing::Values(RestorationCase{"LockedDown", Effect::LockedDown, true, true},
                                           RestorationCase{"Blind", Effect::Blind, true, true},
                                           RestorationCase{"Irradiated", Effect::Irradiated, true, true},
                                           RestorationCase{"Plagued", Effect::Plagued, true, true},
                                           RestorationCase{"Ensnared", Effect::Ensnared, true, true},
                                           RestorationCase{"Parasited", Effect::Parasited, true, true},
                                           RestorationCase{"Healthy", Effect::None, true, false},
                                           RestorationCase{"IrradiatedOutside", Effect::Irradiated, false, false}),
                         RowName{});

TEST_F(GuardSpells, TheFirstDisabledOwnUnitInsideIsRestoredGuardOrNot) {
  // Added first but standing outside, so it is skipped despite being locked down.
  host::HostUnit* outsider = s.add(Types::Terran_Goliath, kOutside);
  afflict(outsider, Effect::LockedDown);
  // Inside but unafflicted, so it is skipped.
  s.add(Types::Terran_Marine, kInside);
  // Tile (6, 6) lies in home, and this is the first afflicted own unit there, ahead of the blinded
  // Marine.
  host::HostUnit* tank = s.add(Types::Terran_Siege_Tank_Tank_Mode, {6, 6});
  afflict(tank, Effect::Plagued);
  host::HostUnit* marine = s.add(Types::Terran_Marine, {8, 8});
  afflict(marine, Effect::Blind);
  // An enemy is never a Restoration target, even when afflicted inside. No unit here is added to
  // the guard, so the candidates come from all own units.
  host::HostUnit* enemy = s.add(Types::Terran_Marine, {9, 9}, s.enemy());
  afflict(enemy, Effect::Irradiated);
  EXPECT_EQ(findRestorationTarget(), tank);
}

TEST_F(GuardSpells, WithoutAStartBaseNoTargetIsSought) {
  s.add(Types::Terran_Siege_Tank_Tank_Mode, kInside, s.enemy());
  afflict(s.add(Types::Terran_SCV, kInside), Effect::Irradiated);
  // Moves the bot's start to tile (40, 40), where no base location was laid, then rereads the map.
  // Both finders then return null, though a target of each kind stands in home.
  s.self()->setStartLocation({40, 40});
  BWTA::readMap();
  EXPECT_EQ(findLockdownTarget(), nullptr);
  EXPECT_EQ(findRestorationTarget(), nullptr);
}

// ---- Who casts ----

enum class Spell { Lockdown, Restoration };

struct CasterCase {
  const char* name;
  Spell spell;
  // Energies fit the thresholds the rows probe: 100 for a Ghost's Lockdown and 50 for a Medic's
  // Restoration.
  std::vector<int> energies;  // of the listed casters, in order; -1: a dead one
  int caster;                 // index of the one ordered, -1: none
};
void PrintTo(const CasterCase& row, std::ostream* out) { *out << row.name; }

class Casting : public GuardSpells, public ::testing::WithParamInterface<CasterCase> {};

TEST_P(Casting, TheFirstListedCasterWithTheEnergyCastsAlone) {
  const CasterCase& c = GetParam();
  const bool lockdown = c.spell == Spell::Lockdown;
  // The target is an enemy tank for Lockdown or an irradiated own SCV for Restoration. Either way
  // it stands inside home, so the finders above accept it.
  host::HostUnit* target = lockdown ? s.add(Types::Terran_Siege_Tank_Tank_Mode, kInside, s.enemy())
                                    : s.add(Types::Terran_SCV, kInside);
  if (!lockdown) afflict(target, Effect::Irradiated);
  std::vector<host::HostUnit*> casters;
  for (int energy : c.energies) {
    host::HostUnit* caster = s.add(lockdown ? Types::Terran_Ghost : Types::Terran_Medic, {4, 4});
    // A dead caster gets 250 energy, so only its death, and not its energy, can rule it out. It
    // joins the guard before it is killed.
    caster->setEnergy(energy < 0 ? 250 : energy);
    guard.addGuardUnit(caster);
    if (energy < 0) s.world().killUnit(caster);
    casters.push_back(caster);
  }

  if (lockdown) guard.castLockdown();
  else guard.castRestoration();

  // Each caster other than the expected one must have no orders. The expected caster must have
  // exactly one UseTechOnUnit on the target.
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const std::vector<host::OrderRecord> orders = s.ordersOf(casters[i]);
    if (static_cast<int>(i) != c.caster) {
      EXPECT_TRUE(orders.empty()) << "caster " << i;
      continue;
    }
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].kind, host::OrderKind::UseTechOnUnit);
    EXPECT_EQ(orders[0].tech, lockdown ? TechTypes::Lockdown : TechTypes::Restoration);
    EXPECT_EQ(orders[0].targetId, target->getID());
  }
  // When no caster qualifies, the whole log must be empty, not just the casters' orders.
  if (c.caster < 0) {
    EXPECT_TRUE(s.orders().empty());
  }
}

// Exactly 100 and exactly 50 cast, while 99 and 49 do not. The thresholds are therefore "at
// least". A later ready caster stays idle once an earlier one has cast.
INSTANTIATE_TEST_SUITE_P(
    Energies, Casting,
    ::testing::Values(CasterCase{"GhostWithExactly100", Spell::Lockdown, {100}, 0},
                      CasterCase{"GhostWith99", Spell::Lockdown, {99}, -1},
                      CasterCase{"TiredGhostPassedOver", Spell::Lockdown, {99, 100}, 1},
                      CasterCase{"OnlyTheFirstOfTwoReady", Spell::Lockdown, {150, 200}, 0},
                      CasterCase{"DeadGhostPassedOver", Spell::Lockdown, {-1, 100}, 1},
                      CasterCase{"MedicWithExactly50", Spell::Restoration, {50}, 0},
                      CasterCase{"MedicWith49", Spell::Restoration, {49}, -1},
                      CasterCase{"TiredMedicPassedOver", Spell::Restoration, {49, 50, 200}, 1}),
    RowName{});

// Both casters are in the guard with full energy. The only candidates stand outside home, so
// neither finder yields a target and no order is given.
TEST_F(GuardSpells, NoTargetNoCast) {
  host::HostUnit* ghost = s.add(Types::Terran_Ghost, {4, 4});
  ghost->setEnergy(200);
  host::HostUnit* medic = s.add(Types::Terran_Medic, {4, 5});
  medic->setEnergy(200);
  guard.addGuardUnit(ghost);
  guard.addGuardUnit(medic);
  s.add(Types::Terran_Siege_Tank_Tank_Mode, kOutside, s.enemy());
  afflict(s.add(Types::Terran_SCV, kOutside), Effect::Irradiated);
  guard.castLockdown();
  guard.castRestoration();
  EXPECT_TRUE(s.orders().empty());
}

// ---- In the host ----

// A researched Ghost walks up and locks the tank down, past the enemy Bunker met first; a Medic frees
// the own Goliath that the enemy locked down. The guard runs its cycle and the world moves on
// between frames.
TEST_F(GuardSpells, GhostsAndMedicsCastForRealOnTheCycle) {
  // Marks both techs as researched for the bot's player, ahead of the casts the host is to carry
  // out.
  s.self()->setResearched(TechTypes::Lockdown, true);
  s.self()->setResearched(TechTypes::Restoration, true);
  host::HostUnit* ghost = s.add(Types::Terran_Ghost, {3, 3});
  ghost->setEnergy(150);
  guard.addGuardUnit(ghost);
  host::HostUnit* medic = s.add(Types::Terran_Medic, {5, 16});
  medic->setEnergy(100);
  guard.addGuardUnit(medic);
  // An enemy Bunker at tile (8, 12), added before the tank. As a building it is passed over for
  // Lockdown.
  s.add(Types::Terran_Bunker, {kInside.x - 4, kInside.y}, s.enemy());
  host::HostUnit* tank = s.add(Types::Terran_Siege_Tank_Tank_Mode, kInside, s.enemy());
  host::HostUnit* goliath = s.add(Types::Terran_Goliath, {6, 17});
  // The goliath stands at tile (6, 17), inside home next to the Medic, and starts locked down.
  afflict(goliath, Effect::LockedDown);

  // Runs the guard and then steps the host each frame, for up to 200 frames, stopping as soon as
  // the tank is locked down and the goliath is free.
  for (int frame = 1; frame <= 200 && !(tank->isLockedDown() && !goliath->isLockedDown()); ++frame) {
    s.setFrame(frame);
    guard.updateHomeGuard();
    s.step();
  }
  EXPECT_TRUE(tank->isLockedDown());
  EXPECT_FALSE(goliath->isLockedDown());
  // Lower energy on both casters shows the host carried out the spells rather than the effects
  // changing some other way.
  EXPECT_LT(ghost->getEnergy(), 150);
  EXPECT_LT(medic->getEnergy(), 100);
}

}  // namespace
