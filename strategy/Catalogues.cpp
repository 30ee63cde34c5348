/*
 * Turns a unit type id into the catalogue slot both managers count it under: the siege-mode id is
 * settled first by the caller's flag, any other id by a linear search of a fixed 27-entry table,
 * and an id found in neither gives no slot, so the caller changes no count.
 */
#include "strategy/Catalogues.h"

namespace {

struct CountedKind {
  int unitTypeId;
  TerranUnitSlot slot;
};

// The unit type ids counted under each slot. Slots missing here are never counted.
constexpr std::array<CountedKind, 27> kCountedKinds = {{
    {112, TerranUnitSlot::Academy},         {123, TerranUnitSlot::Armory},
    {111, TerranUnitSlot::Barracks},        {125, TerranUnitSlot::Bunker},
    {106, TerranUnitSlot::CommandCenter},   {107, TerranUnitSlot::ComsatStation},
    {115, TerranUnitSlot::ControlTower},    {117, TerranUnitSlot::CovertOps},
    {11, TerranUnitSlot::Dropship},         {122, TerranUnitSlot::EngineeringBay},
    {113, TerranUnitSlot::Factory},         {32, TerranUnitSlot::Firebat},
    {1, TerranUnitSlot::Ghost},             {3, TerranUnitSlot::Goliath},
    {120, TerranUnitSlot::MachineShop},     {0, TerranUnitSlot::Marine},
    {34, TerranUnitSlot::Medic},            {124, TerranUnitSlot::MissileTurret},
    {110, TerranUnitSlot::Refinery},        {7, TerranUnitSlot::SCV},
    {116, TerranUnitSlot::ScienceFacility}, {9, TerranUnitSlot::ScienceVessel},
    {5, TerranUnitSlot::SiegeTankTankMode}, {114, TerranUnitSlot::Starport},
    {109, TerranUnitSlot::SupplyDepot},     {2, TerranUnitSlot::Vulture},
    {8, TerranUnitSlot::Wraith},
}};

constexpr int kSiegeModeTankId = 30;

}  // namespace

std::optional<TerranUnitSlot> slotOfUnitType(int unitTypeId, bool countSiegeMode) {
  // The table holds no entry for this id, so this test alone decides it: slotOfUnitType(30) gives
  // SiegeTankTankMode, slotOfUnitType(30, false) gives nothing.
  if (unitTypeId == kSiegeModeTankId)
    return countSiegeMode ? std::optional(TerranUnitSlot::SiegeTankTankMode) : std::nullopt;
  for (const CountedKind& kind : kCountedKinds)
    if (kind.unitTypeId == unitTypeId) return kind.slot;
  return std::nullopt;
}
