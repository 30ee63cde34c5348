#pragma once
// Unit types: the game's public unit type ids with their data (one table, UnitTypeTable.cpp).
// Usable without any init call; BWAPI_init() only builds the lookup indexes ahead of time.
#include <cstdint>
#include <string>
#include <vector>

#include "BWAPI/SmallTypes.h"
#include "BWAPI/TypeId.h"

namespace BWAPI {

class TechType;
class UpgradeType;
class WeaponType;

// Flags of a unit type, as bits of UnitTypeData::flags.
enum UnitTypeFlag : std::uint32_t {
  kBuilding = 1u << 0,
  kAddon = 1u << 1,
  kWorker = 1u << 2,
  kResourceDepot = 1u << 3,
  kRefinery = 1u << 4,
  kResourceContainer = 1u << 5,  // mineral fields, geysers and the gas buildings on them
  kMineralField = 1u << 6,
  kMechanical = 1u << 7,
  kOrganic = 1u << 8,
  kRobotic = 1u << 9,
  kFlyer = 1u << 10,
  kFlyingBuilding = 1u << 11,  // a building that can lift off
  kDetector = 1u << 12,
  kSpellcaster = 1u << 13,  // has energy, which regenerates
  kBurrowable = 1u << 14,
  kCloakable = 1u << 15,
  kPermanentCloak = 1u << 16,
  kRequiresCreep = 1u << 17,
  kRequiresPsi = 1u << 18,
  kRegeneratesHP = 1u << 19,
  kInvincible = 1u << 20,
  kSpell = 1u << 21,
  kProducesLarva = 1u << 22,
  kTwoUnitsInOneEgg = 1u << 23,
  kCanAttack = 1u << 24,
  kCanMove = 1u << 25,
  kCanProduce = 1u << 26,
  kNeutral = 1u << 27,  // belongs to no race: resources, critters
  kCritter = 1u << 28,
  kCreatesCreep = 1u << 29,
};

// spaceRequired of a unit that no transport or bunker can carry (buildings, flyers, sub-units).
constexpr int kNotTransportable = 255;

// One row of the unit type table. Ranges and extents are in pixels, prices in minerals and gas,
// times in frames, supply in half units (a Marine takes 2), hit points and energy in whole units.
struct UnitTypeData {
  int id;
  const char* name;
  int race;
  int mineralPrice;
  int gasPrice;
  int buildTime;
  int supplyRequired;
  int supplyProvided;
  int maxHitPoints;
  int maxShields;
  int maxEnergy;
  int armor;
  int size;
  double topSpeed;  // pixels per frame
  int acceleration;
  int turnRadius;
  int sightRange;  // pixels
  int seekRange;   // pixels
  int tileWidth;
  int tileHeight;
  int dimensionLeft;
  int dimensionUp;
  int dimensionRight;
  int dimensionDown;
  int spaceRequired;
  int spaceProvided;
  int whatBuilds;  // unit type id of the producer, or -1
  int whatBuildsCount;
  int requiredUnits[3];  // unit type ids, -1 for none (the producer included)
  int requiredTech;      // tech id, or -1
  int groundWeapon;      // weapon id, or -1
  int maxGroundHits;
  int airWeapon;  // weapon id, or -1
  int maxAirHits;
  int armorUpgrade;  // upgrade id that adds to its armour, or -1
  std::uint32_t flags;
};

class UnitType : public TypeId<UnitType> {
 public:
  constexpr explicit UnitType(int id = 228) : TypeId(id) {}

  const UnitTypeData& data() const;
  const std::string& getName() const;
  Race getRace() const;
  UnitType whatBuilds() const;
  int whatBuildsCount() const;
  std::vector<UnitType> requiredUnits() const;
  TechType requiredTech() const;
  int mineralPrice() const { return data().mineralPrice; }
  int gasPrice() const { return data().gasPrice; }
  int buildTime() const { return data().buildTime; }
  int supplyRequired() const { return data().supplyRequired; }
  int supplyProvided() const { return data().supplyProvided; }
  int maxHitPoints() const { return data().maxHitPoints; }
  int maxShields() const { return data().maxShields; }
  int maxEnergy() const { return data().maxEnergy; }  // without its energy upgrade; 0 for non-casters
  int armor() const { return data().armor; }
  UnitSizeType size() const { return UnitSizeType(data().size); }
  double topSpeed() const { return data().topSpeed; }
  int acceleration() const { return data().acceleration; }
  int turnRadius() const { return data().turnRadius; }
  int sightRange() const { return data().sightRange; }
  int seekRange() const { return data().seekRange; }
  int tileWidth() const { return data().tileWidth; }
  int tileHeight() const { return data().tileHeight; }
  int dimensionLeft() const { return data().dimensionLeft; }
  int dimensionUp() const { return data().dimensionUp; }
  int dimensionRight() const { return data().dimensionRight; }
  int dimensionDown() const { return data().dimensionDown; }
  // Transport slots it takes (kNotTransportable when it cannot be carried) and slots it offers.
  int spaceRequired() const { return data().spaceRequired; }
  int spaceProvided() const { return data().spaceProvided; }
  WeaponType groundWeapon() const;
  int maxGroundHits() const { return data().maxGroundHits; }
  WeaponType airWeapon() const;
  int maxAirHits() const { return data().maxAirHits; }
  // The armour upgrade that counts for it, UpgradeTypes::None for buildings and the like.
  UpgradeType armorUpgrade() const;

  bool isBuilding() const { return has(kBuilding); }
  bool isAddon() const { return has(kAddon); }
  bool isWorker() const { return has(kWorker); }
  bool isResourceDepot() const { return has(kResourceDepot); }
  bool isRefinery() const { return has(kRefinery); }
  bool isResourceContainer() const { return has(kResourceContainer); }
  bool isMineralField() const { return has(kMineralField); }
  bool isMechanical() const { return has(kMechanical); }
  bool isOrganic() const { return has(kOrganic); }
  bool isRobotic() const { return has(kRobotic); }
  bool isFlyer() const { return has(kFlyer); }
  bool isFlyingBuilding() const { return has(kFlyingBuilding); }
  bool isDetector() const { return has(kDetector); }
  bool isSpellcaster() const { return has(kSpellcaster); }
  bool isBurrowable() const { return has(kBurrowable); }
  bool isCloakable() const { return has(kCloakable); }
  bool hasPermanentCloak() const { return has(kPermanentCloak); }
  bool requiresCreep() const { return has(kRequiresCreep); }
  bool requiresPsi() const { return has(kRequiresPsi); }
  bool regeneratesHP() const { return has(kRegeneratesHP); }
  bool isInvincible() const { return has(kInvincible); }
  bool isSpell() const { return has(kSpell); }
  bool producesLarva() const { return has(kProducesLarva); }
  bool isTwoUnitsInOneEgg() const { return has(kTwoUnitsInOneEgg); }
  bool canAttack() const { return has(kCanAttack); }
  bool canMove() const { return has(kCanMove); }
  bool canProduce() const { return has(kCanProduce); }
  bool isNeutral() const { return has(kNeutral); }
  bool isCritter() const { return has(kCritter); }
  bool createsCreep() const { return has(kCreatesCreep); }

  // Every unit type of the table, in id order.
  static const std::vector<UnitType>& allUnitTypes();

 private:
  bool has(std::uint32_t flag) const { return (data().flags & flag) != 0; }
};

namespace UnitTypes {
// Terran
constexpr UnitType Terran_Marine{0};
constexpr UnitType Terran_Ghost{1};
constexpr UnitType Terran_Vulture{2};
constexpr UnitType Terran_Goliath{3};
constexpr UnitType Terran_Goliath_Turret{4};
constexpr UnitType Terran_Siege_Tank_Tank_Mode{5};
constexpr UnitType Terran_Siege_Tank_Tank_Mode_Turret{6};
constexpr UnitType Terran_SCV{7};
constexpr UnitType Terran_Wraith{8};
constexpr UnitType Terran_Science_Vessel{9};
constexpr UnitType Terran_Dropship{11};
constexpr UnitType Terran_Battlecruiser{12};
constexpr UnitType Terran_Vulture_Spider_Mine{13};
constexpr UnitType Terran_Nuclear_Missile{14};
constexpr UnitType Terran_Siege_Tank_Siege_Mode{30};
constexpr UnitType Terran_Siege_Tank_Siege_Mode_Turret{31};
constexpr UnitType Terran_Firebat{32};
constexpr UnitType Spell_Scanner_Sweep{33};
constexpr UnitType Terran_Medic{34};
constexpr UnitType Terran_Valkyrie{58};
constexpr UnitType Terran_Command_Center{106};
constexpr UnitType Terran_Comsat_Station{107};
constexpr UnitType Terran_Nuclear_Silo{108};
constexpr UnitType Terran_Supply_Depot{109};
constexpr UnitType Terran_Refinery{110};
constexpr UnitType Terran_Barracks{111};
constexpr UnitType Terran_Academy{112};
constexpr UnitType Terran_Factory{113};
constexpr UnitType Terran_Starport{114};
constexpr UnitType Terran_Control_Tower{115};
constexpr UnitType Terran_Science_Facility{116};
constexpr UnitType Terran_Covert_Ops{117};
constexpr UnitType Terran_Physics_Lab{118};
constexpr UnitType Terran_Machine_Shop{120};
constexpr UnitType Terran_Engineering_Bay{122};
constexpr UnitType Terran_Armory{123};
constexpr UnitType Terran_Missile_Turret{124};
constexpr UnitType Terran_Bunker{125};
// Zerg
constexpr UnitType Zerg_Larva{35};
constexpr UnitType Zerg_Egg{36};
constexpr UnitType Zerg_Zergling{37};
constexpr UnitType Zerg_Hydralisk{38};
constexpr UnitType Zerg_Drone{41};
constexpr UnitType Zerg_Overlord{42};
constexpr UnitType Zerg_Mutalisk{43};
constexpr UnitType Zerg_Queen{45};
constexpr UnitType Zerg_Defiler{46};
constexpr UnitType Zerg_Lurker_Egg{97};
constexpr UnitType Zerg_Lurker{103};
constexpr UnitType Zerg_Hatchery{131};
constexpr UnitType Zerg_Lair{132};
constexpr UnitType Zerg_Hive{133};
constexpr UnitType Zerg_Hydralisk_Den{135};
constexpr UnitType Zerg_Defiler_Mound{136};
constexpr UnitType Zerg_Queens_Nest{138};
constexpr UnitType Zerg_Evolution_Chamber{139};
constexpr UnitType Zerg_Ultralisk_Cavern{140};
constexpr UnitType Zerg_Spire{141};
constexpr UnitType Zerg_Spawning_Pool{142};
constexpr UnitType Zerg_Creep_Colony{143};
constexpr UnitType Zerg_Spore_Colony{144};
constexpr UnitType Zerg_Sunken_Colony{146};
constexpr UnitType Zerg_Extractor{149};
// Protoss
constexpr UnitType Protoss_Dark_Templar{61};
constexpr UnitType Protoss_Probe{64};
constexpr UnitType Protoss_Zealot{65};
constexpr UnitType Protoss_Dragoon{66};
constexpr UnitType Protoss_High_Templar{67};
constexpr UnitType Protoss_Archon{68};
constexpr UnitType Protoss_Shuttle{69};
constexpr UnitType Protoss_Reaver{83};
constexpr UnitType Protoss_Observer{84};
constexpr UnitType Protoss_Scarab{85};
constexpr UnitType Protoss_Nexus{154};
constexpr UnitType Protoss_Robotics_Facility{155};
constexpr UnitType Protoss_Pylon{156};
constexpr UnitType Protoss_Assimilator{157};
constexpr UnitType Protoss_Observatory{159};
constexpr UnitType Protoss_Gateway{160};
constexpr UnitType Protoss_Photon_Cannon{162};
constexpr UnitType Protoss_Citadel_of_Adun{163};
constexpr UnitType Protoss_Cybernetics_Core{164};
constexpr UnitType Protoss_Templar_Archives{165};
constexpr UnitType Protoss_Forge{166};
constexpr UnitType Protoss_Fleet_Beacon{169};
constexpr UnitType Protoss_Arbiter_Tribunal{170};
constexpr UnitType Protoss_Robotics_Support_Bay{171};
constexpr UnitType Protoss_Shield_Battery{172};
// Neutral
constexpr UnitType Resource_Mineral_Field{176};
constexpr UnitType Resource_Mineral_Field_Type_2{177};
constexpr UnitType Resource_Mineral_Field_Type_3{178};
constexpr UnitType Resource_Vespene_Geyser{188};
constexpr UnitType None{228};
constexpr UnitType Unknown{229};
}  // namespace UnitTypes

}  // namespace BWAPI
