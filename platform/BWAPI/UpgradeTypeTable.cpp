// The upgrade table: one row per upgrade, with the game's public numbers.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/UpgradeType.h"

namespace BWAPI {
namespace {

constexpr std::array kUpgradeTypeRows = std::to_array<UpgradeTypeData>({
    // id, name, race, minerals base, factor, gas base, factor, time base, factor, levels, upgraded at,
    // required for levels 1 to 3
    {0, "Terran Infantry Armor", 1, 100, 75, 100, 75, 4000, 480, 3, 122, {-1, 116, 116}},
    {1, "Terran Vehicle Plating", 1, 100, 75, 100, 75, 4000, 480, 3, 123, {-1, 116, 116}},
    {7, "Terran Infantry Weapons", 1, 100, 75, 100, 75, 4000, 480, 3, 122, {-1, 116, 116}},
    {8, "Terran Vehicle Weapons", 1, 100, 75, 100, 75, 4000, 480, 3, 123, {-1, 116, 116}},
    {16, "U-238 Shells", 1, 150, 0, 150, 0, 1500, 0, 1, 112, {-1, -1, -1}},
    {54, "Charon Boosters", 1, 100, 0, 100, 0, 2000, 0, 1, 120, {123, -1, -1}},
    {61, "None", 7, 0, 0, 0, 0, 0, 0, 0, -1, {-1, -1, -1}},
    {62, "Unknown", 8, 0, 0, 0, 0, 0, 0, 0, -1, {-1, -1, -1}},
});

const detail::TableIndex<UpgradeTypeData>& upgradeTable() {
  static const detail::TableIndex<UpgradeTypeData> index(kUpgradeTypeRows, UpgradeTypes::Unknown.getID());
  return index;
}

}  // namespace

const UpgradeTypeData& UpgradeType::data() const { return upgradeTable().row(id_); }
const std::string& UpgradeType::getName() const { return upgradeTable().name(id_); }
Race UpgradeType::getRace() const { return Race(data().race); }
int UpgradeType::mineralPrice(int level) const {
  return data().mineralPriceBase + (level - 1) * data().mineralPriceFactor;
}
int UpgradeType::gasPrice(int level) const { return data().gasPriceBase + (level - 1) * data().gasPriceFactor; }
int UpgradeType::upgradeTime(int level) const {
  return data().upgradeTimeBase + (level - 1) * data().upgradeTimeFactor;
}
UnitType UpgradeType::whatUpgrades() const {
  return data().whatUpgrades < 0 ? UnitTypes::None : UnitType(data().whatUpgrades);
}
UnitType UpgradeType::whatsRequired(int level) const {
  if (level < 1 || level > 3) return UnitTypes::None;
  const int id = data().whatsRequired[level - 1];
  return id < 0 ? UnitTypes::None : UnitType(id);
}
const std::vector<UpgradeType>& UpgradeType::allUpgradeTypes() {
  static const std::vector<UpgradeType> all = upgradeTable().all<UpgradeType>();
  return all;
}

namespace detail {
void buildUpgradeTypeIndex() { (void)UpgradeType::allUpgradeTypes(); }
}  // namespace detail

}  // namespace BWAPI
