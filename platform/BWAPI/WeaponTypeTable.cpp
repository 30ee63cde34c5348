// The weapon and bullet tables: one row per weapon, with the game's public numbers (game-data.md, 2).
// Damage types: 0 independent, 1 explosive, 2 concussive, 3 normal, 4 ignore armour; explosions as in
// ExplosionTypes.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/UpgradeType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

// Keyed by id, not position: ids skip numbers, so row i is not weapon i. The upgrade column holds
// upgrade-table ids (7 to 13 for the race attack upgrades, 35 for Scarab Damage), which
// UpgradeType::whatUses matches against. Each id in the bullet column has a row in the bullet
// table below. A row reads left to right as the header does: Hellfire Missile Pack does 10 damage
// with bonus 2, fires two projectiles per hit, reaches 160 pixels and targets air only. None and
// Unknown have zero damage, range and radii and no target flags.
constexpr std::array kWeaponTypeRows = std::to_array<WeaponTypeData>({
    // id, name, tech, used by, damage, bonus, cooldown, factor, upgrade, damage type, explosion,
    // min range, max range, splash inner, median, outer,
    // air, ground, mechanical only, organic only, non-building only, own only, non-robotic only,
    // organic or mechanical only, at a position, bullet type
    {0, "Gauss Rifle", -1, 0, 6, 1, 15, 1, 7, 3, 1, 0, 128, 0, 0, 0, true, true, false, false, false, false,
     false, false, false, 142},
    {2, "C 10 Canister Rifle", -1, 1, 10, 1, 22, 1, 7, 2, 1, 0, 224, 0, 0, 0, true, true, false, false, false,
     false, false, false, false, 143},
    {4, "Fragmentation Grenade", -1, 2, 20, 2, 30, 1, 8, 2, 1, 0, 160, 0, 0, 0, false, true, false, false,
     false, false, false, false, false, 145},
    {6, "Spider Mines", 3, 13, 125, 0, 22, 1, -1, 1, 2, 0, 10, 50, 75, 100, false, true, false, false, true,
     false, false, false, false, 0},
    {7, "Twin Autocannons", -1, 3, 12, 1, 22, 1, 8, 3, 1, 0, 192, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 142},
    {8, "Hellfire Missile Pack", -1, 3, 10, 2, 22, 2, 8, 1, 1, 0, 160, 0, 0, 0, true, false, false, false,
     false, false, false, false, false, 144},
    {11, "Arclite Cannon", -1, 5, 30, 3, 37, 1, 8, 1, 1, 0, 224, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 150},
    {13, "Fusion Cutter", -1, 7, 5, 1, 15, 1, -1, 3, 1, 0, 10, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 141},
    {15, "Gemini Missiles", -1, 8, 20, 2, 22, 1, 9, 1, 1, 0, 160, 0, 0, 0, true, false, false, false, false,
     false, false, false, false, 144},
    {16, "Burst Lasers", -1, 8, 8, 1, 30, 1, 9, 3, 1, 0, 160, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 149},
    {19, "ATS Laser Battery", -1, 12, 25, 3, 30, 1, 9, 3, 1, 0, 192, 0, 0, 0, false, true, false, false,
     false, false, false, false, false, 148},
    {20, "ATA Laser Battery", -1, 12, 25, 3, 30, 1, 9, 3, 1, 0, 192, 0, 0, 0, true, false, false, false,
     false, false, false, false, false, 148},
    {25, "Flame Thrower", -1, 32, 8, 1, 22, 1, 7, 2, 3, 0, 32, 15, 20, 25, false, true, false, false, false,
     false, false, false, false, 0},
    {27, "Arclite Shock Cannon", -1, 30, 70, 5, 75, 1, 8, 1, 2, 64, 384, 10, 25, 40, false, true, false,
     false, false, false, false, false, false, 150},
    {29, "Longbolt Missile", -1, 124, 20, 0, 15, 1, -1, 1, 1, 0, 224, 0, 0, 0, true, false, false, false,
     false, false, false, false, false, 146},
    {30, "Yamato Gun", 8, 12, 260, 0, 15, 1, -1, 1, 15, 0, 320, 0, 0, 0, true, true, false, false, false,
     false, false, false, false, 158},
    {31, "Nuclear Strike", 45, 1, 600, 0, 1, 1, -1, 1, 5, 0, 3, 128, 192, 256, true, true, false, false,
     false, false, false, false, false, 172},
    {32, "Lockdown", 1, 1, 0, 0, 1, 1, -1, 2, 4, 0, 256, 0, 0, 0, true, true, true, false, true, false, false,
     false, false, 147},
    {33, "EMP Shockwave", 2, 9, 0, 0, 1, 1, -1, 2, 8, 0, 256, 64, 64, 64, true, true, false, false, false,
     false, false, false, true, 151},
    {34, "Irradiate", 7, 9, 250, 0, 75, 1, -1, 4, 9, 0, 288, 0, 0, 0, true, true, false, false, false, false,
     false, false, true, 172},
    {35, "Claws", -1, 37, 5, 1, 8, 1, 10, 3, 1, 0, 15, 0, 0, 0, false, true, false, false, false, false,
     false, false, false, 0},
    {38, "Needle Spines", -1, 38, 10, 1, 15, 1, 11, 1, 1, 0, 128, 0, 0, 0, true, true, false, false, false,
     false, false, false, false, 171},
    {43, "Spines", -1, 41, 5, 0, 22, 1, -1, 3, 1, 0, 32, 0, 0, 0, false, true, false, false, false, false,
     false, false, false, 0},
    {48, "Glave Wurm", -1, 43, 9, 1, 30, 1, 12, 3, 1, 0, 96, 0, 0, 0, true, true, false, false, false, false,
     false, false, false, 165},
    {52, "Seeker Spores", -1, 144, 15, 0, 15, 1, -1, 3, 1, 0, 224, 0, 0, 0, true, false, false, false, false,
     false, false, false, false, 166},
    {53, "Subterranean Tentacle", -1, 146, 40, 0, 32, 1, -1, 1, 1, 0, 224, 0, 0, 0, false, true, false, false,
     false, false, false, false, false, 161},
    {56, "Parasite", 18, 45, 0, 0, 1, 1, -1, 0, 6, 0, 384, 0, 0, 0, true, true, false, false, true, false,
     false, false, false, 167},
    {57, "Spawn Broodlings", 13, 45, 0, 0, 1, 1, -1, 0, 7, 0, 288, 0, 0, 0, false, true, false, false, true,
     false, true, true, false, 167},
    {58, "Ensnare", 17, 45, 0, 0, 1, 1, -1, 0, 10, 0, 288, 0, 0, 0, true, true, false, false, false, false,
     false, false, true, 170},
    {59, "Dark Swarm", 14, 46, 0, 0, 1, 1, -1, 0, 13, 0, 288, 0, 0, 0, true, true, false, false, false, false,
     false, false, false, 172},
    {60, "Plague", 15, 46, 300, 0, 1, 1, -1, 0, 11, 0, 288, 0, 0, 0, true, true, false, false, false, false,
     false, false, true, 168},
    {61, "Consume", 16, 46, 0, 0, 1, 1, -1, 0, 14, 0, 16, 0, 0, 0, true, true, false, true, true, true, false,
     false, false, 169},
    {62, "Particle Beam", -1, 64, 5, 0, 22, 1, -1, 3, 1, 0, 32, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 153},
    {64, "Psi Blades", -1, 65, 8, 1, 22, 1, 13, 3, 1, 0, 15, 0, 0, 0, false, true, false, false, false, false,
     false, false, false, 0},
    {66, "Phase Disruptor", -1, 66, 20, 2, 30, 1, 13, 1, 1, 0, 128, 0, 0, 0, true, true, false, false, false,
     false, false, false, false, 159},
    {70, "Psionic Shockwave", -1, 68, 30, 3, 20, 1, 13, 3, 3, 0, 64, 3, 15, 30, true, true, false, false,
     false, false, false, false, false, 156},
    {80, "STS Photon Cannon", -1, 162, 20, 0, 22, 1, -1, 3, 1, 0, 224, 0, 0, 0, false, true, false, false,
     false, false, false, false, false, 160},
    {81, "STA Photon Cannon", -1, 162, 20, 0, 22, 1, -1, 3, 1, 0, 224, 0, 0, 0, true, false, false, false,
     false, false, false, false, false, 160},
    {82, "Scarab", -1, 85, 100, 25, 1, 1, 35, 3, 3, 0, 128, 20, 40, 60, false, true, false, false, false,
     false, false, false, false, 0},
    {84, "Psionic Storm", 19, 67, 14, 1, 45, 1, -1, 4, 2, 0, 288, 48, 48, 48, true, true, false, false, true,
     false, false, false, true, 157},
    {102, "Restoration", 24, 34, 20, 0, 22, 1, -1, 4, 16, 0, 192, 0, 0, 0, true, true, false, false, false,
     false, false, false, true, 172},
    {103, "Halo Rockets", -1, 58, 6, 1, 64, 2, 9, 1, 24, 0, 192, 5, 50, 100, true, false, false, false, false,
     false, false, false, false, 202},
    {107, "Optical Flare", 30, 34, 8, 1, 22, 1, -1, 0, 21, 0, 288, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 201},
    {109, "Subterranean Spines", -1, 103, 20, 2, 37, 1, 11, 3, 3, 0, 192, 20, 20, 20, false, true, false,
     false, false, false, false, false, false, 203},
    {111, "Warp Blades", -1, 61, 40, 3, 30, 1, 13, 3, 1, 0, 15, 0, 0, 0, false, true, false, false, false,
     false, false, false, false, 0},
    {130, "None", -1, 228, 0, 0, 0, 0, -1, 5, 0, 0, 0, 0, 0, 0, false, false, false, false, false, false,
     false, false, false, 209},
    {131, "Unknown", -1, 228, 0, 0, 0, 0, -1, 5, 0, 0, 0, 0, 0, 0, false, false, false, false, false, false,
     false, false, false, 210},
});

// Built once, on the first call, from the rows and Unknown's id. The language makes that
// first-call initialisation happen exactly once even when first calls race.
const detail::TableIndex<WeaponTypeData>& weaponTable() {
  static const detail::TableIndex<WeaponTypeData> index(kWeaponTypeRows, WeaponTypes::Unknown.getID());
  return index;
}

// A bullet carries only an id and a name. This struct sits in the unnamed namespace, so the rest
// of the program reaches bullets only through BulletType.
struct BulletTypeData {
  int id;
  const char* name;
};

// The data names no bullet types, so these rows give each weapon's shot a type of its own kind, numbered
// as the host framework's users know them. A weapon that hits at once (melee, a mine's blast, the
// Firebat's flame, a Scarab's detonation) uses Melee; a spell that shows no missile of its own
// (Irradiate, Restoration, Dark Swarm, the nuclear strike, whose missile is a unit) uses Invisible.
constexpr std::array kBulletTypeRows = std::to_array<BulletTypeData>({
    {0, "Melee"},
    {141, "Fusion Cutter Hit"},
    {142, "Gauss Rifle Hit"},
    {143, "C 10 Canister Rifle Hit"},
    {144, "Gemini Missiles"},
    {145, "Fragmentation Grenade"},
    {146, "Longbolt Missile"},
    {147, "Lockdown"},
    {148, "ATS ATA Laser Battery"},
    {149, "Burst Lasers"},
    {150, "Arclite Shock Cannon Hit"},
    {151, "EMP Missile"},
    {153, "Particle Beam Hit"},
    {156, "Psionic Shockwave Hit"},
    {157, "Psionic Storm"},
    {158, "Yamato Gun"},
    {159, "Phase Disruptor"},
    {160, "STA STS Cannon Overlay"},
    {161, "Sunken Colony Tentacle"},
    {165, "Glave Wurm"},
    {166, "Seeker Spores"},
    {167, "Queen Spell Carrier"},
    {168, "Plague Cloud"},
    {169, "Consume"},
    {170, "Ensnare"},
    {171, "Needle Spine Hit"},
    {172, "Invisible"},
    {201, "Optical Flare Grenade"},
    {202, "Halo Rockets"},
    {203, "Subterranean Spines"},
    {209, "None"},
    {210, "Unknown"},
});

// Built the same way as weaponTable, with BulletTypes::Unknown's id. getName and allBulletTypes
// are its only users in this file.
const detail::TableIndex<BulletTypeData>& bulletTable() {
  static const detail::TableIndex<BulletTypeData> index(kBulletTypeRows, BulletTypes::Unknown.getID());
  return index;
}

}  // namespace

// Looks the row up by id on every call; the inline accessors in the header all come through here.
const WeaponTypeData& WeaponType::data() const { return weaponTable().row(id_); }
// Takes the name from the index rather than from data().name (a const char*), so a std::string
// reference can be returned.
const std::string& WeaponType::getName() const { return weaponTable().name(id_); }
// Spells store a tech id (Yamato Gun 8, Lockdown 1). Weapons that need none store -1 and give
// TechTypes::None.
TechType WeaponType::getTech() const { return data().tech < 0 ? TechTypes::None : TechType(data().tech); }
// Passes the stored unit id through unchecked. Every row, None and Unknown included, stores a
// non-negative id, so no -1 case is needed.
UnitType WeaponType::whatUses() const { return UnitType(data().whatUses); }
// Weapons with no upgrade store -1 and give UpgradeTypes::None. UpgradeType::whatUses compares
// this value with each attack upgrade, so a weapon's upgrade column decides which units that
// upgrade is said to affect: the Gauss Rifle's 7 puts its user under Terran Infantry Weapons.
UpgradeType WeaponType::upgradeType() const {
  return data().upgradeType < 0 ? UpgradeTypes::None : UpgradeType(data().upgradeType);
}
// Every weapon row, built once on the first call and shared by reference after that.
const std::vector<WeaponType>& WeaponType::allWeaponTypes() {
  static const std::vector<WeaponType> all = weaponTable().all<WeaponType>();
  return all;
}

// Passes the stored bullet id through unchecked. Each id stored in the weapon rows has a bullet
// row, so getName on the result finds a real name. Weapons that strike at once store 0, Melee.
BulletType WeaponType::bulletType() const { return BulletType(data().bulletType); }

// Goes through the bullet index; BulletType has no data() of its own.
const std::string& BulletType::getName() const { return bulletTable().name(id_); }
// Every bullet row, built once on the first call.
const std::vector<BulletType>& BulletType::allBulletTypes() {
  static const std::vector<BulletType> all = bulletTable().all<BulletType>();
  return all;
}

namespace detail {
// Calls both lists only for their side effect, so the weapon and bullet indexes and lists are
// built now, weapons first, rather than at the first query. The returned references are discarded.
void buildWeaponTypeIndex() {
  (void)WeaponType::allWeaponTypes();
  (void)BulletType::allBulletTypes();
}
}  // namespace detail

}  // namespace BWAPI
