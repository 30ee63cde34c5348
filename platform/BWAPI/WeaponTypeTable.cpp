// The weapon and bullet tables: one row per weapon, with the game's public numbers.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/UpgradeType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

constexpr std::array kWeaponTypeRows = std::to_array<WeaponTypeData>({
    // id, name, tech, used by, damage, bonus, cooldown, factor, upgrade, damage type, explosion,
    // min range, max range, splash inner, median, outer,
    // air, ground, mechanical only, organic only, non-building only, own
    {0, "Gauss Rifle", -1, 0, 6, 1, 15, 1, 7, 3, 1, 0, 128, 0, 0, 0, true, true, false, false, false, false},
    {11, "Arclite Cannon", -1, 5, 30, 3, 37, 1, 8, 1, 1, 0, 224, 0, 0, 0, false, true, false, false, false,
     false},
    {12, "Fusion Cutter", -1, 7, 5, 0, 15, 1, 7, 3, 1, 0, 10, 0, 0, 0, false, true, false, false, false, false},
    {27, "Arclite Shock Cannon", -1, 30, 70, 5, 75, 1, 8, 1, 2, 64, 384, 10, 25, 40, false, true, false, false,
     false, false},
    {130, "None", -1, 228, 0, 0, 0, 0, -1, 5, 0, 0, 0, 0, 0, 0, false, false, false, false, false, false},
    {131, "Unknown", -1, 228, 0, 0, 0, 0, -1, 5, 0, 0, 0, 0, 0, 0, false, false, false, false, false, false},
});

const detail::TableIndex<WeaponTypeData>& weaponTable() {
  static const detail::TableIndex<WeaponTypeData> index(kWeaponTypeRows, WeaponTypes::Unknown.getID());
  return index;
}

struct BulletTypeData {
  int id;
  const char* name;
};

constexpr std::array kBulletTypeRows = std::to_array<BulletTypeData>({
    {0, "Melee"},
    {141, "Gauss Rifle Hit"},
    {209, "None"},
    {210, "Unknown"},
});

const detail::TableIndex<BulletTypeData>& bulletTable() {
  static const detail::TableIndex<BulletTypeData> index(kBulletTypeRows, BulletTypes::Unknown.getID());
  return index;
}

}  // namespace

const WeaponTypeData& WeaponType::data() const { return weaponTable().row(id_); }
const std::string& WeaponType::getName() const { return weaponTable().name(id_); }
TechType WeaponType::getTech() const { return data().tech < 0 ? TechTypes::None : TechType(data().tech); }
UnitType WeaponType::whatUses() const { return UnitType(data().whatUses); }
UpgradeType WeaponType::upgradeType() const {
  return data().upgradeType < 0 ? UpgradeTypes::None : UpgradeType(data().upgradeType);
}
const std::vector<WeaponType>& WeaponType::allWeaponTypes() {
  static const std::vector<WeaponType> all = weaponTable().all<WeaponType>();
  return all;
}

const std::string& BulletType::getName() const { return bulletTable().name(id_); }

namespace detail {
void buildWeaponTypeIndex() {
  (void)WeaponType::allWeaponTypes();
  (void)bulletTable();
}
}  // namespace detail

}  // namespace BWAPI
