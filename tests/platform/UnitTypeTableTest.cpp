// The unit type table against the game data (game-data.md, 1a and 1b) and against itself.
#include <BWAPI.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace BWAPI;
namespace U = UnitTypes;

namespace {

// Converts a tile count to pixels at 32 per tile, so tiles(7) is 224.
constexpr int tiles(int n) { return n * 32; }

// The Terran types the bot makes or meets in its own base, checked number by number.
struct TerranCase {
  // The expected values for one Terran type, checked field by field against the table.
  UnitType type;
  int minerals, gas, buildTime, supplyRequired, supplyProvided, hitPoints, armor;
  int tileWidth, tileHeight;
  // Pixel extents from the unit's centre in each direction, compared with the dimension accessors.
  int left, up, right, down;
  // Given in tiles and converted with `tiles` before comparing, so sightTiles 10 must match a
  // sight range of 320 pixels.
  int sightTiles;
  UnitType builder;
  // The expected flag word, compared whole. One extra or missing bit fails the row.
  std::uint32_t flags;
};

// Siege Tank in tank mode and in siege mode differ here only in kCanMove. The Command Center and
// the production buildings carry kFlyingBuilding, and the add-ons carry kAddon and are built by
// their parent building.
const TerranCase kTerranCases[] = {
    {U::Terran_Marine, 50, 0, 360, 2, 0, 40, 0, 1, 1, 8, 9, 8, 10, 7, U::Terran_Barracks,
     kOrganic | kCanAttack | kCanMove},
    {U::Terran_Ghost, 25, 75, 750, 2, 0, 45, 0, 1, 1, 7, 10, 7, 11, 9, U::Terran_Barracks,
     kOrganic | kSpellcaster | kCloakable | kCanAttack | kCanMove},
    {U::Terran_Vulture, 75, 0, 450, 4, 0, 80, 0, 1, 1, 16, 16, 15, 15, 8, U::Terran_Factory,
     kMechanical | kCanAttack | kCanMove},
    {U::Terran_Goliath, 100, 50, 600, 4, 0, 125, 1, 1, 1, 16, 16, 15, 15, 8, U::Terran_Factory,
     kMechanical | kCanAttack | kCanMove},
    {U::Terran_Siege_Tank_Tank_Mode, 150, 100, 750, 4, 0, 150, 1, 1, 1, 16, 16, 15, 15, 10, U::Terran_Factory,
     kMechanical | kCanAttack | kCanMove},
    {U::Terran_SCV, 50, 0, 300, 2, 0, 60, 0, 1, 1, 11, 11, 11, 11, 7, U::Terran_Command_Center,
     kWorker | kMechanical | kOrganic | kCanAttack | kCanMove},
    {U::Terran_Science_Vessel, 100, 225, 1200, 4, 0, 200, 1, 2, 2, 32, 33, 32, 16, 10, U::Terran_Starport,
     kMechanical | kFlyer | kDetector | kSpellcaster | kCanMove},
    {U::Terran_Siege_Tank_Siege_Mode, 150, 100, 750, 4, 0, 150, 1, 1, 1, 16, 16, 15, 15, 10,
     U::Terran_Factory, kMechanical | kCanAttack},
    {U::Terran_Firebat, 50, 25, 360, 2, 0, 50, 1, 1, 1, 11, 7, 11, 14, 7, U::Terran_Barracks,
     kOrganic | kCanAttack | kCanMove},
    {U::Terran_Medic, 50, 25, 450, 2, 0, 60, 1, 1, 1, 8, 9, 8, 10, 9, U::Terran_Barracks,
     kOrganic | kSpellcaster | kCanMove},
    {U::Terran_Command_Center, 400, 0, 1800, 0, 20, 1500, 1, 4, 3, 58, 41, 58, 41, 10, U::Terran_SCV,
     kBuilding | kResourceDepot | kMechanical | kFlyingBuilding | kCanProduce},
    {U::Terran_Comsat_Station, 50, 50, 600, 0, 0, 500, 1, 2, 2, 37, 16, 31, 25, 10, U::Terran_Command_Center,
     kBuilding | kAddon | kMechanical | kSpellcaster},
    {U::Terran_Nuclear_Silo, 100, 100, 1200, 0, 0, 600, 1, 2, 2, 37, 16, 31, 25, 8, U::Terran_Command_Center,
     kBuilding | kAddon | kMechanical},
    {U::Terran_Supply_Depot, 100, 0, 600, 0, 16, 500, 1, 3, 2, 38, 22, 38, 26, 8, U::Terran_SCV,
     kBuilding | kMechanical},
    {U::Terran_Refinery, 100, 0, 600, 0, 0, 750, 1, 4, 2, 56, 32, 56, 31, 8, U::Terran_SCV,
     kBuilding | kRefinery | kResourceContainer | kMechanical},
    {U::Terran_Barracks, 150, 0, 1200, 0, 0, 1000, 1, 4, 3, 48, 40, 56, 32, 8, U::Terran_SCV,
     kBuilding | kMechanical | kFlyingBuilding | kCanProduce},
    {U::Terran_Academy, 150, 0, 1200, 0, 0, 600, 1, 3, 2, 40, 32, 44, 24, 8, U::Terran_SCV,
     kBuilding | kMechanical},
    {U::Terran_Factory, 200, 100, 1200, 0, 0, 1250, 1, 4, 3, 56, 40, 56, 40, 8, U::Terran_SCV,
     kBuilding | kMechanical | kFlyingBuilding | kCanProduce},
    {U::Terran_Starport, 150, 100, 1050, 0, 0, 1300, 1, 4, 3, 48, 40, 48, 38, 10, U::Terran_SCV,
     kBuilding | kMechanical | kFlyingBuilding | kCanProduce},
    {U::Terran_Control_Tower, 50, 50, 600, 0, 0, 500, 1, 2, 2, 47, 24, 28, 22, 8, U::Terran_Starport,
     kBuilding | kAddon | kMechanical},
    {U::Terran_Science_Facility, 100, 150, 900, 0, 0, 850, 1, 4, 3, 48, 38, 48, 38, 10, U::Terran_SCV,
     kBuilding | kMechanical | kFlyingBuilding},
    {U::Terran_Covert_Ops, 50, 50, 600, 0, 0, 750, 1, 2, 2, 47, 24, 28, 22, 8, U::Terran_Science_Facility,
     kBuilding | kAddon | kMechanical},
    {U::Terran_Physics_Lab, 50, 50, 600, 0, 0, 600, 1, 2, 2, 47, 24, 28, 22, 8, U::Terran_Science_Facility,
     kBuilding | kAddon | kMechanical},
    {U::Terran_Machine_Shop, 50, 50, 600, 0, 0, 750, 1, 2, 2, 39, 24, 31, 24, 8, U::Terran_Factory,
     kBuilding | kAddon | kMechanical},
    {U::Terran_Engineering_Bay, 125, 0, 900, 0, 0, 850, 1, 4, 3, 48, 32, 48, 28, 8, U::Terran_SCV,
     kBuilding | kMechanical | kFlyingBuilding},
    {U::Terran_Armory, 100, 50, 1200, 0, 0, 750, 1, 3, 2, 48, 32, 47, 22, 8, U::Terran_SCV,
     kBuilding | kMechanical},
    {U::Terran_Missile_Turret, 75, 0, 450, 0, 0, 200, 0, 2, 2, 16, 32, 16, 16, 11, U::Terran_SCV,
     kBuilding | kMechanical | kDetector | kCanAttack},
    {U::Terran_Bunker, 100, 0, 450, 0, 0, 350, 1, 3, 2, 32, 24, 32, 16, 10, U::Terran_SCV,
     kBuilding | kMechanical},
};

TEST(UnitTypeTable, TerranTypesOfTheBotMatchTheGameData) {
  for (const TerranCase& c : kTerranCases) {
    const UnitType t = c.type;
    SCOPED_TRACE(t.getName());
    // Every row must belong to the Terran race, on top of its numbers.
    EXPECT_EQ(t.getRace(), Races::Terran);
    EXPECT_EQ(t.mineralPrice(), c.minerals);
    EXPECT_EQ(t.gasPrice(), c.gas);
    EXPECT_EQ(t.buildTime(), c.buildTime);
    EXPECT_EQ(t.supplyRequired(), c.supplyRequired);
    EXPECT_EQ(t.supplyProvided(), c.supplyProvided);
    EXPECT_EQ(t.maxHitPoints(), c.hitPoints);
    EXPECT_EQ(t.armor(), c.armor);
    EXPECT_EQ(t.tileWidth(), c.tileWidth);
    EXPECT_EQ(t.tileHeight(), c.tileHeight);
    EXPECT_EQ(t.dimensionLeft(), c.left);
    EXPECT_EQ(t.dimensionUp(), c.up);
    EXPECT_EQ(t.dimensionRight(), c.right);
    EXPECT_EQ(t.dimensionDown(), c.down);
    // The sight range in the table is in pixels, so a Marine's 7 tiles must read 224.
    EXPECT_EQ(t.sightRange(), tiles(c.sightTiles));
    EXPECT_EQ(t.whatBuilds(), c.builder);
    // Compares the raw flag bits rather than the is* accessors, so a bit that no accessor reads
    // still has to match.
    EXPECT_EQ(t.data().flags, c.flags);
    // The producer comes first among the required units, as the game data lists it.
    ASSERT_FALSE(t.requiredUnits().empty());
    // The builder must come first among the required units.
    EXPECT_EQ(t.requiredUnits().front(), c.builder);
  }
}

TEST(UnitTypeTable, RequirementsWeaponsAndCarryingOfTheArmy) {
  using V = std::vector<UnitType>;
  // `requiredUnits` is an ordered list: producer first, then the other prerequisites in the order
  // given.
  EXPECT_EQ(U::Terran_Ghost.requiredUnits(),
            (V{U::Terran_Barracks, U::Terran_Academy, U::Terran_Covert_Ops}));
  EXPECT_EQ(U::Terran_Science_Vessel.requiredUnits(),
            (V{U::Terran_Starport, U::Terran_Control_Tower, U::Terran_Science_Facility}));
  EXPECT_EQ(U::Terran_Siege_Tank_Tank_Mode.requiredUnits(), (V{U::Terran_Factory, U::Terran_Machine_Shop}));
  // The Lurker needs a tech rather than only a building.
  EXPECT_EQ(U::Zerg_Lurker.requiredTech(), TechTypes::Lurker_Aspect);
  EXPECT_EQ(U::Protoss_Archon.whatBuilds(), U::Protoss_High_Templar);
  // The Archon is made from two High Templar, so its builder count is 2.
  EXPECT_EQ(U::Protoss_Archon.whatBuildsCount(), 2);

  EXPECT_EQ(U::Terran_Firebat.groundWeapon(), WeaponTypes::Flame_Thrower);
  // The Firebat's flame weapon can hit up to three targets, so its maxGroundHits is 3.
  EXPECT_EQ(U::Terran_Firebat.maxGroundHits(), 3);
  EXPECT_EQ(U::Terran_Goliath.airWeapon(), WeaponTypes::Hellfire_Missile_Pack);
  EXPECT_EQ(U::Terran_Siege_Tank_Siege_Mode.groundWeapon(), WeaponTypes::Arclite_Shock_Cannon);
  EXPECT_EQ(U::Terran_Siege_Tank_Siege_Mode.airWeapon(), WeaponTypes::None);
  EXPECT_EQ(U::Terran_SCV.groundWeapon(), WeaponTypes::Fusion_Cutter);

  // Infantry fills a bunker one slot each; tanks take four in a dropship; siege tanks and flyers never ride.
  EXPECT_EQ(U::Terran_Bunker.spaceProvided(), 4);
  EXPECT_EQ(U::Terran_Dropship.spaceProvided(), 8);
  EXPECT_EQ(U::Terran_Marine.spaceRequired(), 1);
  EXPECT_EQ(U::Terran_Siege_Tank_Tank_Mode.spaceRequired(), 4);
  // Siege mode and the Wraith need more space than a Dropship's 8 slots, so neither can board. The
  // test asserts only "greater", not an exact value.
  EXPECT_GT(U::Terran_Siege_Tank_Siege_Mode.spaceRequired(), U::Terran_Dropship.spaceProvided());
  EXPECT_GT(U::Terran_Wraith.spaceRequired(), U::Terran_Dropship.spaceProvided());

  EXPECT_EQ(U::Terran_Medic.maxEnergy(), 200);
  // A Marine has no energy pool (0), while the Medic has 200.
  EXPECT_EQ(U::Terran_Marine.maxEnergy(), 0);
  EXPECT_EQ(U::Terran_Marine.armorUpgrade(), UpgradeTypes::Terran_Infantry_Armor);
  EXPECT_EQ(U::Terran_Wraith.armorUpgrade(), UpgradeTypes::Terran_Ship_Plating);
  // Buildings such as the Bunker have no armour upgrade.
  EXPECT_EQ(U::Terran_Bunker.armorUpgrade(), UpgradeTypes::None);
}

TEST(UnitTypeTable, SeekRangesArePixelsAndEveryArmedUnitAcquires) {
  // Seek ranges are stored in pixels: 256 is tiles(8), 384 is tiles(12), 32 is tiles(1), and the
  // Medic's is tiles(9) = 288.
  EXPECT_EQ(U::Terran_Siege_Tank_Tank_Mode.seekRange(), 256);
  EXPECT_EQ(U::Terran_Siege_Tank_Siege_Mode.seekRange(), 384);
  EXPECT_EQ(U::Terran_SCV.seekRange(), 32);
  EXPECT_EQ(U::Terran_Medic.seekRange(), tiles(9));
  for (UnitType t : UnitType::allUnitTypes()) {
    SCOPED_TRACE(t.getName());
    // Tile values left unconverted would show as ranges below one tile or off the 32-pixel grid.
    EXPECT_EQ(t.sightRange() % 32, 0);
    EXPECT_EQ(t.seekRange() % 32, 0);
    if (t.maxHitPoints() > 0) {
      // Only types with hit points must see at least tiles(3) = 96 pixels. Rows with 0 hit points
      // are exempt.
      EXPECT_GE(t.sightRange(), tiles(3));
    }
    // A unit that has a weapon but a seek range of zero would never fire on its own.
    if (t.groundWeapon() != WeaponTypes::None || t.airWeapon() != WeaponTypes::None) {
      // Either weapon slot counts as armed.
      EXPECT_GT(t.seekRange(), 0);
    }
  }
}

// Every unit row must come back by its own id and carry a unique name. Its name prefix must agree
// with its race.
TEST(UnitTypeTable, EveryRowRoundTripsAndNamesItsRace) {
  std::set<std::string> names;
  for (UnitType t : UnitType::allUnitTypes()) {
    SCOPED_TRACE(t.getName());
    EXPECT_EQ(t.data().id, t.getID());
    EXPECT_EQ(UnitType(t.getID()), t);
    // A repeated name makes `insert` report false.
    EXPECT_TRUE(names.insert(t.getName()).second) << "duplicate name";
    const std::string& name = t.getName();
    const Race race = t.getRace();
    // Names starting with "Spell " are Terran, like names starting with "Terran ".
    if (name.starts_with("Terran ") || name.starts_with("Spell ")) {
      EXPECT_EQ(race, Races::Terran);
    }
    if (name.starts_with("Zerg ")) {
      EXPECT_EQ(race, Races::Zerg);
    }
    if (name.starts_with("Protoss ")) {
      EXPECT_EQ(race, Races::Protoss);
    }
    // A "Resource " row must be raceless, neutral and a resource container.
    if (name.starts_with("Resource ")) {
      EXPECT_EQ(race, Races::None);
      EXPECT_TRUE(t.isNeutral());
      EXPECT_TRUE(t.isResourceContainer());
    }
  }
  EXPECT_EQ(U::Terran_Marine.getName(), "Terran Marine");
  EXPECT_EQ(U::Spell_Scanner_Sweep.getName(), "Spell Scanner Sweep");
  EXPECT_EQ(U::Resource_Vespene_Geyser.getName(), "Resource Vespene Geyser");
  EXPECT_EQ(U::None.getName(), "None");
  // Ids outside the table (-1, 100000) and gaps inside it (10, 230) all fall back to the Unknown
  // row, both by name and by `data()`.
  for (int id : {-1, 10, 230, 100000}) {
    EXPECT_EQ(UnitType(id).getName(), "Unknown") << id;
    EXPECT_EQ(UnitType(id).data().id, U::Unknown.getID()) << id;
  }
}

// Every unit row's links must resolve to real rows, and its flags must agree with one another.
TEST(UnitTypeTable, ReferencesPointAtRowsAndFlagsAgree) {
  for (UnitType t : UnitType::allUnitTypes()) {
    SCOPED_TRACE(t.getName());
    EXPECT_NE(t.whatBuilds(), U::Unknown);
    for (UnitType r : t.requiredUnits()) EXPECT_NE(r, U::Unknown);
    EXPECT_NE(t.requiredTech(), TechTypes::Unknown);
    EXPECT_NE(t.groundWeapon(), WeaponTypes::Unknown);
    EXPECT_NE(t.airWeapon(), WeaponTypes::Unknown);
    EXPECT_NE(t.armorUpgrade(), UpgradeTypes::Unknown);
    // A weapon slot is filled exactly when that side's hit count is positive, so the check works
    // in both directions.
    EXPECT_EQ(t.groundWeapon() != WeaponTypes::None, t.maxGroundHits() > 0);
    EXPECT_EQ(t.airWeapon() != WeaponTypes::None, t.maxAirHits() > 0);
    // Refineries and mineral fields must also be resource containers.
    if (t.isRefinery() || t.isMineralField()) {
      EXPECT_TRUE(t.isResourceContainer());
    }
    if (t.isAddon() || t.isResourceDepot() || t.isRefinery()) {
      EXPECT_TRUE(t.isBuilding());
    }
    // Every spellcaster has 200 maximum energy.
    if (t.isSpellcaster()) {
      EXPECT_EQ(t.maxEnergy(), 200);
    }
    if (t.isAddon()) {
      // An add-on's builder must itself be a building.
      EXPECT_TRUE(t.whatBuilds().isBuilding());
    }
  }
  // Covers the refinery of all three races.
  for (UnitType t : {U::Terran_Refinery, U::Protoss_Assimilator, U::Zerg_Extractor})
    EXPECT_TRUE(t.isRefinery() && t.isResourceContainer()) << t.getName();
  EXPECT_TRUE(U::Resource_Mineral_Field_Type_3.isMineralField());
  // A geyser is a resource but not a mineral field.
  EXPECT_FALSE(U::Resource_Vespene_Geyser.isMineralField());
}

}  // namespace
