/*
 * Wraps plain int ids in distinct types for races, unit size classes, damage types and explosion
 * types, each with named constants. Each default-constructs to its family's None id: Race 7,
 * UnitSizeType 4, DamageType 5 and ExplosionType 0. getName answers "Unknown" for an id with no
 * entry in its name list. Race also maps Zerg, Terran and Protoss to their worker, main base,
 * refinery and supply provider, and any other race to UnitTypes::None.
 */
#pragma once
// Races, unit size classes, damage types and explosion types: small enumerations with names.
#include <string>

#include "BWAPI/TypeId.h"

namespace BWAPI {

class Race : public TypeId<Race> {
 public:
  constexpr explicit Race(int id = 7) : TypeId(id) {}
  const std::string& getName() const;
  class UnitType getWorker() const;
  class UnitType getCenter() const;
  class UnitType getRefinery() const;
  class UnitType getSupplyProvider() const;
};

namespace Races {
constexpr Race Zerg{0};
constexpr Race Terran{1};
constexpr Race Protoss{2};
constexpr Race Other{3};
// Ids 4 and 5 have names ("Unused", "Select") but no constant here.
constexpr Race Random{6};
constexpr Race None{7};
constexpr Race Unknown{8};
}  // namespace Races

class UnitSizeType : public TypeId<UnitSizeType> {
 public:
  constexpr explicit UnitSizeType(int id = 4) : TypeId(id) {}
  const std::string& getName() const;
};

namespace UnitSizeTypes {
constexpr UnitSizeType Independent{0};
constexpr UnitSizeType Small{1};
constexpr UnitSizeType Medium{2};
constexpr UnitSizeType Large{3};
// There is no Unknown constant, though id 5 still names "Unknown".
constexpr UnitSizeType None{4};
}  // namespace UnitSizeTypes

// percentAgainst returns 0 for a damage id outside 0 to 5 or a size id outside 0 to 3, so a None
// size always gets 0; Explosive against Small gives 50.
class DamageType : public TypeId<DamageType> {
 public:
  constexpr explicit DamageType(int id = 5) : TypeId(id) {}
  const std::string& getName() const;
  // Percent of the damage dealt to a target of the given size class (the game's damage table).
  int percentAgainst(UnitSizeType size) const;
};

namespace DamageTypes {
constexpr DamageType Independent{0};
constexpr DamageType Explosive{1};
constexpr DamageType Concussive{2};
constexpr DamageType Normal{3};
constexpr DamageType Ignore_Armor{4};
constexpr DamageType None{5};
}  // namespace DamageTypes

class ExplosionType : public TypeId<ExplosionType> {
 public:
  constexpr explicit ExplosionType(int id = 0) : TypeId(id) {}
  const std::string& getName() const;
};

namespace ExplosionTypes {
constexpr ExplosionType None{0};
constexpr ExplosionType Normal{1};
constexpr ExplosionType Radial_Splash{2};
constexpr ExplosionType Enemy_Splash{3};
constexpr ExplosionType Lockdown{4};
constexpr ExplosionType Nuclear_Missile{5};
constexpr ExplosionType Parasite{6};
constexpr ExplosionType Broodlings{7};
constexpr ExplosionType EMP_Shockwave{8};
constexpr ExplosionType Irradiate{9};
constexpr ExplosionType Ensnare{10};
constexpr ExplosionType Plague{11};
constexpr ExplosionType Stasis_Field{12};
constexpr ExplosionType Dark_Swarm{13};
constexpr ExplosionType Consume{14};
constexpr ExplosionType Yamato_Gun{15};
constexpr ExplosionType Restoration{16};
constexpr ExplosionType Disruption_Web{17};
constexpr ExplosionType Corrosive_Acid{18};
constexpr ExplosionType Mind_Control{19};
constexpr ExplosionType Feedback{20};
constexpr ExplosionType Optical_Flare{21};
constexpr ExplosionType Maelstrom{22};
// Id 23 has no constant and an empty name entry, so ExplosionType(23).getName() returns "Unknown".
constexpr ExplosionType Air_Splash{24};
}  // namespace ExplosionTypes

}  // namespace BWAPI
