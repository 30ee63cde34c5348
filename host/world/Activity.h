#pragma once
// What a unit is doing right now, as the host's rules track it. The state queries of the game
// interface (idle, moving, gathering, constructing ...) are read off this.

namespace host {

enum class Activity {
  Idle,             // nothing to do (a building that is not producing, a unit standing)
  Move,             // walking or flying to orderPosition / following orderTarget
  AttackMove,       // moving to orderPosition, fighting what it meets
  AttackUnit,       // attacking orderTarget
  HoldPosition,
  MoveToMinerals,   // worker on its way to / waiting at / mining a mineral field (orderTarget)
  MiningMinerals,
  ReturnMinerals,   // worker carrying minerals back to a depot
  MoveToGas,
  HarvestingGas,    // inside the refinery
  ReturnGas,
  MoveToBuild,      // worker walking to a build site (orderTile, buildType)
  Constructing,     // Terran worker building orderTarget
  Repair,           // worker repairing orderTarget
  BuildingAddon,    // building whose add-on is under way
  Sieging,          // tank switching modes
  Unsieging,
  Load,             // walking into the transport orderTarget
  CastAtUnit,       // spellcaster walking to cast `tech` on orderTarget
  CastAtPosition,
  Heal,             // medic healing orderTarget
  Follow,           // right-click on a friendly unit
};

bool isMovingActivity(Activity activity);
bool isMineralActivity(Activity activity);
bool isGasActivity(Activity activity);

}  // namespace host
