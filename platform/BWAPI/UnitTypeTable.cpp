// The unit type table: one row per unit type, with the game's public numbers (game-data.md, 1a and 1b).
// Sight and seek ranges are stored in pixels (the data gives tiles). Races: 0 Zerg, 1 Terran, 2 Protoss,
// 7 none (neutral); sizes: 0 independent, 1 small, 2 medium, 3 large.
#include <array>

#include "BWAPI/TableIndex.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/UpgradeType.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {
namespace {

// Rows are grouped by race, not sorted by id, and the ids skip values (there is no 10, and none
// from 15 to 29), so an id is never an array position and every lookup goes through the index
// built below. std::to_array takes the array size from the number of rows. Sight 224 on the Marine
// is 7 tiles at 32 px each. Supply counts halves: the Marine's 2 is one slot, a Command Center's
// 20 is ten, and the Zergling's 1 makes its two-unit egg cost 2. A Dropship's space of 8 holds
// eight Marines (1 each) or two tanks (4 each).
constexpr std::array kUnitTypeRows = std::to_array<UnitTypeData>({
    // id, name, race, min, gas, time, supReq, supProv, hp, shields, energy, armor, size, speed, acc, turn,
    // sight, seek, tileW, tileH, L, U, R, D, spaceReq, spaceProv, whatBuilds, count, required, reqTech,
    // ground weapon, hits, air weapon, hits, armor upgrade, flags
    //
    // Terran. The turrets (4, 6, 31) are the sub-units that carry the Goliath's and the tank's weapons.
    // Seek: the data says 0, which would never acquire; its weapon range, 128 px.
    {0, "Terran Marine", 1, 50, 0, 360, 2, 0, 40, 0, 0, 0, 1, 4.0, 1, 40, 224, 128, 1, 1, 8, 9, 8, 10, 1, 0,
     111, 1, {111, -1, -1}, -1, 0, 1, 0, 1, 0, kOrganic | kCanAttack | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 224 px.
    {1, "Terran Ghost", 1, 25, 75, 750, 2, 0, 45, 0, 200, 0, 1, 4.0, 1, 40, 288, 224, 1, 1, 7, 10, 7, 11, 1,
     0, 111, 1, {111, 112, 117}, -1, 2, 1, 2, 1, 0, kOrganic | kSpellcaster | kCloakable | kCanAttack |
     kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 160 px.
    {2, "Terran Vulture", 1, 75, 0, 450, 4, 0, 80, 0, 0, 0, 2, 6.4, 100, 40, 256, 160, 1, 1, 16, 16, 15, 15,
     2, 0, 113, 1, {113, -1, -1}, -1, 4, 1, -1, 0, 1, kMechanical | kCanAttack | kCanMove},
    {3, "Terran Goliath", 1, 100, 50, 600, 4, 0, 125, 0, 0, 1, 3, 4.57, 1, 17, 256, 160, 1, 1, 16, 16, 15, 15,
     2, 0, 113, 1, {113, 123, -1}, -1, 7, 1, 8, 1, 1, kMechanical | kCanAttack | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 192 px.
    {4, "Terran Goliath Turret", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, 0, 0, 256, 192, 1, 1, 1, 1, 1, 1,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, 7, 1, 8, 1, -1, kInvincible | kCanAttack},
    {5, "Terran Siege Tank Tank Mode", 1, 150, 100, 750, 4, 0, 150, 0, 0, 1, 3, 4.0, 1, 13, 320, 256, 1, 1,
     16, 16, 15, 15, 4, 0, 113, 1, {113, 120, -1}, -1, 11, 1, -1, 0, 1, kMechanical | kCanAttack | kCanMove},
    {6, "Terran Siege Tank Tank Mode Turret", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, 0, 0, 320, 256, 1, 1, 1,
     1, 1, 1, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, 11, 1, -1, 0, -1, kInvincible | kCanAttack},
    {7, "Terran SCV", 1, 50, 0, 300, 2, 0, 60, 0, 0, 0, 1, 4.92, 67, 40, 224, 32, 1, 1, 11, 11, 11, 11, 1, 0,
     106, 1, {106, -1, -1}, -1, 13, 1, -1, 0, 0, kWorker | kMechanical | kOrganic | kCanAttack | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 160 px.
    {8, "Terran Wraith", 1, 150, 100, 900, 4, 0, 120, 0, 200, 0, 3, 6.67, 67, 40, 224, 160, 1, 1, 19, 15, 18,
     14, kNotTransportable, 0, 114, 1, {114, -1, -1}, -1, 16, 1, 15, 1, 2, kMechanical | kFlyer |
     kSpellcaster | kCloakable | kCanAttack | kCanMove},
    {9, "Terran Science Vessel", 1, 100, 225, 1200, 4, 0, 200, 0, 200, 1, 3, 5.0, 50, 40, 320, 0, 2, 2, 32,
     33, 32, 16, kNotTransportable, 0, 114, 1, {114, 115, 116}, -1, -1, 0, -1, 0, 2, kMechanical | kFlyer |
     kDetector | kSpellcaster | kCanMove},
    {11, "Terran Dropship", 1, 100, 100, 750, 4, 0, 150, 0, 0, 1, 3, 5.47, 17, 20, 256, 0, 2, 2, 24, 16, 24,
     20, kNotTransportable, 8, 114, 1, {114, 115, -1}, -1, -1, 0, -1, 0, 2, kMechanical | kFlyer | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 192 px.
    {12, "Terran Battlecruiser", 1, 400, 300, 2000, 12, 0, 500, 0, 200, 3, 3, 2.5, 27, 20, 352, 192, 2, 2, 37,
     29, 37, 29, kNotTransportable, 0, 114, 1, {114, 115, 118}, -1, 19, 1, 20, 1, 2, kMechanical | kFlyer |
     kSpellcaster | kCanAttack | kCanMove},
    {13, "Terran Vulture Spider Mine", 1, 1, 0, 1, 0, 0, 20, 0, 0, 0, 1, 16.0, 1, 127, 96, 96, 1, 1, 7, 7, 7,
     7, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, 6, 1, -1, 0, -1, kCanAttack | kCanMove},
    {14, "Terran Nuclear Missile", 1, 200, 200, 1500, 16, 0, 100, 0, 0, 0, 0, 33.33, 33, 127, 96, 0, 1, 1, 7,
     14, 7, 14, kNotTransportable, 0, 108, 1, {108, -1, -1}, -1, -1, 0, -1, 0, -1, kFlyer | kInvincible |
     kCanAttack | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 384 px.
    {30, "Terran Siege Tank Siege Mode", 1, 150, 100, 750, 4, 0, 150, 0, 0, 1, 3, 0.0, 1, 40, 320, 384, 1, 1,
     16, 16, 15, 15, kNotTransportable, 0, 113, 1, {113, 120, -1}, -1, 27, 1, -1, 0, 1, kMechanical |
     kCanAttack},
    {31, "Terran Siege Tank Siege Mode Turret", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, 0, 0, 320, 384, 1, 1, 1,
     1, 1, 1, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, 27, 1, -1, 0, -1, kInvincible | kCanAttack},
    {32, "Terran Firebat", 1, 50, 25, 360, 2, 0, 50, 0, 0, 1, 1, 4.0, 1, 40, 224, 96, 1, 1, 11, 7, 11, 14, 1,
     0, 111, 1, {111, 112, -1}, -1, 25, 3, -1, 0, 0, kOrganic | kCanAttack | kCanMove},
    {33, "Spell Scanner Sweep", 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, 0, 0, 320, 0, 1, 1, 13, 13, 13, 17,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kFlyer | kDetector | kSpell | kCanMove},
    {34, "Terran Medic", 1, 50, 25, 450, 2, 0, 60, 0, 200, 1, 1, 4.0, 1, 40, 288, 288, 1, 1, 8, 9, 8, 10, 1,
     0, 111, 1, {111, 112, -1}, -1, -1, 0, -1, 0, 0, kOrganic | kSpellcaster | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 192 px.
    {58, "Terran Valkyrie", 1, 250, 125, 750, 6, 0, 200, 0, 0, 2, 3, 6.6, 65, 30, 256, 192, 2, 2, 24, 16, 24,
     20, kNotTransportable, 0, 114, 1, {114, 115, 123}, -1, -1, 0, 103, 4, 2, kMechanical | kFlyer |
     kCanAttack | kCanMove},
    {106, "Terran Command Center", 1, 400, 0, 1800, 0, 20, 1500, 0, 0, 1, 3, 1.0, 33, 27, 320, 0, 4, 3, 58,
     41, 58, 41, kNotTransportable, 0, 7, 1, {7, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kResourceDepot |
     kMechanical | kFlyingBuilding | kCanProduce},
    {107, "Terran Comsat Station", 1, 50, 50, 600, 0, 0, 500, 0, 200, 1, 3, 0.0, 0, 0, 320, 0, 2, 2, 37, 16,
     31, 25, kNotTransportable, 0, 106, 1, {106, 112, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kAddon |
     kMechanical | kSpellcaster},
    {108, "Terran Nuclear Silo", 1, 100, 100, 1200, 0, 0, 600, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 2, 2, 37, 16,
     31, 25, kNotTransportable, 0, 106, 1, {106, 116, 117}, -1, -1, 0, -1, 0, -1, kBuilding | kAddon |
     kMechanical},
    {109, "Terran Supply Depot", 1, 100, 0, 600, 0, 16, 500, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 38, 22, 38,
     26, kNotTransportable, 0, 7, 1, {7, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical},
    {110, "Terran Refinery", 1, 100, 0, 600, 0, 0, 750, 0, 0, 1, 3, 0.0, 33, 27, 256, 0, 4, 2, 56, 32, 56, 31,
     kNotTransportable, 0, 7, 1, {7, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kRefinery |
     kResourceContainer | kMechanical},
    {111, "Terran Barracks", 1, 150, 0, 1200, 0, 0, 1000, 0, 0, 1, 3, 1.0, 33, 27, 256, 0, 4, 3, 48, 40, 56,
     32, kNotTransportable, 0, 7, 1, {7, 106, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kFlyingBuilding | kCanProduce},
    {112, "Terran Academy", 1, 150, 0, 1200, 0, 0, 600, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 40, 32, 44, 24,
     kNotTransportable, 0, 7, 1, {7, 111, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical},
    {113, "Terran Factory", 1, 200, 100, 1200, 0, 0, 1250, 0, 0, 1, 3, 1.0, 33, 27, 256, 0, 4, 3, 56, 40, 56,
     40, kNotTransportable, 0, 7, 1, {7, 111, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kFlyingBuilding | kCanProduce},
    {114, "Terran Starport", 1, 150, 100, 1050, 0, 0, 1300, 0, 0, 1, 3, 1.0, 33, 27, 320, 0, 4, 3, 48, 40, 48,
     38, kNotTransportable, 0, 7, 1, {7, 113, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kFlyingBuilding | kCanProduce},
    {115, "Terran Control Tower", 1, 50, 50, 600, 0, 0, 500, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 2, 2, 47, 24, 28,
     22, kNotTransportable, 0, 114, 1, {114, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kAddon | kMechanical},
    {116, "Terran Science Facility", 1, 100, 150, 900, 0, 0, 850, 0, 0, 1, 3, 1.0, 33, 27, 320, 0, 4, 3, 48,
     38, 48, 38, kNotTransportable, 0, 7, 1, {7, 114, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kFlyingBuilding},
    {117, "Terran Covert Ops", 1, 50, 50, 600, 0, 0, 750, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 2, 2, 47, 24, 28, 22,
     kNotTransportable, 0, 116, 1, {116, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kAddon | kMechanical},
    {118, "Terran Physics Lab", 1, 50, 50, 600, 0, 0, 600, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 2, 2, 47, 24, 28,
     22, kNotTransportable, 0, 116, 1, {116, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kAddon | kMechanical},
    {120, "Terran Machine Shop", 1, 50, 50, 600, 0, 0, 750, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 2, 2, 39, 24, 31,
     24, kNotTransportable, 0, 113, 1, {113, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kAddon | kMechanical},
    {122, "Terran Engineering Bay", 1, 125, 0, 900, 0, 0, 850, 0, 0, 1, 3, 1.0, 33, 27, 256, 0, 4, 3, 48, 32,
     48, 28, kNotTransportable, 0, 7, 1, {7, 106, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kFlyingBuilding},
    {123, "Terran Armory", 1, 100, 50, 1200, 0, 0, 750, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 48, 32, 47, 22,
     kNotTransportable, 0, 7, 1, {7, 113, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical},
    // Seek: the data says 0, which would never acquire; its weapon range, 224 px.
    {124, "Terran Missile Turret", 1, 75, 0, 450, 0, 0, 200, 0, 0, 0, 3, 0.0, 0, 40, 352, 224, 2, 2, 16, 32,
     16, 16, kNotTransportable, 0, 7, 1, {7, 122, -1}, -1, -1, 0, 29, 1, -1, kBuilding | kMechanical |
     kDetector | kCanAttack},
    {125, "Terran Bunker", 1, 100, 0, 450, 0, 0, 350, 0, 0, 1, 3, 0.0, 33, 27, 320, 0, 3, 2, 32, 24, 32, 16,
     kNotTransportable, 4, 7, 1, {7, 111, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical},
    // Zerg. A Zerg unit is a morph of a Larva through an Egg; the Lurker one of a Hydralisk.
    {35, "Zerg Larva", 0, 1, 1, 1, 0, 0, 25, 0, 0, 10, 1, 0.0, 1, 20, 128, 0, 1, 1, 8, 8, 7, 7,
     kNotTransportable, 0, 131, 1, {131, -1, -1}, -1, -1, 0, -1, 0, 3, kOrganic | kRegeneratesHP | kCanMove},
    {36, "Zerg Egg", 0, 1, 1, 1, 0, 0, 200, 0, 0, 10, 2, 0.0, 0, 0, 128, 0, 1, 1, 16, 16, 15, 15,
     kNotTransportable, 0, 35, 1, {35, -1, -1}, -1, -1, 0, -1, 0, 3, kOrganic},
    // The price buys one egg that hatches two; supply is per zergling.
    {37, "Zerg Zergling", 0, 50, 0, 420, 1, 0, 35, 0, 0, 0, 1, 5.49, 1, 27, 160, 96, 1, 1, 8, 4, 7, 11, 1, 0,
     35, 1, {35, 142, -1}, -1, 35, 1, -1, 0, 3, kOrganic | kBurrowable | kRegeneratesHP | kTwoUnitsInOneEgg |
     kCanAttack | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 128 px.
    {38, "Zerg Hydralisk", 0, 75, 25, 420, 2, 0, 80, 0, 0, 0, 2, 3.66, 1, 27, 192, 128, 1, 1, 10, 10, 10, 12,
     2, 0, 35, 1, {35, 135, -1}, -1, 38, 1, 38, 1, 3, kOrganic | kBurrowable | kRegeneratesHP | kCanAttack |
     kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 32 px.
    {41, "Zerg Drone", 0, 50, 0, 300, 2, 0, 40, 0, 0, 0, 1, 4.92, 67, 40, 224, 32, 1, 1, 11, 11, 11, 11, 1, 0,
     35, 1, {35, -1, -1}, -1, 43, 1, -1, 0, 3, kWorker | kOrganic | kBurrowable | kRegeneratesHP |
     kCanAttack | kCanMove},
    {42, "Zerg Overlord", 0, 100, 0, 600, 0, 16, 200, 0, 0, 0, 3, 0.83, 27, 20, 288, 0, 2, 2, 25, 25, 24, 24,
     kNotTransportable, 8, 35, 1, {35, -1, -1}, -1, -1, 0, -1, 0, 4, kOrganic | kFlyer | kDetector |
     kRegeneratesHP | kCanMove},
    {43, "Zerg Mutalisk", 0, 100, 100, 600, 4, 0, 120, 0, 0, 0, 1, 6.67, 67, 40, 224, 96, 2, 2, 22, 22, 21,
     21, kNotTransportable, 0, 35, 1, {35, 141, -1}, -1, 48, 1, 48, 1, 4, kOrganic | kFlyer | kRegeneratesHP |
     kCanAttack | kCanMove},
    {45, "Zerg Queen", 0, 100, 100, 750, 4, 0, 120, 0, 200, 0, 2, 6.67, 67, 40, 320, 256, 2, 2, 24, 24, 23,
     23, kNotTransportable, 0, 35, 1, {35, 138, -1}, -1, -1, 0, -1, 0, 4, kOrganic | kFlyer | kSpellcaster |
     kRegeneratesHP | kCanMove},
    {46, "Zerg Defiler", 0, 50, 150, 750, 4, 0, 80, 0, 200, 1, 2, 4.0, 1, 27, 320, 0, 1, 1, 13, 12, 13, 12, 2,
     0, 35, 1, {35, 136, -1}, -1, -1, 0, -1, 0, 3, kOrganic | kSpellcaster | kBurrowable | kRegeneratesHP |
     kCanMove},
    {97, "Zerg Lurker Egg", 0, 1, 1, 1, 0, 0, 200, 0, 0, 10, 2, 0.0, 0, 0, 128, 0, 1, 1, 16, 16, 15, 15,
     kNotTransportable, 0, 38, 1, {38, -1, -1}, 32, -1, 0, -1, 0, 3, kOrganic},
    {103, "Zerg Lurker", 0, 50, 100, 600, 4, 0, 125, 0, 0, 1, 2, 5.82, 1, 40, 256, 192, 1, 1, 15, 15, 16, 16,
     4, 0, 38, 1, {38, -1, -1}, 32, 109, 1, -1, 0, 3, kOrganic | kBurrowable | kRegeneratesHP | kCanAttack |
     kCanMove},
    {131, "Zerg Hatchery", 0, 300, 0, 1800, 0, 2, 1250, 0, 0, 1, 3, 0.0, 0, 0, 288, 0, 4, 3, 49, 32, 49, 32,
     kNotTransportable, 0, 41, 1, {41, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kResourceDepot | kOrganic |
     kRegeneratesHP | kProducesLarva | kCreatesCreep | kCanProduce},
    {132, "Zerg Lair", 0, 150, 100, 1500, 0, 2, 1800, 0, 0, 1, 3, 0.0, 0, 0, 320, 0, 4, 3, 49, 32, 49, 32,
     kNotTransportable, 0, 131, 1, {131, 142, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kResourceDepot |
     kOrganic | kRegeneratesHP | kProducesLarva | kCreatesCreep | kCanProduce},
    {135, "Zerg Hydralisk Den", 0, 100, 50, 600, 0, 0, 850, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 40, 32, 40,
     24, kNotTransportable, 0, 41, 1, {41, 142, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kOrganic |
     kRequiresCreep | kRegeneratesHP},
    {138, "Zerg Queens Nest", 0, 150, 100, 900, 0, 0, 850, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 38, 28, 32,
     28, kNotTransportable, 0, 41, 1, {41, 132, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kOrganic |
     kRequiresCreep | kRegeneratesHP},
    {139, "Zerg Evolution Chamber", 0, 75, 0, 600, 0, 0, 750, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 44, 32, 32,
     20, kNotTransportable, 0, 41, 1, {41, 131, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kOrganic |
     kRequiresCreep | kRegeneratesHP},
    {141, "Zerg Spire", 0, 200, 150, 1800, 0, 0, 600, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 2, 2, 28, 32, 28, 24,
     kNotTransportable, 0, 41, 1, {41, 132, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kOrganic | kRequiresCreep |
     kRegeneratesHP},
    {142, "Zerg Spawning Pool", 0, 200, 0, 1200, 0, 0, 750, 0, 0, 1, 3, 0.0, 0, 0, 256, 0, 3, 2, 36, 28, 40,
     18, kNotTransportable, 0, 41, 1, {41, 131, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kOrganic |
     kRequiresCreep | kRegeneratesHP},
    {143, "Zerg Creep Colony", 0, 75, 0, 300, 0, 0, 400, 0, 0, 0, 3, 0.0, 0, 0, 320, 0, 2, 2, 24, 24, 23, 23,
     kNotTransportable, 0, 41, 1, {41, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kOrganic | kRequiresCreep |
     kRegeneratesHP | kCreatesCreep},
    // Seek: the data says 0, which would never acquire; its weapon range, 224 px.
    {144, "Zerg Spore Colony", 0, 50, 0, 300, 0, 0, 400, 0, 0, 0, 3, 0.0, 0, 0, 320, 224, 2, 2, 24, 24, 23,
     23, kNotTransportable, 0, 143, 1, {139, 143, -1}, -1, -1, 0, 52, 1, -1, kBuilding | kOrganic |
     kDetector | kRequiresCreep | kRegeneratesHP | kCreatesCreep | kCanAttack},
    // Seek: the data says 0, which would never acquire; its weapon range, 224 px.
    {146, "Zerg Sunken Colony", 0, 50, 0, 300, 0, 0, 300, 0, 0, 2, 3, 0.0, 0, 0, 320, 224, 2, 2, 24, 24, 23,
     23, kNotTransportable, 0, 143, 1, {142, 143, -1}, -1, 53, 1, -1, 0, -1, kBuilding | kOrganic |
     kRequiresCreep | kRegeneratesHP | kCreatesCreep | kCanAttack},
    {149, "Zerg Extractor", 0, 50, 0, 600, 0, 0, 750, 0, 0, 1, 3, 0.0, 0, 0, 224, 0, 4, 2, 64, 32, 63, 31,
     kNotTransportable, 0, 41, 1, {41, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kRefinery |
     kResourceContainer | kOrganic | kRegeneratesHP},
    // Protoss.
    {61, "Protoss Dark Templar", 2, 125, 100, 750, 4, 0, 80, 40, 0, 1, 1, 4.92, 27, 40, 224, 96, 1, 1, 12, 6,
     11, 19, 2, 0, 160, 1, {160, 165, -1}, -1, 111, 1, -1, 0, 5, kOrganic | kPermanentCloak | kCanAttack |
     kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 32 px.
    {64, "Protoss Probe", 2, 50, 0, 300, 2, 0, 20, 20, 0, 0, 1, 4.92, 67, 40, 256, 32, 1, 1, 11, 11, 11, 11,
     1, 0, 154, 1, {154, -1, -1}, -1, 62, 1, -1, 0, 5, kWorker | kMechanical | kRobotic | kCanAttack |
     kCanMove},
    {65, "Protoss Zealot", 2, 100, 0, 600, 4, 0, 100, 60, 0, 1, 1, 4.0, 1, 40, 224, 96, 1, 1, 11, 5, 11, 13,
     2, 0, 160, 1, {160, -1, -1}, -1, 64, 2, -1, 0, 5, kOrganic | kCanAttack | kCanMove},
    // Seek: the data says 0, which would never acquire; its weapon range, 128 px.
    {66, "Protoss Dragoon", 2, 125, 50, 750, 4, 0, 100, 80, 0, 1, 3, 5.0, 1, 40, 256, 128, 1, 1, 15, 15, 16,
     16, 4, 0, 160, 1, {160, 164, -1}, -1, 66, 1, 66, 1, 5, kMechanical | kCanAttack | kCanMove},
    {67, "Protoss High Templar", 2, 50, 150, 750, 4, 0, 40, 40, 200, 0, 1, 3.2, 27, 40, 224, 96, 1, 1, 12, 10,
     11, 13, 2, 0, 160, 1, {160, 165, -1}, -1, -1, 0, -1, 0, 5, kOrganic | kSpellcaster | kCanMove},
    {68, "Protoss Archon", 2, 0, 0, 300, 8, 0, 10, 350, 0, 0, 3, 4.92, 160, 40, 256, 96, 1, 1, 16, 16, 15, 15,
     4, 0, 67, 2, {67, -1, -1}, -1, 70, 1, 70, 1, 5, kCanAttack | kCanMove},
    {69, "Protoss Shuttle", 2, 200, 0, 900, 4, 0, 80, 60, 0, 1, 3, 4.43, 17, 20, 256, 0, 2, 1, 20, 16, 19, 15,
     kNotTransportable, 8, 155, 1, {155, -1, -1}, -1, -1, 0, -1, 0, 6, kMechanical | kRobotic | kFlyer |
     kCanMove},
    {83, "Protoss Reaver", 2, 200, 100, 1050, 8, 0, 100, 80, 0, 0, 3, 1.78, 1, 20, 320, 256, 1, 1, 16, 16, 15,
     15, 4, 0, 155, 1, {155, 171, -1}, -1, -1, 0, -1, 0, 5, kMechanical | kRobotic | kCanAttack | kCanMove |
     kCanProduce},
    {84, "Protoss Observer", 2, 25, 75, 600, 2, 0, 40, 20, 0, 0, 1, 3.33, 27, 20, 288, 0, 1, 1, 16, 16, 15,
     15, kNotTransportable, 0, 155, 1, {155, 159, -1}, -1, -1, 0, -1, 0, 6, kMechanical | kRobotic | kFlyer |
     kDetector | kPermanentCloak | kCanMove},
    {85, "Protoss Scarab", 2, 15, 0, 105, 0, 0, 20, 10, 0, 0, 1, 16.0, 1, 27, 160, 96, 1, 1, 2, 2, 2, 2,
     kNotTransportable, 0, 83, 1, {83, -1, -1}, -1, 82, 1, -1, 0, -1, kMechanical | kInvincible | kCanAttack |
     kCanMove},
    {154, "Protoss Nexus", 2, 400, 0, 1800, 0, 18, 750, 750, 0, 1, 3, 0.0, 0, 0, 352, 0, 4, 3, 56, 39, 56, 39,
     kNotTransportable, 0, 64, 1, {64, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kResourceDepot |
     kMechanical | kCanProduce},
    {155, "Protoss Robotics Facility", 2, 200, 200, 1200, 0, 0, 500, 500, 0, 1, 3, 0.0, 0, 0, 320, 0, 3, 2,
     36, 16, 40, 20, kNotTransportable, 0, 64, 1, {64, 164, -1}, -1, -1, 0, -1, 0, -1, kBuilding |
     kMechanical | kRequiresPsi | kCanProduce},
    {156, "Protoss Pylon", 2, 100, 0, 450, 0, 16, 300, 300, 0, 0, 3, 0.0, 0, 0, 256, 0, 2, 2, 16, 12, 16, 20,
     kNotTransportable, 0, 64, 1, {64, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical},
    {157, "Protoss Assimilator", 2, 100, 0, 600, 0, 0, 450, 450, 0, 1, 3, 0.0, 0, 0, 320, 0, 4, 2, 48, 32, 48,
     24, kNotTransportable, 0, 64, 1, {64, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kRefinery |
     kResourceContainer | kMechanical},
    {159, "Protoss Observatory", 2, 50, 100, 450, 0, 0, 250, 250, 0, 1, 3, 0.0, 0, 0, 320, 0, 3, 2, 44, 16,
     44, 28, kNotTransportable, 0, 64, 1, {64, 155, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kRequiresPsi},
    {160, "Protoss Gateway", 2, 150, 0, 900, 0, 0, 500, 500, 0, 1, 3, 0.0, 0, 0, 320, 0, 4, 3, 48, 32, 48, 40,
     kNotTransportable, 0, 64, 1, {64, 154, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kRequiresPsi | kCanProduce},
    // Seek: the data says 0, which would never acquire; its weapon range, 224 px.
    {162, "Protoss Photon Cannon", 2, 150, 0, 750, 0, 0, 100, 100, 0, 0, 3, 0.0, 0, 0, 352, 224, 2, 2, 20, 16,
     20, 16, kNotTransportable, 0, 64, 1, {64, 166, -1}, -1, 80, 1, 81, 1, -1, kBuilding | kMechanical |
     kDetector | kRequiresPsi | kCanAttack},
    {163, "Protoss Citadel of Adun", 2, 150, 100, 900, 0, 0, 450, 450, 0, 1, 3, 0.0, 0, 0, 320, 0, 3, 2, 24,
     24, 40, 24, kNotTransportable, 0, 64, 1, {64, 164, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kRequiresPsi},
    {164, "Protoss Cybernetics Core", 2, 200, 0, 900, 0, 0, 500, 500, 0, 1, 3, 0.0, 0, 0, 320, 0, 3, 2, 40,
     24, 40, 24, kNotTransportable, 0, 64, 1, {64, 160, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kRequiresPsi},
    {165, "Protoss Templar Archives", 2, 150, 200, 900, 0, 0, 500, 500, 0, 1, 3, 0.0, 0, 0, 320, 0, 3, 2, 32,
     24, 32, 24, kNotTransportable, 0, 64, 1, {64, 163, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kRequiresPsi},
    {166, "Protoss Forge", 2, 150, 0, 600, 0, 0, 550, 550, 0, 1, 3, 0.0, 0, 0, 320, 0, 3, 2, 36, 24, 36, 20,
     kNotTransportable, 0, 64, 1, {64, 154, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kRequiresPsi},
    {172, "Protoss Shield Battery", 2, 100, 0, 450, 0, 0, 200, 200, 200, 1, 3, 0.0, 0, 0, 320, 0, 3, 2, 32,
     16, 32, 16, kNotTransportable, 0, 64, 1, {64, 160, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kMechanical |
     kSpellcaster | kRequiresPsi},
    // Buildings that other rows name as a requirement (Hive, Defiler Mound, Robotics Support Bay ...) but
    // whose numbers the data does not give: they are here by name only, so that those references resolve.
    // Nothing builds them (whatBuilds is None), so no player can make one.
    {133, "Zerg Hive", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding},
    {136, "Zerg Defiler Mound", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding},
    {140, "Zerg Ultralisk Cavern", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding},
    {169, "Protoss Fleet Beacon", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding},
    {170, "Protoss Arbiter Tribunal", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding},
    {171, "Protoss Robotics Support Bay", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding},
    // Neutral resources; their 100000 hit points are moot, they are invincible.
    {176, "Resource Mineral Field", 7, 1, 1, 1, 0, 0, 100000, 0, 0, 0, 0, 0.0, 0, 0, 288, 0, 2, 1, 32, 16, 31,
     15, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kResourceContainer |
     kMineralField | kInvincible | kNeutral},
    {177, "Resource Mineral Field Type 2", 7, 1, 1, 1, 0, 0, 100000, 0, 0, 0, 0, 0.0, 0, 0, 288, 0, 2, 1, 32,
     16, 31, 15, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding |
     kResourceContainer | kMineralField | kInvincible | kNeutral},
    {178, "Resource Mineral Field Type 3", 7, 1, 1, 1, 0, 0, 100000, 0, 0, 0, 0, 0.0, 0, 0, 288, 0, 2, 1, 32,
     16, 31, 15, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding |
     kResourceContainer | kMineralField | kInvincible | kNeutral},
    {188, "Resource Vespene Geyser", 7, 1, 1, 1, 0, 0, 100000, 0, 0, 0, 0, 0.0, 0, 0, 288, 0, 4, 2, 64, 32,
     63, 31, kNotTransportable, 0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, kBuilding | kResourceContainer |
     kInvincible | kNeutral},
    {228, "None", 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kNotTransportable, 0,
     -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, 0},
    {229, "Unknown", 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kNotTransportable,
     0, -1, 0, {-1, -1, -1}, -1, -1, 0, -1, 0, -1, 0},
});

// Returns the single index over kUnitTypeRows, built on the first call as a function-local static.
// The language makes that first construction run only once, even if threads reach it together.
// Every accessor below finds its row through this, so the first query of any UnitType pays the
// build cost, unless detail::buildUnitTypeIndex ran before it.
const detail::TableIndex<UnitTypeData>& unitTable() {
  // The second argument is the id of UnitTypes::Unknown. The table has a row named Unknown, with
  // race 8 and every reference set to -1. Ids in kUnitTypeRows must stay distinct, so that a
  // lookup by id has a single answer.
  static const detail::TableIndex<UnitTypeData> index(kUnitTypeRows, UnitTypes::Unknown.getID());
  return index;
}

}  // namespace

// Every per-type accessor in this file starts here. The row is found by id_ through the shared
// index, not by its place in kUnitTypeRows. An accessor that calls data() more than once, as
// whatBuilds does, repeats the lookup instead of keeping the row.
const UnitTypeData& UnitType::data() const { return unitTable().row(id_); }
// The name comes from the index, not from the row. The index is a function-local static, so it
// lives until the program ends.
const std::string& UnitType::getName() const { return unitTable().name(id_); }
// Wraps the raw race number unchanged: 0 Zerg, 1 Terran, 2 Protoss, and 7 for the neutral
// resources and None. The Unknown row carries 8, which passes through like any other value.
Race UnitType::getRace() const { return Race(data().race); }
// Gives the type that makes this one. A negative id marks a type that nothing builds and maps to
// UnitTypes::None, so no UnitType is made with a negative id. Example: the Marine row holds 111,
// which gives the Barracks. The turrets, the mineral fields and the name-only rows such as Zerg
// Hive hold -1 and give None. Zerg units hatched from larvae give 35, the Larva, and the Lurker
// gives 38, the Hydralisk.
UnitType UnitType::whatBuilds() const {
  // The test is < 0, so any negative value gives None, not only -1. The id is read from the row
  // twice, once for the test and once for the result.
  return data().whatBuilds < 0 ? UnitTypes::None : UnitType(data().whatBuilds);
}
// How many of whatBuilds() it takes to make one of this type, read straight from the row with no
// None check. The Archon row gives 2 (two High Templar, id 67). Rows that nothing builds hold 0.
int UnitType::whatBuildsCount() const { return data().whatBuildsCount; }
// Lists the unit types that must exist before this one. It drops the -1 slots of the fixed
// three-slot array and keeps the rest in slot order. Example: the Ghost's {111, 112, 117} gives
// three types, the Marine's {111, -1, -1} gives one, and a name-only row such as Zerg Hive gives
// an empty vector.
std::vector<UnitType> UnitType::requiredUnits() const {
  // A new vector is built on each call, so callers may keep or change it without touching the
  // table.
  std::vector<UnitType> result;
  // Each slot is tested on its own, so a -1 placed between two real ids would be skipped and the
  // loop would go on. In the rows here, the -1 slots always come last.
  for (int id : data().requiredUnits)
    if (id >= 0) result.emplace_back(id);
  // Returned by value. An empty vector means the type has no unit prerequisite.
  return result;
}
// Gives the research this type needs, or TechTypes::None when the id is negative. Only the Lurker
// and the Lurker Egg set it, both to 32. Every other row holds -1.
TechType UnitType::requiredTech() const {
  // As in whatBuilds, the test is < 0, so id 0 would map to a real TechType and not to None.
  return data().requiredTech < 0 ? TechTypes::None : TechType(data().requiredTech);
}
// Gives the ground weapon id, or WeaponTypes::None when the id is negative. Id 0 is a real weapon
// here: the Marine's ground weapon is 0 and becomes WeaponType(0). The turret rows repeat their
// parent's weapon ids (the Goliath Turret has 7 and 8 like the Goliath, and the tank-mode turret
// has 11 like the tank), so both rows of a pair report the same weapon.
WeaponType UnitType::groundWeapon() const {
  // The hit count stored next to this field in the row is not read here.
  return data().groundWeapon < 0 ? WeaponTypes::None : WeaponType(data().groundWeapon);
}
// Gives the armour upgrade that raises this type, or UpgradeTypes::None (id 61) when the id is
// negative. Example: the Marine's 0 gives Terran_Infantry_Armor, the Zergling's 3 gives
// Zerg_Carapace, the Probe's 5 gives Protoss_Ground_Armor and the Shuttle's 6 gives
// Protoss_Air_Armor. Buildings and turrets hold -1, so they report no armour upgrade through this
// link.
UpgradeType UnitType::armorUpgrade() const {
  // Because the test is < 0, the Marine's 0 is kept as a real upgrade and is not read as a missing
  // one.
  return data().armorUpgrade < 0 ? UpgradeTypes::None : UpgradeType(data().armorUpgrade);
}
// Gives the air weapon id, chosen the same way as groundWeapon. Example: the Valkyrie's 103 gives
// WeaponType(103), and the row stores 4 hits beside it. The Missile Turret's 29 gives its only
// weapon, because its ground slot is -1.
WeaponType UnitType::airWeapon() const {
  // A ground-only unit such as the Firebat holds -1 here and gets WeaponTypes::None.
  return data().airWeapon < 0 ? WeaponTypes::None : WeaponType(data().airWeapon);
}
// All unit types, built once from the index on the first call and kept for the rest of the
// program. Which types appear, and in what order, comes from TableIndex::all.
const std::vector<UnitType>& UnitType::allUnitTypes() {
  // This calls unitTable(), so the first call here also builds the index, before it builds this
  // list.
  static const std::vector<UnitType> all = unitTable().all<UnitType>();
  // Returns a reference to the static list, so every call gets the same vector and never a fresh
  // copy.
  return all;
}

namespace detail {
// Makes both the index and the list of all types exist by calling allUnitTypes and discarding the
// result. Calling it before the first query moves that one-time construction to a moment the
// caller picks. Later calls do no new work.
void buildUnitTypeIndex() { (void)UnitType::allUnitTypes(); }
}  // namespace detail

}  // namespace BWAPI
