// The tech table: one row per tech, with the game's public numbers (game-data.md, 4). Races: 0 Zerg,
// 1 Terran, 2 Protoss. A tech with no researcher is known from the start.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

// Row order is free, as with 45 placed before 44, because TableIndex places each row by its id;
// each id may appear only once, or building the index throws. Ids that have a TechTypes constant
// but no row here, such as 21 or 27, resolve to the Unknown row.
constexpr std::array kTechTypeRows = std::to_array<TechTypeData>({
    // id, name, race, minerals, gas, time, energy, researched at, also required, weapon, targets unit,
    // targets position, users
    {0, "Stim Packs", 1, 100, 100, 1200, 0, 112, -1, -1, false, false, {32, 0, -1, -1, -1, -1}},
    {1, "Lockdown", 1, 200, 200, 1500, 100, 117, -1, 32, true, false, {1, -1, -1, -1, -1, -1}},
    {2, "EMP Shockwave", 1, 200, 200, 1800, 100, 116, -1, 33, true, true, {9, -1, -1, -1, -1, -1}},
    {3, "Spider Mines", 1, 100, 100, 1200, 0, 120, -1, 6, false, true, {2, -1, -1, -1, -1, -1}},
    {4, "Scanner Sweep", 1, 0, 0, 0, 50, -1, -1, -1, true, true, {107, -1, -1, -1, -1, -1}},
    {5, "Tank Siege Mode", 1, 150, 150, 1200, 0, 120, -1, -1, false, false, {30, 5, -1, -1, -1, -1}},
    {6, "Defensive Matrix", 1, 0, 0, 0, 100, -1, -1, -1, true, false, {9, -1, -1, -1, -1, -1}},
    {7, "Irradiate", 1, 200, 200, 1200, 75, 116, -1, 34, true, false, {9, -1, -1, -1, -1, -1}},
    {8, "Yamato Gun", 1, 100, 100, 1800, 150, 118, -1, 30, true, false, {12, -1, -1, -1, -1, -1}},
    {9, "Cloaking Field", 1, 150, 150, 1500, 25, 115, -1, -1, false, false, {8, -1, -1, -1, -1, -1}},
    {10, "Personnel Cloaking", 1, 100, 100, 1200, 25, 117, -1, -1, false, false, {1, -1, -1, -1, -1, -1}},
    // Also used by Infested Terran, which has no row in the unit table.
    {11, "Burrowing", 0, 100, 100, 1200, 0, 131, -1, -1, false, false, {46, 41, 103, 38, 37, -1}},
    {12, "Infestation", 0, 0, 0, 0, 0, -1, -1, -1, true, false, {45, -1, -1, -1, -1, -1}},
    {13, "Spawn Broodlings", 0, 100, 100, 1200, 150, 138, -1, 57, true, false, {45, -1, -1, -1, -1, -1}},
    {14, "Dark Swarm", 0, 0, 0, 0, 100, -1, -1, 59, true, true, {46, -1, -1, -1, -1, -1}},
    {15, "Plague", 0, 200, 200, 1500, 150, 136, -1, 60, true, true, {46, -1, -1, -1, -1, -1}},
    {16, "Consume", 0, 100, 100, 1500, 0, 136, -1, 61, true, false, {46, -1, -1, -1, -1, -1}},
    {17, "Ensnare", 0, 100, 100, 1200, 75, 138, -1, 58, true, true, {45, -1, -1, -1, -1, -1}},
    {18, "Parasite", 0, 0, 0, 0, 75, -1, -1, 56, true, false, {45, -1, -1, -1, -1, -1}},
    {19, "Psionic Storm", 2, 200, 200, 1800, 75, 165, -1, 84, true, true, {67, -1, -1, -1, -1, -1}},
    {20, "Hallucination", 2, 150, 150, 1200, 100, 165, -1, -1, true, false, {67, -1, -1, -1, -1, -1}},
    {23, "Archon Warp", 2, 0, 0, 0, 0, -1, -1, -1, true, false, {67, -1, -1, -1, -1, -1}},
    {24, "Restoration", 1, 100, 100, 1200, 50, 112, -1, 102, true, false, {34, -1, -1, -1, -1, -1}},
    {28, "Dark Archon Meld", 2, 0, 0, 0, 0, -1, -1, -1, true, false, {61, -1, -1, -1, -1, -1}},
    {30, "Optical Flare", 1, 100, 100, 1800, 75, 112, -1, 107, true, false, {34, -1, -1, -1, -1, -1}},
    {32, "Lurker Aspect", 0, 200, 200, 1800, 0, 135, 132, -1, false, false, {38, -1, -1, -1, -1, -1}},
    {34, "Healing", 1, 0, 0, 0, 1, -1, -1, -1, true, true, {34, -1, -1, -1, -1, -1}},
    {45, "Nuclear Strike", 1, 0, 0, 0, 0, -1, -1, 31, true, true, {1, -1, -1, -1, -1, -1}},
    {44, "None", 7, 0, 0, 0, 0, -1, -1, -1, false, false, {-1, -1, -1, -1, -1, -1}},
    {46, "Unknown", 8, 0, 0, 0, 0, -1, -1, -1, false, false, {-1, -1, -1, -1, -1, -1}},
});

// The index is built on the first call, and the function-local static is initialised exactly once
// even when threads race. The Unknown row (id 46) must be present, because every id without a row
// is answered with it.
const detail::TableIndex<TechTypeData>& techTable() {
  static const detail::TableIndex<TechTypeData> index(kTechTypeRows, TechTypes::Unknown.getID());
  return index;
}

}  // namespace

// An id without a row, whether negative or above 46, gets the Unknown row; for example,
// TechType(21).data().name is "Unknown".
const TechTypeData& TechType::data() const { return techTable().row(id_); }
// The name comes from the index's std::string copy, found by the row's position in the table, so
// the returned reference stays valid for as long as the static index lives.
const std::string& TechType::getName() const { return techTable().name(id_); }
Race TechType::getRace() const { return Race(data().race); }
// A negative researcher marks a tech held from the start and becomes UnitTypes::None; Scanner
// Sweep gives None, while Stim Packs gives UnitType(112), the Academy.
UnitType TechType::whatResearches() const {
  return data().whatResearches < 0 ? UnitTypes::None : UnitType(data().whatResearches);
}
// Only Lurker Aspect has an entry (132, the Lair); every other row gives UnitTypes::None.
UnitType TechType::requiredUnit() const {
  return data().requiredUnit < 0 ? UnitTypes::None : UnitType(data().requiredUnit);
}
WeaponType TechType::getWeapon() const {
  return data().weapon < 0 ? WeaponTypes::None : WeaponType(data().weapon);
}
// Every non-negative entry is kept, and the loop does not stop at the first -1; Burrowing yields
// five types, and Stim Packs yields Firebat then Marine.
std::vector<UnitType> TechType::whatUses() const {
  std::vector<UnitType> result;
  for (int id : data().whatUses)
    if (id >= 0) result.emplace_back(id);
  return result;
}
// The list is computed once from the index in ascending id order, so None (44) comes before
// Nuclear Strike (45) despite the rows' order in the table.
const std::vector<TechType>& TechType::allTechTypes() {
  static const std::vector<TechType> all = techTable().all<TechType>();
  return all;
}

namespace detail {
// BWAPI_init calls this to build the index and the tech list before first use; the returned list
// is discarded.
void buildTechTypeIndex() { (void)TechType::allTechTypes(); }
}  // namespace detail

}  // namespace BWAPI
