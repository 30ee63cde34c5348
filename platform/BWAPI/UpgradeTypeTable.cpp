// The upgrade table: one row per upgrade, with the game's public numbers (game-data.md, 5). Races:
// 0 Zerg, 1 Terran, 2 Protoss.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/UpgradeType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

// One row per upgrade, keyed by its id rather than its position: ids skip numbers (18, 45, 46, 48,
// 50 and 55 to 60), so past id 17 a row's index in the array is not its id. The base and factor
// columns feed the linear price and time formulas below, and one-level upgrades carry a factor of
// 0. whatsRequired reads level n's requirement from slot n - 1, and -1 there or in upgraded-at
// means no unit. An affected unit of -1 makes whatUses search the unit types instead of naming
// one.
constexpr std::array kUpgradeTypeRows = std::to_array<UpgradeTypeData>({
    // id, name, race, minerals base, factor, gas base, factor, time base, factor, levels, upgraded at,
    // required for levels 1 to 3, effect, the unit it changes, amount
    {0, "Terran Infantry Armor", 1, 100, 75, 100, 75, 4000, 480, 3, 122, {-1, 116, 116}, UpgradeEffect::Armor,
     -1, 1},
    {1, "Terran Vehicle Plating", 1, 100, 75, 100, 75, 4000, 480, 3, 123, {-1, 116, 116},
     UpgradeEffect::Armor, -1, 1},
    {2, "Terran Ship Plating", 1, 150, 75, 150, 75, 4000, 480, 3, 123, {-1, 116, 116}, UpgradeEffect::Armor,
     -1, 1},
    {3, "Zerg Carapace", 0, 150, 75, 150, 75, 4000, 480, 3, 139, {-1, 132, 133}, UpgradeEffect::Armor, -1, 1},
    {4, "Zerg Flyer Carapace", 0, 150, 75, 150, 75, 4000, 480, 3, 141, {-1, 132, 133}, UpgradeEffect::Armor,
     -1, 1},
    {5, "Protoss Ground Armor", 2, 100, 75, 100, 75, 4000, 480, 3, 166, {-1, 165, 165}, UpgradeEffect::Armor,
     -1, 1},
    {6, "Protoss Air Armor", 2, 150, 75, 150, 75, 4000, 480, 3, 164, {-1, 169, 169}, UpgradeEffect::Armor, -1,
     1},
    {7, "Terran Infantry Weapons", 1, 100, 75, 100, 75, 4000, 480, 3, 122, {-1, 116, 116},
     UpgradeEffect::WeaponDamage, -1, 0},
    {8, "Terran Vehicle Weapons", 1, 100, 75, 100, 75, 4000, 480, 3, 123, {-1, 116, 116},
     UpgradeEffect::WeaponDamage, -1, 0},
    {9, "Terran Ship Weapons", 1, 100, 50, 100, 50, 4000, 480, 3, 123, {-1, 116, 116},
     UpgradeEffect::WeaponDamage, -1, 0},
    {10, "Zerg Melee Attacks", 0, 100, 50, 100, 50, 4000, 480, 3, 139, {-1, 132, 133},
     UpgradeEffect::WeaponDamage, -1, 0},
    {11, "Zerg Missile Attacks", 0, 100, 50, 100, 50, 4000, 480, 3, 139, {-1, 132, 133},
     UpgradeEffect::WeaponDamage, -1, 0},
    {12, "Zerg Flyer Attacks", 0, 100, 75, 100, 75, 4000, 480, 3, 141, {-1, 132, 133},
     UpgradeEffect::WeaponDamage, -1, 0},
    {13, "Protoss Ground Weapons", 2, 100, 50, 100, 50, 4000, 480, 3, 166, {-1, 165, 165},
     UpgradeEffect::WeaponDamage, -1, 0},
    {14, "Protoss Air Weapons", 2, 100, 75, 100, 75, 4000, 480, 3, 164, {-1, 169, 169},
     UpgradeEffect::WeaponDamage, -1, 0},
    {15, "Protoss Plasma Shields", 2, 200, 100, 200, 100, 4000, 480, 3, 166, {-1, 164, 164},
     UpgradeEffect::ShieldArmor, -1, 1},
    {16, "U 238 Shells", 1, 150, 0, 150, 0, 1500, 0, 1, 112, {-1, -1, -1}, UpgradeEffect::WeaponRange, 0, 32},
    {17, "Ion Thrusters", 1, 100, 0, 100, 0, 1500, 0, 1, 120, {-1, -1, -1}, UpgradeEffect::Speed, 2, 0},
    {19, "Titan Reactor", 1, 150, 0, 150, 0, 2500, 0, 1, 116, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 9, 250},
    {20, "Ocular Implants", 1, 100, 0, 100, 0, 2500, 0, 1, 117, {-1, -1, -1}, UpgradeEffect::SightRange, 1,
     352},
    {21, "Moebius Reactor", 1, 150, 0, 150, 0, 2500, 0, 1, 117, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 1,
     250},
    {22, "Apollo Reactor", 1, 200, 0, 200, 0, 2500, 0, 1, 115, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 8,
     250},
    {23, "Colossus Reactor", 1, 150, 0, 150, 0, 2500, 0, 1, 118, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 12,
     250},
    {24, "Ventral Sacs", 0, 200, 0, 200, 0, 2400, 0, 1, 132, {-1, -1, -1}, UpgradeEffect::Transport, 42, 0},
    {25, "Antennae", 0, 150, 0, 150, 0, 2000, 0, 1, 132, {-1, -1, -1}, UpgradeEffect::SightRange, 42, 352},
    {26, "Pneumatized Carapace", 0, 150, 0, 150, 0, 2000, 0, 1, 132, {-1, -1, -1}, UpgradeEffect::Speed, 42,
     0},
    {27, "Metabolic Boost", 0, 100, 0, 100, 0, 1500, 0, 1, 142, {-1, -1, -1}, UpgradeEffect::Speed, 37, 0},
    {28, "Adrenal Glands", 0, 200, 0, 200, 0, 1500, 0, 1, 142, {133, -1, -1}, UpgradeEffect::Cooldown, 37, 0},
    {29, "Muscular Augments", 0, 150, 0, 150, 0, 1500, 0, 1, 135, {-1, -1, -1}, UpgradeEffect::Speed, 38, 0},
    {30, "Grooved Spines", 0, 150, 0, 150, 0, 1500, 0, 1, 135, {-1, -1, -1}, UpgradeEffect::WeaponRange, 38,
     32},
    {31, "Gamete Meiosis", 0, 150, 0, 150, 0, 2500, 0, 1, 138, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 45,
     250},
    {32, "Metasynaptic Node", 0, 150, 0, 150, 0, 2500, 0, 1, 136, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 46,
     250},
    {33, "Singularity Charge", 2, 150, 0, 150, 0, 2500, 0, 1, 164, {-1, -1, -1}, UpgradeEffect::WeaponRange,
     66, 64},
    {34, "Leg Enhancements", 2, 150, 0, 150, 0, 2000, 0, 1, 163, {-1, -1, -1}, UpgradeEffect::Speed, 65, 0},
    {35, "Scarab Damage", 2, 200, 0, 200, 0, 2500, 0, 1, 171, {-1, -1, -1}, UpgradeEffect::WeaponDamage, 83,
     0},
    {36, "Reaver Capacity", 2, 200, 0, 200, 0, 2500, 0, 1, 171, {-1, -1, -1}, UpgradeEffect::Capacity, 83,
     10},
    {37, "Gravitic Drive", 2, 200, 0, 200, 0, 2500, 0, 1, 171, {-1, -1, -1}, UpgradeEffect::Speed, 69, 0},
    {38, "Sensor Array", 2, 150, 0, 150, 0, 2000, 0, 1, 159, {-1, -1, -1}, UpgradeEffect::SightRange, 84,
     352},
    {39, "Gravitic Boosters", 2, 150, 0, 150, 0, 2000, 0, 1, 159, {-1, -1, -1}, UpgradeEffect::Speed, 84, 0},
    {40, "Khaydarin Amulet", 2, 150, 0, 150, 0, 2500, 0, 1, 165, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 67,
     250},
    // For the Scout, which has no row in the unit table.
    {41, "Apial Sensors", 2, 100, 0, 100, 0, 2500, 0, 1, 169, {-1, -1, -1}, UpgradeEffect::SightRange, -1,
     352},
    // For the Scout, which has no row in the unit table.
    {42, "Gravitic Thrusters", 2, 200, 0, 200, 0, 2500, 0, 1, 169, {-1, -1, -1}, UpgradeEffect::Speed, -1, 0},
    // For the Carrier, which has no row in the unit table.
    {43, "Carrier Capacity", 2, 100, 0, 100, 0, 1500, 0, 1, 169, {-1, -1, -1}, UpgradeEffect::Capacity, -1,
     8},
    // For the Arbiter, which has no row in the unit table.
    {44, "Khaydarin Core", 2, 150, 0, 150, 0, 2500, 0, 1, 170, {-1, -1, -1}, UpgradeEffect::MaxEnergy, -1,
     250},
    // For the Corsair, which has no row in the unit table.
    {47, "Argus Jewel", 2, 100, 0, 100, 0, 2500, 0, 1, 169, {-1, -1, -1}, UpgradeEffect::MaxEnergy, -1, 250},
    // For the Dark Archon, which has no row in the unit table.
    {49, "Argus Talisman", 2, 150, 0, 150, 0, 2500, 0, 1, 165, {-1, -1, -1}, UpgradeEffect::MaxEnergy, -1,
     250},
    {51, "Caduceus Reactor", 1, 150, 0, 150, 0, 2500, 0, 1, 112, {-1, -1, -1}, UpgradeEffect::MaxEnergy, 34,
     250},
    // For the Ultralisk, which has no row in the unit table.
    {52, "Chitinous Plating", 0, 150, 0, 150, 0, 2000, 0, 1, 140, {-1, -1, -1}, UpgradeEffect::Armor, -1, 2},
    // For the Ultralisk, which has no row in the unit table.
    {53, "Anabolic Synthesis", 0, 200, 0, 200, 0, 2000, 0, 1, 140, {-1, -1, -1}, UpgradeEffect::Speed, -1, 0},
    {54, "Charon Boosters", 1, 100, 0, 100, 0, 2000, 0, 1, 120, {123, -1, -1}, UpgradeEffect::AirWeaponRange,
     3, 96},
    {61, "None", 7, 0, 0, 0, 0, 0, 0, 0, -1, {-1, -1, -1}, UpgradeEffect::None, -1, 0},
    {62, "Unknown", 8, 0, 0, 0, 0, 0, 0, 0, -1, {-1, -1, -1}, UpgradeEffect::None, -1, 0},
});

// Built once, on the first call, from the rows above and Unknown's id. The language initialises a
// function-local static exactly once even when first calls race, and every accessor below goes
// through this index.
const detail::TableIndex<UpgradeTypeData>& upgradeTable() {
  static const detail::TableIndex<UpgradeTypeData> index(kUpgradeTypeRows, UpgradeTypes::Unknown.getID());
  return index;
}

}  // namespace

// Looks the row up by id on every call instead of caching it, so mineralPrice and its siblings
// each do two lookups.
const UpgradeTypeData& UpgradeType::data() const { return upgradeTable().row(id_); }
const std::string& UpgradeType::getName() const { return upgradeTable().name(id_); }
// The raw race number is wrapped as a Race with no check; the None and Unknown rows store 7 and 8.
Race UpgradeType::getRace() const { return Race(data().race); }
// Linear in the level: the base plus the factor for each level past the first. Terran Infantry
// Armor at level 3 costs 100 + 2 * 75 = 250 minerals. The level is not clamped, but a one-level
// upgrade has factor 0, so any level returns its base.
int UpgradeType::mineralPrice(int level) const {
  return data().mineralPriceBase + (level - 1) * data().mineralPriceFactor;
}
// Same formula for gas: Protoss Plasma Shields at level 2 costs 200 + 1 * 100 = 300 gas.
int UpgradeType::gasPrice(int level) const {
  return data().gasPriceBase + (level - 1) * data().gasPriceFactor;
}
// Same formula for time: every three-level attack or armour row takes 4000 + 2 * 480 = 4960 at
// level 3.
int UpgradeType::upgradeTime(int level) const {
  return data().upgradeTimeBase + (level - 1) * data().upgradeTimeFactor;
}
// The None and Unknown rows have no upgrading building and store -1; they give UnitTypes::None
// instead of a UnitType built from -1.
UnitType UpgradeType::whatUpgrades() const {
  return data().whatUpgrades < 0 ? UnitTypes::None : UnitType(data().whatUpgrades);
}
// Only levels 1 to 3 have slots, and anything else gives None before the array is indexed, which
// keeps level - 1 inside the three slots. Zerg Carapace at level 3 reads slot 2 and gives unit
// 133; at level 1 slot 0 holds -1, so the result is None. The only one-level rows with a level-1
// requirement are Adrenal Glands (133) and Charon Boosters (123).
UnitType UpgradeType::whatsRequired(int level) const {
  if (level < 1 || level > 3) return UnitTypes::None;
  const int id = data().whatsRequired[level - 1];
  return id < 0 ? UnitTypes::None : UnitType(id);
}
// A row that names its unit gives a one-element list without any search. Otherwise every unit type
// is tested, but only the Armor, ShieldArmor and WeaponDamage effects can match. A row with -1 and
// any other effect, such as Apial Sensors or None, yields an empty list. Results come in
// allUnitTypes order, each type at most once.
std::vector<UnitType> UpgradeType::whatUses() const {
  std::vector<UnitType> result;
  if (data().effectUnit >= 0) {
    result.emplace_back(data().effectUnit);
    return result;
  }
  // A copy of this upgrade, compared against the UpgradeType values that the unit and weapon
  // accessors return.
  const UpgradeType self = *this;
  for (UnitType type : UnitType::allUnitTypes()) {
    // Sub-units (turrets) and the like fire for their parent; the parent is the one upgraded.
    if (type.isInvincible()) continue;
    bool uses = false;
    switch (data().effect) {
      case UpgradeEffect::Armor: uses = type.armorUpgrade() == self; break;
      // Matched by shields, not by this upgrade's id: every non-building with shields counts, so
      // any row with this effect lists the same units.
      case UpgradeEffect::ShieldArmor: uses = type.maxShields() > 0 && !type.isBuilding(); break;
      case UpgradeEffect::WeaponDamage:
        // Either weapon counts, and a unit whose ground and air weapons share the upgrade is still
        // added once, because the test runs once per type. Weapons with no upgrade report
        // UpgradeTypes::None, which never equals a real row.
        uses = type.groundWeapon().upgradeType() == self || type.airWeapon().upgradeType() == self;
        break;
      default: break;
    }
    if (uses) result.push_back(type);
  }
  return result;
}
// Built once from the index on the first call; the order is whatever TableIndex::all yields for
// these rows.
const std::vector<UpgradeType>& UpgradeType::allUpgradeTypes() {
  static const std::vector<UpgradeType> all = upgradeTable().all<UpgradeType>();
  return all;
}

namespace detail {
// Calls allUpgradeTypes only for its side effect, so the index and the list are built now rather
// than at some later first query. The (void) discards the returned reference.
void buildUpgradeTypeIndex() { (void)UpgradeType::allUpgradeTypes(); }
}  // namespace detail

}  // namespace BWAPI
