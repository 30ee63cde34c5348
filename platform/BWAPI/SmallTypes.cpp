// Names and tables of the small enumerations.
#include "BWAPI/SmallTypes.h"

#include <array>
#include <span>

#include "BWAPI/UnitType.h"

namespace BWAPI {
namespace {

// The name at `id`, or "Unknown" for an id outside the list or a gap in it.
const std::string& nameAt(std::span<const std::string> names, int id) {
  static const std::string unknown = "Unknown";
  if (id < 0 || id >= static_cast<int>(names.size()) || names[static_cast<std::size_t>(id)].empty())
    return unknown;
  return names[static_cast<std::size_t>(id)];
}

}  // namespace

const std::string& Race::getName() const {
  static const std::array<std::string, 9> names = {"Zerg",   "Terran", "Protoss", "Other",  "Unused",
                                                   "Select", "Random", "None",    "Unknown"};
  return nameAt(names, id_);
}

UnitType Race::getWorker() const {
  switch (id_) {
    case 0: return UnitTypes::Zerg_Drone;
    case 1: return UnitTypes::Terran_SCV;
    case 2: return UnitTypes::Protoss_Probe;
    default: return UnitTypes::None;
  }
}

UnitType Race::getCenter() const {
  switch (id_) {
    case 0: return UnitTypes::Zerg_Hatchery;
    case 1: return UnitTypes::Terran_Command_Center;
    case 2: return UnitTypes::Protoss_Nexus;
    default: return UnitTypes::None;
  }
}

UnitType Race::getRefinery() const {
  switch (id_) {
    case 0: return UnitTypes::Zerg_Extractor;
    case 1: return UnitTypes::Terran_Refinery;
    case 2: return UnitTypes::Protoss_Assimilator;
    default: return UnitTypes::None;
  }
}

UnitType Race::getSupplyProvider() const {
  switch (id_) {
    case 0: return UnitTypes::Zerg_Overlord;
    case 1: return UnitTypes::Terran_Supply_Depot;
    case 2: return UnitTypes::Protoss_Pylon;
    default: return UnitTypes::None;
  }
}

const std::string& UnitSizeType::getName() const {
  static const std::array<std::string, 6> names = {"Independent", "Small", "Medium",
                                                   "Large",       "None",  "Unknown"};
  return nameAt(names, id_);
}

const std::string& DamageType::getName() const {
  static const std::array<std::string, 7> names = {"Independent",  "Explosive", "Concussive", "Normal",
                                                   "Ignore Armor", "None",      "Unknown"};
  return nameAt(names, id_);
}

int DamageType::percentAgainst(UnitSizeType size) const {
  // Rows: damage type; columns: independent, small, medium, large. Independent-size units (sub-units,
  // resources, spells) take only normal and armour-ignoring damage; independent damage (the spells)
  // scales nothing, the spell's own rule does the work.
  static constexpr int kPercent[6][4] = {
      {0, 0, 0, 0},          // independent
      {0, 50, 75, 100},      // explosive
      {0, 100, 50, 25},      // concussive
      {100, 100, 100, 100},  // normal
      {100, 100, 100, 100},  // ignore armour
      {0, 0, 0, 0},          // none
  };
  if (id_ < 0 || id_ > 5 || size.getID() < 0 || size.getID() > 3) return 0;
  return kPercent[id_][size.getID()];
}

const std::string& ExplosionType::getName() const {
  // Id 23 is unused by the game.
  static const std::array<std::string, 25> names = {
      "None", "Normal", "Radial Splash", "Enemy Splash", "Lockdown", "Nuclear Missile", "Parasite",
      "Broodlings", "EMP Shockwave", "Irradiate", "Ensnare", "Plague", "Stasis Field", "Dark Swarm",
      "Consume", "Yamato Gun", "Restoration", "Disruption Web", "Corrosive Acid", "Mind Control", "Feedback",
      "Optical Flare", "Maelstrom", "", "Air Splash"};
  return nameAt(names, id_);
}

namespace detail {
void buildUnitTypeIndex();
void buildTechTypeIndex();
void buildUpgradeTypeIndex();
void buildWeaponTypeIndex();
}  // namespace detail

void BWAPI_init() {
  detail::buildUnitTypeIndex();
  detail::buildTechTypeIndex();
  detail::buildUpgradeTypeIndex();
  detail::buildWeaponTypeIndex();
}

}  // namespace BWAPI
