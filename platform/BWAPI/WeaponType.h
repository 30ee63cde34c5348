/*
 * Declares weapon and bullet types as thin id wrappers over rows kept in the weapon table source.
 * Each accessor reads one field of the row that data() finds for the id, and a few turn stored ids
 * into UnitType, TechType, UpgradeType or BulletType values. The WeaponTypes and BulletTypes
 * constants name each row by its id, and a default-constructed weapon or bullet is the None row
 * (130 and 209). The table rows are brace-initialised by position, so the fields must keep the
 * column order the rows are written in.
 */
#pragma once
// Weapons with the game's public weapon ids (WeaponTypeTable.cpp). Ranges in pixels, cooldowns in frames.
#include <string>
#include <vector>

#include "BWAPI/SmallTypes.h"
#include "BWAPI/TypeId.h"

namespace BWAPI {

class BulletType;
class TechType;
class UnitType;
class UpgradeType;

// The raw row. Ids that refer to other tables (tech, whatUses, upgradeType, bulletType) are stored
// as plain ints and are only wrapped by the accessors.
struct WeaponTypeData {
  int id;
  const char* name;
  int tech;     // tech id needed (spells), or -1
  int whatUses; // unit type id
  int damageAmount;
  int damageBonus;  // added per level of its upgrade
  int damageCooldown;
  int damageFactor;  // projectiles per hit, each with the full damage (the unit's hits repeat the hit)
  int upgradeType;   // upgrade id, or -1
  // A numeric code, wrapped as a DamageType by damageType(); the weapon table source lists what
  // the codes mean.
  int damageType;
  int explosionType;
  // Zero for every weapon in the table except the Arclite Shock Cannon, which stores 64.
  int minRange;
  int maxRange;
  // Three radii that never decrease from inner to outer in any row with splash; rows without
  // splash store 0 for all three.
  int innerSplashRadius;
  int medianSplashRadius;
  int outerSplashRadius;
  // targetsAir and targetsGround give the layers the weapon may hit, and the flags after them each
  // restrict its targets further.
  bool targetsAir;
  bool targetsGround;
  bool targetsMechanical;
  bool targetsOrganic;
  bool targetsNonBuilding;
  bool targetsOwn;
  bool targetsNonRobotic;
  bool targetsOrgOrMech;
  bool targetsTerrain;  // may be cast at a position
  int bulletType;       // what it launches (a bullet type id)
};

// Holds nothing but the id; every accessor re-reads the row through data().
class WeaponType : public TypeId<WeaponType> {
 public:
  // Defaults to 130, the id of WeaponTypes::None. The constructor is explicit, so a bare int never
  // turns into a weapon unnoticed.
  constexpr explicit WeaponType(int id = 130) : TypeId(id) {}
  const WeaponTypeData& data() const;
  const std::string& getName() const;
  // Gives TechTypes::None when the row stores -1.
  TechType getTech() const;
  // Built straight from the stored id, which every row fills in.
  UnitType whatUses() const;
  int damageAmount() const { return data().damageAmount; }
  int damageBonus() const { return data().damageBonus; }
  int damageCooldown() const { return data().damageCooldown; }
  // Hellfire Missile Pack and Halo Rockets store 2, every other real weapon stores 1, and None and
  // Unknown store 0.
  int damageFactor() const { return data().damageFactor; }
  // Gives UpgradeTypes::None when the row stores -1. UpgradeType::whatUses compares this value to
  // find the units that an attack upgrade affects.
  UpgradeType upgradeType() const;
  DamageType damageType() const { return DamageType(data().damageType); }
  ExplosionType explosionType() const { return ExplosionType(data().explosionType); }
  int minRange() const { return data().minRange; }
  int maxRange() const { return data().maxRange; }
  int innerSplashRadius() const { return data().innerSplashRadius; }
  int medianSplashRadius() const { return data().medianSplashRadius; }
  int outerSplashRadius() const { return data().outerSplashRadius; }
  bool targetsAir() const { return data().targetsAir; }
  bool targetsGround() const { return data().targetsGround; }
  bool targetsMechanical() const { return data().targetsMechanical; }
  bool targetsOrganic() const { return data().targetsOrganic; }
  bool targetsNonBuilding() const { return data().targetsNonBuilding; }
  bool targetsOwn() const { return data().targetsOwn; }
  bool targetsNonRobotic() const { return data().targetsNonRobotic; }
  bool targetsOrgOrMech() const { return data().targetsOrgOrMech; }
  bool targetsTerrain() const { return data().targetsTerrain; }
  // The projectile a shot of this weapon flies as; Melee for weapons that hit at once.
  BulletType bulletType() const;
  // Every row of the weapon table, built once on the first call.
  static const std::vector<WeaponType>& allWeaponTypes();
};

namespace WeaponTypes {
// One constant per row of the weapon table, with matching ids. These constexpr values can be made
// without touching the table.
constexpr WeaponType Gauss_Rifle{0};
constexpr WeaponType C_10_Canister_Rifle{2};
constexpr WeaponType Fragmentation_Grenade{4};
constexpr WeaponType Spider_Mines{6};
constexpr WeaponType Twin_Autocannons{7};
constexpr WeaponType Hellfire_Missile_Pack{8};
constexpr WeaponType Arclite_Cannon{11};
constexpr WeaponType Fusion_Cutter{13};
constexpr WeaponType Gemini_Missiles{15};
constexpr WeaponType Burst_Lasers{16};
constexpr WeaponType ATS_Laser_Battery{19};
constexpr WeaponType ATA_Laser_Battery{20};
constexpr WeaponType Flame_Thrower{25};
constexpr WeaponType Arclite_Shock_Cannon{27};
constexpr WeaponType Longbolt_Missile{29};
constexpr WeaponType Yamato_Gun{30};
constexpr WeaponType Nuclear_Strike{31};
constexpr WeaponType Lockdown{32};
constexpr WeaponType EMP_Shockwave{33};
constexpr WeaponType Irradiate{34};
constexpr WeaponType Claws{35};
constexpr WeaponType Needle_Spines{38};
constexpr WeaponType Spines{43};
constexpr WeaponType Glave_Wurm{48};
constexpr WeaponType Seeker_Spores{52};
constexpr WeaponType Subterranean_Tentacle{53};
constexpr WeaponType Parasite{56};
constexpr WeaponType Spawn_Broodlings{57};
constexpr WeaponType Ensnare{58};
constexpr WeaponType Dark_Swarm{59};
constexpr WeaponType Plague{60};
constexpr WeaponType Consume{61};
constexpr WeaponType Particle_Beam{62};
constexpr WeaponType Psi_Blades{64};
constexpr WeaponType Phase_Disruptor{66};
constexpr WeaponType Psionic_Shockwave{70};
constexpr WeaponType STS_Photon_Cannon{80};
constexpr WeaponType STA_Photon_Cannon{81};
constexpr WeaponType Scarab{82};
constexpr WeaponType Psionic_Storm{84};
constexpr WeaponType Restoration{102};
constexpr WeaponType Halo_Rockets{103};
constexpr WeaponType Optical_Flare{107};
constexpr WeaponType Subterranean_Spines{109};
constexpr WeaponType Warp_Blades{111};
constexpr WeaponType None{130};
constexpr WeaponType Unknown{131};
}  // namespace WeaponTypes

// A bullet stores only an id, with a name looked up from the table. The constructor defaults to
// 209, BulletTypes::None.
class BulletType : public TypeId<BulletType> {
 public:
  constexpr explicit BulletType(int id = 209) : TypeId(id) {}
  const std::string& getName() const;
  static const std::vector<BulletType>& allBulletTypes();
};

namespace BulletTypes {
// One constant per row of the bullet table, with the same ids that WeaponTypeData::bulletType
// stores.
constexpr BulletType Melee{0};
constexpr BulletType Fusion_Cutter_Hit{141};
constexpr BulletType Gauss_Rifle_Hit{142};
constexpr BulletType C_10_Canister_Rifle_Hit{143};
constexpr BulletType Gemini_Missiles{144};
constexpr BulletType Fragmentation_Grenade{145};
constexpr BulletType Longbolt_Missile{146};
constexpr BulletType Lockdown{147};
constexpr BulletType ATS_ATA_Laser_Battery{148};
constexpr BulletType Burst_Lasers{149};
constexpr BulletType Arclite_Shock_Cannon_Hit{150};
constexpr BulletType EMP_Missile{151};
constexpr BulletType Particle_Beam_Hit{153};
constexpr BulletType Psionic_Shockwave_Hit{156};
constexpr BulletType Psionic_Storm{157};
constexpr BulletType Yamato_Gun{158};
constexpr BulletType Phase_Disruptor{159};
constexpr BulletType STA_STS_Cannon_Overlay{160};
constexpr BulletType Sunken_Colony_Tentacle{161};
constexpr BulletType Glave_Wurm{165};
constexpr BulletType Seeker_Spores{166};
constexpr BulletType Queen_Spell_Carrier{167};
constexpr BulletType Plague_Cloud{168};
constexpr BulletType Consume{169};
constexpr BulletType Ensnare{170};
constexpr BulletType Needle_Spine_Hit{171};
constexpr BulletType Invisible{172};
constexpr BulletType Optical_Flare_Grenade{201};
constexpr BulletType Halo_Rockets{202};
constexpr BulletType Subterranean_Spines{203};
constexpr BulletType None{209};
constexpr BulletType Unknown{210};
}  // namespace BulletTypes

}  // namespace BWAPI
