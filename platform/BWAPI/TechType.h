#pragma once
// Techs (researched abilities and spells) with the game's public tech ids (TechTypeTable.cpp).
#include <string>
#include <vector>

#include "BWAPI/SmallTypes.h"
#include "BWAPI/TypeId.h"

namespace BWAPI {

class UnitType;
class WeaponType;

struct TechTypeData {
  int id;
  const char* name;
  int race;
  int mineralPrice;
  int gasPrice;
  int researchTime;  // frames
  int energyCost;
  int whatResearches;  // unit type id, or -1 for techs every unit has from the start
  int requiredUnit;    // unit type id the researcher's owner must also have, or -1
  int weapon;          // weapon id of the spell, or -1
  bool targetsUnit;
  bool targetsPosition;
  int whatUses[6];  // unit type ids, -1 terminated
};

class TechType : public TypeId<TechType> {
 public:
  constexpr explicit TechType(int id = 44) : TypeId(id) {}
  const TechTypeData& data() const;
  const std::string& getName() const;
  Race getRace() const;
  int mineralPrice() const { return data().mineralPrice; }
  int gasPrice() const { return data().gasPrice; }
  int researchTime() const { return data().researchTime; }
  int energyCost() const { return data().energyCost; }
  UnitType whatResearches() const;
  // A building that must exist besides the researcher (Lurker Aspect needs a Lair); None if none.
  UnitType requiredUnit() const;
  WeaponType getWeapon() const;
  bool targetsUnit() const { return data().targetsUnit; }
  bool targetsPosition() const { return data().targetsPosition; }
  std::vector<UnitType> whatUses() const;
  static const std::vector<TechType>& allTechTypes();
};

namespace TechTypes {
constexpr TechType Stim_Packs{0};
constexpr TechType Lockdown{1};
constexpr TechType EMP_Shockwave{2};
constexpr TechType Spider_Mines{3};
constexpr TechType Scanner_Sweep{4};
constexpr TechType Tank_Siege_Mode{5};
constexpr TechType Defensive_Matrix{6};
constexpr TechType Irradiate{7};
constexpr TechType Yamato_Gun{8};
constexpr TechType Cloaking_Field{9};
constexpr TechType Personnel_Cloaking{10};
constexpr TechType Burrowing{11};
constexpr TechType Infestation{12};
constexpr TechType Spawn_Broodlings{13};
constexpr TechType Dark_Swarm{14};
constexpr TechType Plague{15};
constexpr TechType Consume{16};
constexpr TechType Ensnare{17};
constexpr TechType Parasite{18};
constexpr TechType Psionic_Storm{19};
constexpr TechType Hallucination{20};
constexpr TechType Recall{21};
constexpr TechType Stasis_Field{22};
constexpr TechType Archon_Warp{23};
constexpr TechType Restoration{24};
constexpr TechType Disruption_Web{25};
constexpr TechType Mind_Control{27};
constexpr TechType Dark_Archon_Meld{28};
constexpr TechType Feedback{29};
constexpr TechType Optical_Flare{30};
constexpr TechType Maelstrom{31};
constexpr TechType Lurker_Aspect{32};
constexpr TechType Healing{34};
constexpr TechType Nuclear_Strike{45};
constexpr TechType None{44};
constexpr TechType Unknown{46};
}  // namespace TechTypes

}  // namespace BWAPI
