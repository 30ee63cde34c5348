// The tech, upgrade, weapon, bullet and small type tables against the game data (game-data.md, 2 to 5)
// and against each other.
#include <BWAPI.h>
#include <BWAPI/TableIndex.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

using namespace BWAPI;
namespace U = UnitTypes;

namespace {

// One expected row per tech. Each field is compared with the accessor of the same name in the loop
// below, so the initialisers in `cases` must follow this field order: id, minerals, gas, time,
// energy, then researcher, weapon and the two targeting flags.
struct TechCase {
  TechType tech;
  int id, minerals, gas, time, energy;
  UnitType researcher;
  WeaponType weapon;
  bool targetsUnit, targetsPosition;
};

// Scanner Sweep and Defensive Matrix expect U::None as researcher and zero prices and time. A
// table that filled an unresearched tech with Unknown, or with a default researcher, fails on
// those rows while the researched techs still pass.
TEST(TechTypeTable, TechsOfTheBotMatchTheGameData) {
  const TechCase cases[] = {
      {TechTypes::Stim_Packs, 0, 100, 100, 1200, 0, U::Terran_Academy, WeaponTypes::None, false, false},
      {TechTypes::Lockdown, 1, 200, 200, 1500, 100, U::Terran_Covert_Ops, WeaponTypes::Lockdown, true, false},
      {TechTypes::Scanner_Sweep, 4, 0, 0, 0, 50, U::None, WeaponTypes::None, true, true},
      {TechTypes::Tank_Siege_Mode, 5, 150, 150, 1200, 0, U::Terran_Machine_Shop, WeaponTypes::None, false,
       false},
      {TechTypes::Defensive_Matrix, 6, 0, 0, 0, 100, U::None, WeaponTypes::None, true, false},
      {TechTypes::Restoration, 24, 100, 100, 1200, 50, U::Terran_Academy, WeaponTypes::Restoration, true,
       false},
      {TechTypes::Optical_Flare, 30, 100, 100, 1800, 75, U::Terran_Academy, WeaponTypes::Optical_Flare, true,
       false},
      {TechTypes::Lurker_Aspect, 32, 200, 200, 1800, 0, U::Zerg_Hydralisk_Den, WeaponTypes::None, false,
       false},
  };
  for (const TechCase& c : cases) {
    // EXPECT_ rather than ASSERT_ lets every row run. The trace puts the tech's name on each
    // failure, so a mismatch is tied to its row.
    SCOPED_TRACE(c.tech.getName());
    EXPECT_EQ(c.tech.getID(), c.id);
    EXPECT_EQ(c.tech.mineralPrice(), c.minerals);
    EXPECT_EQ(c.tech.gasPrice(), c.gas);
    EXPECT_EQ(c.tech.researchTime(), c.time);
    EXPECT_EQ(c.tech.energyCost(), c.energy);
    EXPECT_EQ(c.tech.whatResearches(), c.researcher);
    EXPECT_EQ(c.tech.getWeapon(), c.weapon);
    EXPECT_EQ(c.tech.targetsUnit(), c.targetsUnit);
    EXPECT_EQ(c.tech.targetsPosition(), c.targetsPosition);
  }
  // The name comes back with spaces where the identifier has underscores.
  EXPECT_EQ(TechTypes::Stim_Packs.getName(), "Stim Packs");
  // Comparing with a one-element vector also rejects any extra user, not just a missing one.
  EXPECT_EQ(TechTypes::Scanner_Sweep.whatUses(), std::vector<UnitType>{U::Terran_Comsat_Station});
  EXPECT_EQ(TechTypes::Lurker_Aspect.requiredUnit(), U::Zerg_Lair);
  // A tech without a prerequisite yields U::None, not Unknown.
  EXPECT_EQ(TechTypes::Stim_Packs.requiredUnit(), U::None);
}

// One upgrade at one level. The price, time and requirement accessors all take that level as their
// argument.
struct LevelCase {
  UpgradeType upgrade;
  int level, minerals, gas, time;
  UnitType required;
};

// Infantry Armor at levels 1, 2 and 3 shows the growth per level. Minerals and gas go 100, 175,
// 250 (a step of 75) and time goes 4000, 4480, 4960 (a step of 480). Level 1 needs nothing and the
// later levels need the Science Facility.
TEST(UpgradeTypeTable, PricesTimesAndRequirementsGrowByLevel) {
  const LevelCase cases[] = {
      {UpgradeTypes::Terran_Infantry_Armor, 1, 100, 100, 4000, U::None},
      {UpgradeTypes::Terran_Infantry_Armor, 2, 175, 175, 4480, U::Terran_Science_Facility},
      {UpgradeTypes::Terran_Infantry_Armor, 3, 250, 250, 4960, U::Terran_Science_Facility},
      {UpgradeTypes::Terran_Vehicle_Plating, 2, 175, 175, 4480, U::Terran_Science_Facility},
      {UpgradeTypes::Terran_Infantry_Weapons, 3, 250, 250, 4960, U::Terran_Science_Facility},
      {UpgradeTypes::Terran_Vehicle_Weapons, 1, 100, 100, 4000, U::None},
      {UpgradeTypes::Terran_Ship_Weapons, 3, 200, 200, 4960, U::Terran_Science_Facility},
      {UpgradeTypes::U_238_Shells, 1, 150, 150, 1500, U::None},
      {UpgradeTypes::Charon_Boosters, 1, 100, 100, 2000, U::Terran_Armory},
      {UpgradeTypes::Zerg_Carapace, 3, 300, 300, 4960, U::Zerg_Hive},
  };
  for (const LevelCase& c : cases) {
    // The level is part of the trace because the same upgrade appears in several rows.
    SCOPED_TRACE(c.upgrade.getName() + " level " + std::to_string(c.level));
    EXPECT_EQ(c.upgrade.mineralPrice(c.level), c.minerals);
    EXPECT_EQ(c.upgrade.gasPrice(c.level), c.gas);
    EXPECT_EQ(c.upgrade.upgradeTime(c.level), c.time);
    EXPECT_EQ(c.upgrade.whatsRequired(c.level), c.required);
  }
  EXPECT_EQ(UpgradeTypes::Terran_Infantry_Armor.whatUpgrades(), U::Terran_Engineering_Bay);
  EXPECT_EQ(UpgradeTypes::Terran_Vehicle_Plating.whatUpgrades(), U::Terran_Armory);
  // maxRepeats is 3 for a levelled upgrade and 1 for the single-level U-238 Shells.
  EXPECT_EQ(UpgradeTypes::Terran_Vehicle_Weapons.maxRepeats(), 3);
  EXPECT_EQ(UpgradeTypes::U_238_Shells.getID(), 16);
  EXPECT_EQ(UpgradeTypes::U_238_Shells.whatUpgrades(), U::Terran_Academy);
  EXPECT_EQ(UpgradeTypes::U_238_Shells.maxRepeats(), 1);
  // Charon Boosters is pinned by id, researcher, effect kind and raw effect amount. Its level-1
  // requirement (Armory, above) differs from the building that researches it (Machine Shop).
  EXPECT_EQ(UpgradeTypes::Charon_Boosters.getID(), 54);
  EXPECT_EQ(UpgradeTypes::Charon_Boosters.whatUpgrades(), U::Terran_Machine_Shop);
  EXPECT_EQ(UpgradeTypes::Charon_Boosters.effect(), UpgradeEffect::AirWeaponRange);
  EXPECT_EQ(UpgradeTypes::Charon_Boosters.effectAmount(), 96);
  // The effect amount is checked as a raw number, so a change in its units shows here.
  EXPECT_EQ(UpgradeTypes::U_238_Shells.effectAmount(), 32);
}

// Who an upgrade changes is derived from the armour and weapon columns of the other tables; it must agree
// with the data's own "affects" lists (restricted to the types that have rows).
TEST(UpgradeTypeTable, WhatUsesAgreesWithTheAffectsLists) {
  using S = std::set<UnitType>;
  // Each pair holds an upgrade and the exact set of unit types it should affect.
  const std::pair<UpgradeType, S> cases[] = {
      {UpgradeTypes::Terran_Infantry_Armor,
       {U::Terran_Marine, U::Terran_Ghost, U::Terran_SCV, U::Terran_Firebat, U::Terran_Medic}},
      {UpgradeTypes::Terran_Vehicle_Plating,
       {U::Terran_Vulture, U::Terran_Goliath, U::Terran_Siege_Tank_Tank_Mode,
        U::Terran_Siege_Tank_Siege_Mode}},
      {UpgradeTypes::Terran_Ship_Plating,
       {U::Terran_Wraith, U::Terran_Science_Vessel, U::Terran_Dropship, U::Terran_Battlecruiser,
        U::Terran_Valkyrie}},
      {UpgradeTypes::Terran_Infantry_Weapons, {U::Terran_Marine, U::Terran_Ghost, U::Terran_Firebat}},
      {UpgradeTypes::Terran_Vehicle_Weapons,
       {U::Terran_Vulture, U::Terran_Goliath, U::Terran_Siege_Tank_Tank_Mode,
        U::Terran_Siege_Tank_Siege_Mode}},
      {UpgradeTypes::Terran_Ship_Weapons, {U::Terran_Wraith, U::Terran_Battlecruiser, U::Terran_Valkyrie}},
      {UpgradeTypes::Zerg_Carapace,
       {U::Zerg_Larva, U::Zerg_Egg, U::Zerg_Drone, U::Zerg_Zergling, U::Zerg_Hydralisk, U::Zerg_Lurker,
        U::Zerg_Lurker_Egg, U::Zerg_Defiler}},
      {UpgradeTypes::Zerg_Flyer_Carapace, {U::Zerg_Overlord, U::Zerg_Mutalisk, U::Zerg_Queen}},
      {UpgradeTypes::Zerg_Missile_Attacks, {U::Zerg_Hydralisk, U::Zerg_Lurker}},
      {UpgradeTypes::Protoss_Ground_Weapons,
       {U::Protoss_Zealot, U::Protoss_Dragoon, U::Protoss_Dark_Templar, U::Protoss_Archon}},
      {UpgradeTypes::Protoss_Plasma_Shields,
       {U::Protoss_Probe, U::Protoss_Zealot, U::Protoss_Dragoon, U::Protoss_Dark_Templar,
        U::Protoss_High_Templar, U::Protoss_Archon, U::Protoss_Shuttle, U::Protoss_Reaver,
        U::Protoss_Observer}},
      {UpgradeTypes::U_238_Shells, {U::Terran_Marine}},
      {UpgradeTypes::Charon_Boosters, {U::Terran_Goliath}},
      {UpgradeTypes::Scarab_Damage, {U::Protoss_Reaver}},
  };
  for (const auto& [upgrade, expected] : cases) {
    const std::vector<UnitType> uses = upgrade.whatUses();
    // Turning `whatUses` into a set makes the check ignore order and collapse duplicates. A
    // missing or extra type still fails, and the upgrade's name is streamed into the message.
    EXPECT_EQ(S(uses.begin(), uses.end()), expected) << upgrade.getName();
  }
}

// Fields follow the accessor order in the loop below. `inner`, `median` and `outer` are the three
// splash radii, zero for weapons whose explosion is Normal.
struct WeaponCase {
  WeaponType weapon;
  int damage, bonus, factor, cooldown, minRange, maxRange;
  DamageType damageType;
  ExplosionType explosion;
  int inner, median, outer;
  bool air, ground;
  UpgradeType upgrade;
};

// Beside plain damage, the rows cover concussive splash (Flame Thrower), a minimum range (Arclite
// Shock Cannon, 64), an air-only splash (Halo Rockets), weapons with no upgrade (G::None) and a
// spell weapon that ignores armour (Psionic Storm).
TEST(WeaponTypeTable, WeaponsOfTheTerranArmyMatchTheGameData) {
  namespace W = WeaponTypes;
  namespace D = DamageTypes;
  namespace E = ExplosionTypes;
  namespace G = UpgradeTypes;
  const WeaponCase cases[] = {
      {W::Gauss_Rifle, 6, 1, 1, 15, 0, 128, D::Normal, E::Normal, 0, 0, 0, true, true,
       G::Terran_Infantry_Weapons},
      {W::Fusion_Cutter, 5, 1, 1, 15, 0, 10, D::Normal, E::Normal, 0, 0, 0, false, true, G::None},
      {W::Flame_Thrower, 8, 1, 1, 22, 0, 32, D::Concussive, E::Enemy_Splash, 15, 20, 25, false, true,
       G::Terran_Infantry_Weapons},
      {W::Hellfire_Missile_Pack, 10, 2, 2, 22, 0, 160, D::Explosive, E::Normal, 0, 0, 0, true, false,
       G::Terran_Vehicle_Weapons},
      {W::Arclite_Cannon, 30, 3, 1, 37, 0, 224, D::Explosive, E::Normal, 0, 0, 0, false, true,
       G::Terran_Vehicle_Weapons},
      {W::Arclite_Shock_Cannon, 70, 5, 1, 75, 64, 384, D::Explosive, E::Radial_Splash, 10, 25, 40, false,
       true, G::Terran_Vehicle_Weapons},
      {W::Spider_Mines, 125, 0, 1, 22, 0, 10, D::Explosive, E::Radial_Splash, 50, 75, 100, false, true,
       G::None},
      {W::Halo_Rockets, 6, 1, 2, 64, 0, 192, D::Explosive, E::Air_Splash, 5, 50, 100, true, false,
       G::Terran_Ship_Weapons},
      {W::Longbolt_Missile, 20, 0, 1, 15, 0, 224, D::Explosive, E::Normal, 0, 0, 0, true, false, G::None},
      {W::Psionic_Storm, 14, 1, 1, 45, 0, 288, D::Ignore_Armor, E::Radial_Splash, 48, 48, 48, true, true,
       G::None},
  };
  for (const WeaponCase& c : cases) {
    const WeaponType w = c.weapon;
    // Names the weapon on every failure from the fourteen checks below.
    SCOPED_TRACE(w.getName());
    EXPECT_EQ(w.damageAmount(), c.damage);
    EXPECT_EQ(w.damageBonus(), c.bonus);
    EXPECT_EQ(w.damageFactor(), c.factor);
    EXPECT_EQ(w.damageCooldown(), c.cooldown);
    EXPECT_EQ(w.minRange(), c.minRange);
    EXPECT_EQ(w.maxRange(), c.maxRange);
    EXPECT_EQ(w.damageType(), c.damageType);
    EXPECT_EQ(w.explosionType(), c.explosion);
    EXPECT_EQ(w.innerSplashRadius(), c.inner);
    EXPECT_EQ(w.medianSplashRadius(), c.median);
    EXPECT_EQ(w.outerSplashRadius(), c.outer);
    EXPECT_EQ(w.targetsAir(), c.air);
    EXPECT_EQ(w.targetsGround(), c.ground);
    EXPECT_EQ(w.upgradeType(), c.upgrade);
  }
  // Underscores become spaces in the name, including the one between "C" and "10".
  EXPECT_EQ(WeaponTypes::C_10_Canister_Rifle.getName(), "C 10 Canister Rifle");
  // Lockdown is checked on both sides: it targets mechanical non-buildings but not terrain, while
  // EMP Shockwave does target terrain.
  EXPECT_TRUE(WeaponTypes::Lockdown.targetsMechanical());
  EXPECT_TRUE(WeaponTypes::Lockdown.targetsNonBuilding());
  EXPECT_TRUE(WeaponTypes::Spawn_Broodlings.targetsNonRobotic());
  EXPECT_TRUE(WeaponTypes::Consume.targetsOwn());
  EXPECT_TRUE(WeaponTypes::EMP_Shockwave.targetsTerrain());
  EXPECT_FALSE(WeaponTypes::Lockdown.targetsTerrain());
}

// Every family: rows come back by their own id, names are unique, ids without a row give Unknown.
template <class Type>
void expectRoundTrip(const std::vector<Type>& all, Type unknown, std::initializer_list<int> missing) {
  // Holds every name seen so far. `insert(...).second` is false on a repeat, which is how a
  // duplicate name is caught.
  std::set<std::string> names;
  for (Type t : all) {
    // Building a type from its own id must give back an equal type, so the id lookup lands on the
    // same row.
    EXPECT_EQ(Type(t.getID()), t);
    EXPECT_TRUE(names.insert(t.getName()).second) << "duplicate name " << t.getName();
  }
  // Ids expected to have no row are compared with Unknown by name.
  for (int id : missing) EXPECT_EQ(Type(id).getName(), unknown.getName()) << id;
  // Pins Unknown's own name. Without it, a table whose Unknown row had some other name would still
  // pass the comparison above.
  EXPECT_EQ(unknown.getName(), "Unknown");
}

TEST(TypeTables, RowsRoundTripAndUnknownIdsGiveUnknown) {
  // The id stored in each row's data must equal the id its handle reports.
  for (TechType t : TechType::allTechTypes()) EXPECT_EQ(t.data().id, t.getID());
  for (UpgradeType t : UpgradeType::allUpgradeTypes()) EXPECT_EQ(t.data().id, t.getID());
  for (WeaponType t : WeaponType::allWeaponTypes()) EXPECT_EQ(t.data().id, t.getID());
  // The missing ids include both sides of the range (-1, 1000) and gaps inside it, such as 33 and
  // 47 for techs.
  expectRoundTrip(TechType::allTechTypes(), TechTypes::Unknown, {-1, 33, 47, 1000});
  expectRoundTrip(UpgradeType::allUpgradeTypes(), UpgradeTypes::Unknown, {-1, 18, 63, 1000});
  expectRoundTrip(WeaponType::allWeaponTypes(), WeaponTypes::Unknown, {-1, 1, 132, 1000});
  expectRoundTrip(BulletType::allBulletTypes(), BulletTypes::Unknown, {-1, 1, 211, 1000});
}

// A local two-field row type is enough for the index: it needs only an id and a name.
TEST(TypeTables, AnIndexRefusesTwoRowsWithOneId) {
  struct Row {
    int id;
    const char* name;
  };
  // Rows 0 and 2 share id 0 under different names.
  constexpr Row rows[] = {{0, "A"}, {1, "Unknown"}, {0, "B"}};
  // Building the index over rows with a duplicate id must throw std::logic_error rather than keep
  // one of them.
  EXPECT_THROW((detail::TableIndex<Row>(rows, 1)), std::logic_error);
}

// Every cross-table link must resolve to a real row (None allowed, Unknown not), and the paired
// links must agree in both directions.
TEST(TypeTables, ReferencesBetweenTablesPointAtRowsAndAgree) {
  for (TechType t : TechType::allTechTypes()) {
    SCOPED_TRACE(t.getName());
    // U::None is accepted here. Only Unknown, the result of an id with no row, is refused.
    EXPECT_NE(t.whatResearches(), U::Unknown);
    EXPECT_NE(t.requiredUnit(), U::Unknown);
    for (UnitType user : t.whatUses()) EXPECT_NE(user, U::Unknown);
    // A spell and its weapon name each other.
    if (t.getWeapon() != WeaponTypes::None) {
      // A spell's weapon must name that spell back as its tech.
      EXPECT_EQ(t.getWeapon().getTech(), t);
    }
    // A researched tech is researched by a building of its own race.
    if (t.whatResearches() != U::None) {
      // The guard skips techs with no researcher, whose U::None would otherwise be compared by
      // race.
      EXPECT_EQ(t.whatResearches().getRace(), t.getRace());
    }
  }
  for (UpgradeType u : UpgradeType::allUpgradeTypes()) {
    SCOPED_TRACE(u.getName());
    EXPECT_NE(u.whatUpgrades(), U::Unknown);
    // Levels 1 to 3 are checked for every upgrade, including single-level ones, so those must also
    // give a non-Unknown requirement at higher levels.
    for (int level = 1; level <= 3; ++level) EXPECT_NE(u.whatsRequired(level), U::Unknown);
    // The None and Unknown placeholder rows are left out of the race comparison.
    if (u != UpgradeTypes::None && u != UpgradeTypes::Unknown) {
      EXPECT_EQ(u.whatUpgrades().getRace(), u.getRace());
    }
  }
  for (WeaponType w : WeaponType::allWeaponTypes()) {
    // The placeholder weapons are skipped entirely, since their links are what the other rows are
    // checked against.
    if (w == WeaponTypes::None || w == WeaponTypes::Unknown) continue;
    SCOPED_TRACE(w.getName());
    EXPECT_NE(w.whatUses(), U::Unknown);
    EXPECT_NE(w.getTech(), TechTypes::Unknown);
    EXPECT_NE(w.upgradeType(), UpgradeTypes::Unknown);
    // The bullet is compared by name because this file has no Unknown bullet value to compare with
    // directly.
    EXPECT_NE(w.bulletType().getName(), "Unknown");
    // The unit said to use a weapon carries it, or casts it (a spell's users include it).
    const UnitType user = w.whatUses();
    const std::vector<UnitType> casters = w.getTech().whatUses();
    // A weapon's user passes by carrying it in either slot, or by appearing among the users of the
    // weapon's tech when the weapon is a spell.
    const bool carries = user.groundWeapon() == w || user.airWeapon() == w;
    const bool casts = std::find(casters.begin(), casters.end(), user) != casters.end();
    EXPECT_TRUE(carries || casts) << user.getName();
  }
}

// Percent of damage dealt by each damage type to each size class.
TEST(DamageType, PercentAgainstFollowsTheDamageTable) {
  namespace D = DamageTypes;
  struct Case {
    DamageType type;
    int independent, small, medium, large;
  };
  // Normal and Ignore Armor deal 100 to every size. Concussive drops 100, 50, 25 from small to
  // large and Explosive rises 50, 75, 100. The Independent size takes 0 from every type except
  // Normal and Ignore Armor, and the Independent damage type deals 0 everywhere.
  const Case cases[] = {
      {D::Normal, 100, 100, 100, 100},       {D::Concussive, 0, 100, 50, 25}, {D::Explosive, 0, 50, 75, 100},
      {D::Ignore_Armor, 100, 100, 100, 100}, {D::Independent, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.getName());
    EXPECT_EQ(c.type.percentAgainst(UnitSizeTypes::Independent), c.independent);
    EXPECT_EQ(c.type.percentAgainst(UnitSizeTypes::Small), c.small);
    EXPECT_EQ(c.type.percentAgainst(UnitSizeTypes::Medium), c.medium);
    EXPECT_EQ(c.type.percentAgainst(UnitSizeTypes::Large), c.large);
  }
  // The units the size classes come from.
  EXPECT_EQ(U::Terran_Marine.size(), UnitSizeTypes::Small);
  // One unit per size class ties each class to a concrete unit type.
  EXPECT_EQ(U::Terran_Vulture.size(), UnitSizeTypes::Medium);
  EXPECT_EQ(U::Terran_Siege_Tank_Tank_Mode.size(), UnitSizeTypes::Large);
  EXPECT_EQ(U::Resource_Mineral_Field.size(), UnitSizeTypes::Independent);
}

TEST(SmallTypes, NamesOfRacesSizesDamageAndExplosions) {
  EXPECT_EQ(Races::Terran.getName(), "Terran");
  EXPECT_EQ(Races::Zerg.getName(), "Zerg");
  EXPECT_EQ(Races::Protoss.getName(), "Protoss");
  EXPECT_EQ(Races::None.getName(), "None");
  // Race 42 has no row, so its name is "Unknown", the same fallback the other families use.
  EXPECT_EQ(Race(42).getName(), "Unknown");
  EXPECT_EQ(UnitSizeTypes::Medium.getName(), "Medium");
  EXPECT_EQ(DamageTypes::Ignore_Armor.getName(), "Ignore Armor");
  EXPECT_EQ(ExplosionTypes::Radial_Splash.getName(), "Radial Splash");
  EXPECT_EQ(ExplosionTypes::Air_Splash.getName(), "Air Splash");
  // ExplosionType 23 has no row and yields "Unknown" as well.
  EXPECT_EQ(ExplosionType(23).getName(), "Unknown");
  EXPECT_EQ(BulletTypes::Gauss_Rifle_Hit.getName(), "Gauss Rifle Hit");
  // A weapon's bullet is a separate row with its own name, reached through `bulletType`.
  EXPECT_EQ(WeaponTypes::Gauss_Rifle.bulletType(), BulletTypes::Gauss_Rifle_Hit);
}

}  // namespace
