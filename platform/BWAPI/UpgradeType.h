#pragma once
// Upgrades with the game's public upgrade ids (UpgradeTypeTable.cpp). Prices and times grow by
// their factor for every level after the first.
#include <string>
#include <vector>

#include "BWAPI/SmallTypes.h"
#include "BWAPI/TypeId.h"

namespace BWAPI {

class UnitType;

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
  int whatUpgrades;         // unit type id
  int whatsRequired[3];     // unit type id needed for level 1, 2, 3 (-1 for none)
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
constexpr UpgradeType Caduceus_Reactor{51};
constexpr UpgradeType Charon_Boosters{54};
constexpr UpgradeType None{61};
constexpr UpgradeType Unknown{62};
}  // namespace UpgradeTypes

}  // namespace BWAPI
