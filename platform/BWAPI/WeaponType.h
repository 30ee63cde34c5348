#pragma once
// Weapons with the game's public weapon ids (WeaponTypeTable.cpp). Ranges in pixels, cooldowns in frames.
#include <string>
#include <vector>

#include "BWAPI/SmallTypes.h"
#include "BWAPI/TypeId.h"

namespace BWAPI {

class TechType;
class UnitType;
class UpgradeType;

struct WeaponTypeData {
  int id;
  const char* name;
  int tech;     // tech id needed (spells), or -1
  int whatUses; // unit type id
  int damageAmount;
  int damageBonus;  // added per level of its upgrade
  int damageCooldown;
  int damageFactor;  // hits per attack
  int upgradeType;   // upgrade id, or -1
  int damageType;
  int explosionType;
  int minRange;
  int maxRange;
  int innerSplashRadius;
  int medianSplashRadius;
  int outerSplashRadius;
  bool targetsAir;
  bool targetsGround;
  bool targetsMechanical;
  bool targetsOrganic;
  bool targetsNonBuilding;
  bool targetsOwn;
};

class WeaponType : public TypeId<WeaponType> {
 public:
  constexpr explicit WeaponType(int id = 130) : TypeId(id) {}
  const WeaponTypeData& data() const;
  const std::string& getName() const;
  TechType getTech() const;
  UnitType whatUses() const;
  int damageAmount() const { return data().damageAmount; }
  int damageBonus() const { return data().damageBonus; }
  int damageCooldown() const { return data().damageCooldown; }
  int damageFactor() const { return data().damageFactor; }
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
  static const std::vector<WeaponType>& allWeaponTypes();
};

namespace WeaponTypes {
constexpr WeaponType None{130};
constexpr WeaponType Unknown{131};
}  // namespace WeaponTypes

class BulletType : public TypeId<BulletType> {
 public:
  constexpr explicit BulletType(int id = 209) : TypeId(id) {}
  const std::string& getName() const;
};

namespace BulletTypes {
constexpr BulletType None{209};
constexpr BulletType Unknown{210};
}  // namespace BulletTypes

}  // namespace BWAPI
