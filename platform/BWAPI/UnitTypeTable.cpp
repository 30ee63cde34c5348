// The unit type table: one row per unit type, with the game's public numbers.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

constexpr std::uint32_t kUnit = kCanMove;
constexpr std::array kUnitTypeRows = std::to_array<UnitTypeData>({
    // id, name, race, min, gas, time, supReq, supProv, hp, shields, energy, armor, size, speed, acc, turn,
    // sight, seek, tileW, tileH, L, U, R, D, spaceReq, spaceProv, whatBuilds, count, required, reqTech,
    // ground weapon, hits, air weapon, hits, flags
    {0, "Terran Marine", 1, 50, 0, 360, 2, 0, 40, 0, 0, 0, 1, 4.0, 1, 40, 224, 0, 1, 1, 8, 9, 8, 10, 1, 0,
     111, 1, {111, -1, -1}, -1, 0, 1, 0, 1, kOrganic | kCanAttack | kUnit},
    {5, "Terran Siege Tank Tank Mode", 1, 150, 100, 750, 4, 0, 150, 0, 0, 1, 3, 4.0, 1, 13, 320, 256, 1, 1,
     16, 16, 15, 15, 4, 0, 113, 1, {113, 120, -1}, -1, 11, 1, -1, 0, kMechanical | kCanAttack | kUnit},
    {7, "Terran SCV", 1, 50, 0, 300, 2, 0, 60, 0, 0, 0, 1, 4.92, 67, 40, 224, 32, 1, 1, 11, 11, 11, 11, 1,
     0, 106, 1, {106, -1, -1}, -1, 12, 1, -1, 0, kWorker | kOrganic | kMechanical | kCanAttack | kUnit},
    {30, "Terran Siege Tank Siege Mode", 1, 150, 100, 750, 4, 0, 150, 0, 0, 1, 3, 0.0, 1, 40, 320, 384, 1,
     1, 16, 16, 15, 15, 4, 0, 113, 1, {113, 120, -1}, 5, 27, 1, -1, 0, kMechanical | kCanAttack},
    {106, "Terran Command Center", 1, 400, 0, 1800, 0, 20, 1500, 0, 0, 1, 3, 1.0, 33, 27, 320, 0, 4, 3, 58,
     41, 58, 41, 0, 0, 7, 1, {7, -1, -1}, -1, -1, 0, -1, 0,
     kBuilding | kResourceDepot | kMechanical | kFlyingBuilding | kCanProduce},
    {109, "Terran Supply Depot", 1, 100, 0, 600, 0, 16, 500, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 38, 22,
     38, 26, 0, 0, 7, 1, {7, -1, -1}, -1, -1, 0, -1, 0, kBuilding | kMechanical},
    {110, "Terran Refinery", 1, 100, 0, 600, 0, 0, 750, 0, 0, 1, 3, 0.0, 33, 27, 256, 0, 4, 2, 56, 32, 56,
     31, 0, 0, 7, 1, {7, -1, -1}, -1, -1, 0, -1, 0,
     kBuilding | kRefinery | kResourceContainer | kMechanical},
    {111, "Terran Barracks", 1, 150, 0, 1200, 0, 0, 1000, 0, 0, 1, 3, 1.0, 33, 27, 256, 0, 4, 3, 48, 40,
     56, 32, 0, 0, 7, 1, {7, 106, -1}, -1, -1, 0, -1, 0,
     kBuilding | kMechanical | kFlyingBuilding | kCanProduce},
    {176, "Resource Mineral Field", 5, 1, 1, 1, 0, 0, 100000, 0, 0, 0, 0, 0.0, 0, 0, 288, 0, 2, 1, 32, 16,
     31, 15, 0, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0,
     kResourceContainer | kMineralField | kInvincible | kNeutral},
    {188, "Resource Vespene Geyser", 5, 1, 1, 1, 0, 0, 100000, 0, 0, 0, 0, 0.0, 0, 0, 288, 0, 4, 2, 64, 32,
     63, 31, 0, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, kResourceContainer | kInvincible | kNeutral},
    {228, "None", 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0,
     {-1, -1, -1}, -1, -1, 0, -1, 0, 0},
    {229, "Unknown", 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0,
     {-1, -1, -1}, -1, -1, 0, -1, 0, 0},
});

const detail::TableIndex<UnitTypeData>& unitTable() {
  static const detail::TableIndex<UnitTypeData> index(kUnitTypeRows, UnitTypes::Unknown.getID());
  return index;
}

}  // namespace

const UnitTypeData& UnitType::data() const { return unitTable().row(id_); }
const std::string& UnitType::getName() const { return unitTable().name(id_); }
Race UnitType::getRace() const { return Race(data().race); }
UnitType UnitType::whatBuilds() const { return UnitType(data().whatBuilds < 0 ? 228 : data().whatBuilds); }
int UnitType::whatBuildsCount() const { return data().whatBuildsCount; }
std::vector<UnitType> UnitType::requiredUnits() const {
  std::vector<UnitType> result;
  for (int id : data().requiredUnits)
    if (id >= 0) result.emplace_back(id);
  return result;
}
TechType UnitType::requiredTech() const {
  return data().requiredTech < 0 ? TechTypes::None : TechType(data().requiredTech);
}
WeaponType UnitType::groundWeapon() const {
  return data().groundWeapon < 0 ? WeaponTypes::None : WeaponType(data().groundWeapon);
}
WeaponType UnitType::airWeapon() const {
  return data().airWeapon < 0 ? WeaponTypes::None : WeaponType(data().airWeapon);
}
const std::vector<UnitType>& UnitType::allUnitTypes() {
  static const std::vector<UnitType> all = unitTable().all<UnitType>();
  return all;
}

namespace detail {
void buildUnitTypeIndex() { (void)UnitType::allUnitTypes(); }
}  // namespace detail

}  // namespace BWAPI
