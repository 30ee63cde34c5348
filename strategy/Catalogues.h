#pragma once
// The two fixed catalogues under which both managers keep their counts and wishes: Terran unit
// kinds in alphabetical order, and researches and upgrades.
#include <array>
#include <cstddef>
#include <optional>

enum class TerranUnitSlot : int {
  Academy = 0,
  Armory = 1,
  Barracks = 2,
  Battlecruiser = 3,
  Bunker = 4,
  CommandCenter = 5,
  ComsatStation = 6,
  ControlTower = 7,
  CovertOps = 8,
  Dropship = 9,
  EngineeringBay = 10,
  Factory = 11,
  Firebat = 12,
  Ghost = 13,
  Goliath = 14,
  MachineShop = 15,
  Marine = 16,
  Medic = 17,
  MissileTurret = 18,
  NuclearMissile = 19,
  NuclearSilo = 20,
  PhysicsLab = 21,
  Refinery = 22,
  SCV = 23,
  ScienceFacility = 24,
  ScienceVessel = 25,
  SiegeTankSiegeMode = 26,  // never counted: tanks in either mode count under SiegeTankTankMode
  SiegeTankTankMode = 27,
  Starport = 28,
  SupplyDepot = 29,
  Valkyrie = 30,
  Vulture = 31,
  VultureSpiderMine = 32,
  Wraith = 33,
};
constexpr std::size_t kTerranUnitSlotCount = 34;

enum class ResearchSlot : int {
  StimPacks = 0,
  U238Shells = 1,
  TankSiegeMode = 2,
  InfantryWeapons1 = 3,
  InfantryWeapons2 = 4,
  InfantryWeapons3 = 5,
  InfantryArmor1 = 6,
  InfantryArmor2 = 7,
  InfantryArmor3 = 8,
  VehiclePlating1 = 9,
  // 10 and 11 reserved
  VehicleWeapons1 = 12,
  VehicleWeapons2 = 13,
  // 14 to 20 reserved
  Restoration = 21,
  OpticalFlare = 22,
  CharonBoosters = 23,
  Lockdown = 24,
  // 25 and 26 reserved
};
constexpr std::size_t kResearchSlotCount = 27;

// A fixed-size array indexed by one of the catalogues.
template <class Value, class Slot, std::size_t N>
struct SlotArray {
  std::array<Value, N> values{};

  Value& operator[](Slot slot) { return values[static_cast<std::size_t>(slot)]; }
  const Value& operator[](Slot slot) const { return values[static_cast<std::size_t>(slot)]; }
  static constexpr std::size_t size() { return N; }
};

using UnitCounts = SlotArray<int, TerranUnitSlot, kTerranUnitSlotCount>;
using ResearchWishes = SlotArray<int, ResearchSlot, kResearchSlotCount>;
using ResearchFlags = SlotArray<bool, ResearchSlot, kResearchSlotCount>;

// The slot under which the unit events count a unit type id. Siege mode (30) counts under the
// tank slot when `countSiegeMode` is set (both managers count it so, on creation and on destruction).
std::optional<TerranUnitSlot> slotOfUnitType(int unitTypeId, bool countSiegeMode = true);
