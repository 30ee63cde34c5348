#pragma once
// Upgrades with the game's public upgrade ids (UpgradeTypeTable.cpp). Prices and times grow by
// their factor for every level after the first.
#include <string>
#include <vector>

#include "BWAPI/SmallTypes.h"
#include "BWAPI/TypeId.h"

namespace BWAPI {

class UnitType;

// What an upgrade changes, for the rules that apply it. The amount of a levelled upgrade counts once per
// level; the amount of the others is the new value or the bonus, as said beside each kind.
enum class UpgradeEffect {
  None,
  Armor,           // +amount armour; of every unit whose armorUpgrade() it is, or of its one unit
  ShieldArmor,     // +amount shield armour of every Protoss unit with shields
  WeaponDamage,    // + the weapon's damageBonus(), for the weapons whose upgradeType() it is
  WeaponRange,     // +amount px to its unit's weapon ranges, and as much to its seek range
  AirWeaponRange,  // +amount px to its unit's air weapon range, and as much to its seek range
  Speed,           // the game's speed upgrade: top speed x1.5 (at least 3.33 px/frame), acceleration
                   // and turning x2
  MaxEnergy,       // the unit's energy cap becomes amount
  SightRange,      // the unit's sight becomes amount px
  Transport,       // the unit may carry others (its spaceProvided)
  Cooldown,        // the unit's weapon cooldown is halved (never below 5 frames)
  Capacity,        // the unit may hold amount of the units it builds (scarabs, interceptors)
};

struct UpgradeTypeData {
  int id;
  const char* name;
  int race;
  int mineralPriceBase;
  int mineralPriceFactor;
  int gasPriceBase;
  int gasPriceFactor;
  int upgradeTimeBase;  // frames
  int upgradeTimeFactor;
  int maxRepeats;
  int whatUpgrades;      // unit type id
  int whatsRequired[3];  // unit type id needed for level 1, 2, 3 (-1 for none)
  UpgradeEffect effect;
  int effectUnit;    // the one unit type it changes, or -1 when it is found through armour and weapons
  int effectAmount;  // see UpgradeEffect
};

class UpgradeType : public TypeId<UpgradeType> {
 public:
  constexpr explicit UpgradeType(int id = 61) : TypeId(id) {}
  const UpgradeTypeData& data() const;
  const std::string& getName() const;
  Race getRace() const;
  // Price and time of reaching the given level (1 for the first).
  int mineralPrice(int level = 1) const;
  int gasPrice(int level = 1) const;
  int upgradeTime(int level = 1) const;
  int maxRepeats() const { return data().maxRepeats; }
  UnitType whatUpgrades() const;
  UnitType whatsRequired(int level = 1) const;
  UpgradeEffect effect() const { return data().effect; }
  int effectAmount() const { return data().effectAmount; }
  // The unit types it changes, in id order: its one unit, or those whose armour or weapons it raises.
  std::vector<UnitType> whatUses() const;
  static const std::vector<UpgradeType>& allUpgradeTypes();
};

namespace UpgradeTypes {
constexpr UpgradeType Terran_Infantry_Armor{0};
constexpr UpgradeType Terran_Vehicle_Plating{1};
constexpr UpgradeType Terran_Ship_Plating{2};
constexpr UpgradeType Zerg_Carapace{3};
constexpr UpgradeType Zerg_Flyer_Carapace{4};
constexpr UpgradeType Protoss_Ground_Armor{5};
constexpr UpgradeType Protoss_Air_Armor{6};
constexpr UpgradeType Terran_Infantry_Weapons{7};
constexpr UpgradeType Terran_Vehicle_Weapons{8};
constexpr UpgradeType Terran_Ship_Weapons{9};
constexpr UpgradeType Zerg_Melee_Attacks{10};
constexpr UpgradeType Zerg_Missile_Attacks{11};
constexpr UpgradeType Zerg_Flyer_Attacks{12};
constexpr UpgradeType Protoss_Ground_Weapons{13};
constexpr UpgradeType Protoss_Air_Weapons{14};
constexpr UpgradeType Protoss_Plasma_Shields{15};
constexpr UpgradeType U_238_Shells{16};
constexpr UpgradeType Ion_Thrusters{17};
constexpr UpgradeType Titan_Reactor{19};
constexpr UpgradeType Ocular_Implants{20};
constexpr UpgradeType Moebius_Reactor{21};
constexpr UpgradeType Apollo_Reactor{22};
constexpr UpgradeType Colossus_Reactor{23};
constexpr UpgradeType Ventral_Sacs{24};
constexpr UpgradeType Antennae{25};
constexpr UpgradeType Pneumatized_Carapace{26};
constexpr UpgradeType Metabolic_Boost{27};
constexpr UpgradeType Adrenal_Glands{28};
constexpr UpgradeType Muscular_Augments{29};
constexpr UpgradeType Grooved_Spines{30};
constexpr UpgradeType Gamete_Meiosis{31};
constexpr UpgradeType Metasynaptic_Node{32};
constexpr UpgradeType Singularity_Charge{33};
constexpr UpgradeType Leg_Enhancements{34};
constexpr UpgradeType Scarab_Damage{35};
constexpr UpgradeType Reaver_Capacity{36};
constexpr UpgradeType Gravitic_Drive{37};
constexpr UpgradeType Sensor_Array{38};
constexpr UpgradeType Gravitic_Boosters{39};
constexpr UpgradeType Khaydarin_Amulet{40};
constexpr UpgradeType Apial_Sensors{41};
constexpr UpgradeType Gravitic_Thrusters{42};
constexpr UpgradeType Carrier_Capacity{43};
constexpr UpgradeType Khaydarin_Core{44};
constexpr UpgradeType Argus_Jewel{47};
constexpr UpgradeType Argus_Talisman{49};
constexpr UpgradeType Caduceus_Reactor{51};
constexpr UpgradeType Chitinous_Plating{52};
constexpr UpgradeType Anabolic_Synthesis{53};
constexpr UpgradeType Charon_Boosters{54};
constexpr UpgradeType None{61};
constexpr UpgradeType Unknown{62};
}  // namespace UpgradeTypes

}  // namespace BWAPI
