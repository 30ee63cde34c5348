#pragma once
// The rules' inner entry points: how each order starts (`start...`, false when the game refuses it)
// and how each activity or timer advances by one frame (`step...`). Commands.cpp and FrameStep.cpp
// call them; each lives in the file of its rule.
#include <BWAPI/Position.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

namespace host {
class World;
class HostPlayer;
class HostUnit;
}  // namespace host

namespace host::rules {

// ---- Movement orders (Orders.cpp) ----
void stepMoveOrder(World& world, HostUnit& unit);  // Move, AttackMove, AttackUnit, Follow

// ---- Mining.cpp / Gas.cpp ----
bool startMining(World& world, HostUnit& worker, HostUnit& patch);
bool startGas(World& world, HostUnit& worker, HostUnit& refinery);
void stepMinerals(World& world, HostUnit& worker);
void stepGas(World& world, HostUnit& worker);
// Sends a carrying worker to the nearest depot that takes cargo; false when the player has none.
bool returnCargo(World& world, HostUnit& worker);
// The player's depot that takes cargo now (see worksAsDepot) nearest to the unit, or null.
HostUnit* nearestDepot(World& world, const HostUnit& unit);

// ---- Supply.cpp ----
// Takes `amount` half units of the owner's supply for `holder` (a unit, an egg, or a producer
// training it); given back when the holder dies or passes it on.
void holdSupply(World& world, HostUnit& holder, int amount);
void passSupply(World& world, HostUnit& from, HostUnit& to, int amount);
void releaseSupply(World& world, HostUnit& holder);
// A completed building adds what its type provides to its owner's supply total (a lair grown from a
// hatchery only what the hatchery did not already give).
void provideSupply(World& world, HostUnit& building);
void stepSupply(World& world);
bool hasSupplyFor(const HostPlayer& player, int amount);

// ---- Training.cpp / Larvae.cpp ----
bool startTraining(World& world, HostUnit& producer, BWAPI::UnitType type);
void stepTraining(World& world, HostUnit& producer);
bool startLarvaMorph(World& world, HostUnit& larva, BWAPI::UnitType type);
void stepEgg(World& world, HostUnit& egg);
void stepLarvae(World& world, HostUnit& hatchery);
// A new larva of the hatchery (no event: the caller decides).
HostUnit* addLarva(World& world, HostUnit& hatchery);
// A new unit beside its producer, with the create event when the viewer sees it.
HostUnit* spawnUnit(World& world, HostPlayer* owner, BWAPI::UnitType type, const HostUnit& producer);
// A Nuclear Silo's missile is done: it stays inside, holding its supply, until it is launched.
void armSilo(World& world, HostUnit& silo);

// ---- Construction.cpp / AddOns.cpp ----
bool startBuild(World& world, HostUnit& worker, BWAPI::TilePosition tile, BWAPI::UnitType type);
bool startResume(World& world, HostUnit& worker, HostUnit& building);
void stepMoveToBuild(World& world, HostUnit& worker);
void stepConstructing(World& world, HostUnit& worker);
void stepBuildingProgress(World& world, HostUnit& building);
bool startAddon(World& world, HostUnit& parent, BWAPI::UnitType type);
// Announces a unit that starts existing (the create event, when the viewer sees it).
void announceCreate(World& world, HostUnit& unit);

// ---- TechTree.cpp ----
// Whether a unit of `type` meets a requirement or an order that names `named`: the type itself or a
// later tier of it, as the game's tech tree has it (a Lair is a Hatchery, a Hive is both).
bool countsAs(BWAPI::UnitType type, BWAPI::UnitType named);
// The type whose job the unit does now: its own once finished; while a Zerg building morphs into the
// next (a hatchery into a lair), the one it was; None for a unit still being made.
BWAPI::UnitType workingType(const HostUnit& unit);
// Whether the unit does the job of a finished `named` now (see countsAs and workingType).
bool servesAs(const HostUnit& unit, BWAPI::UnitType named);
// Whether workers can hand their cargo to the unit now (a finished depot, or one morphing up a tier).
bool worksAsDepot(const HostUnit& unit);
// Whether the player has a finished unit of the type, or of a later tier of it (whoever looks).
bool ownsCompleted(const HostPlayer& player, BWAPI::UnitType type);

// ---- Research.cpp ----
bool startResearch(World& world, HostUnit& building, BWAPI::TechType tech);
bool startUpgrade(World& world, HostUnit& building, BWAPI::UpgradeType upgrade);
void stepResearch(World& world, HostUnit& building);

// ---- Repair.cpp ----
bool startRepair(World& world, HostUnit& worker, HostUnit& target);
void stepRepair(World& world, HostUnit& worker);

// ---- Siege.cpp ----
bool startSiege(World& world, HostUnit& tank, bool siege);
void stepSiege(World& world, HostUnit& tank);

// ---- Bunkers.cpp ----
bool startLoad(World& world, HostUnit& passenger, HostUnit& transport);
void stepLoad(World& world, HostUnit& passenger);
void stepTransport(World& world, HostUnit& transport);  // lets the passengers out of a dead transport

// ---- Energy.cpp ----
// The unit's energy cap: its type's, or what its owner's energy upgrade for the type gives.
int maxEnergyOf(const HostUnit& unit);
// Sets the energy a unit starts with, however it came to be (trained, hatched, built, an add-on):
// a quarter of its cap (with the owner's upgrade), or a Shield Battery's own start.
void giveStartingEnergy(World& world, HostUnit& unit);
void stepEnergy(World& world, HostUnit& unit);

// ---- Shared tests ----
bool canPay(const HostPlayer& player, int minerals, int gas);
void pay(HostPlayer& player, int minerals, int gas);
// Training, researching, upgrading, building an add-on or unfinished: no new work.
bool isBusy(const HostUnit& unit);

}  // namespace host::rules
