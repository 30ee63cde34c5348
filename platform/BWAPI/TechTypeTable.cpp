// The tech table: one row per tech, with the game's public numbers.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

constexpr std::array kTechTypeRows = std::to_array<TechTypeData>({
    // id, name, race, minerals, gas, time, energy, researched by, weapon, targets unit, targets position, users
    {0, "Stim Packs", 1, 100, 100, 1200, 0, 112, -1, false, false, {0, 32, -1, -1, -1, -1}},
    {1, "Lockdown", 1, 200, 200, 1500, 100, 117, 32, true, false, {1, -1, -1, -1, -1, -1}},
    {4, "Scanner Sweep", 1, 0, 0, 0, 50, -1, -1, false, true, {107, -1, -1, -1, -1, -1}},
    {5, "Tank Siege Mode", 1, 150, 150, 1200, 0, 120, -1, false, false, {5, 30, -1, -1, -1, -1}},
    {6, "Defensive Matrix", 1, 0, 0, 0, 100, -1, -1, true, false, {9, -1, -1, -1, -1, -1}},
    {24, "Restoration", 1, 100, 100, 1200, 50, 112, 102, true, false, {34, -1, -1, -1, -1, -1}},
    {30, "Optical Flare", 1, 100, 100, 1800, 75, 112, 108, true, false, {34, -1, -1, -1, -1, -1}},
    {44, "None", 7, 0, 0, 0, 0, -1, -1, false, false, {-1, -1, -1, -1, -1, -1}},
    {46, "Unknown", 8, 0, 0, 0, 0, -1, -1, false, false, {-1, -1, -1, -1, -1, -1}},
});

const detail::TableIndex<TechTypeData>& techTable() {
  static const detail::TableIndex<TechTypeData> index(kTechTypeRows, TechTypes::Unknown.getID());
  return index;
}

}  // namespace

const TechTypeData& TechType::data() const { return techTable().row(id_); }
const std::string& TechType::getName() const { return techTable().name(id_); }
Race TechType::getRace() const { return Race(data().race); }
UnitType TechType::whatResearches() const {
  return data().whatResearches < 0 ? UnitTypes::None : UnitType(data().whatResearches);
}
WeaponType TechType::getWeapon() const { return data().weapon < 0 ? WeaponTypes::None : WeaponType(data().weapon); }
std::vector<UnitType> TechType::whatUses() const {
  std::vector<UnitType> result;
  for (int id : data().whatUses)
    if (id >= 0) result.emplace_back(id);
  return result;
}
const std::vector<TechType>& TechType::allTechTypes() {
  static const std::vector<TechType> all = techTable().all<TechType>();
  return all;
}

namespace detail {
void buildTechTypeIndex() { (void)TechType::allTechTypes(); }
}  // namespace detail

}  // namespace BWAPI
