/*
 * Groups the unit activities into moving, mineral-gathering and gas-gathering sets, which the unit
 * state queries and setActivity use.
 */
#include "host/world/Activity.h"

namespace host {

// Activities not listed, such as the mining, harvesting, constructing or attacking ones, fall to
// the default and count as standing still.
bool isMovingActivity(Activity activity) {
  switch (activity) {
    case Activity::Move:
    case Activity::AttackMove:
    case Activity::MoveToMinerals:
    case Activity::ReturnMinerals:
    case Activity::MoveToGas:
    case Activity::ReturnGas:
    case Activity::MoveToBuild:
    case Activity::Load:
    case Activity::Follow:
      return true;
    default:
      return false;
  }
}

// All three phases of a mineral trip count, so a worker walking to the field or carrying back
// still reports gathering minerals.
bool isMineralActivity(Activity activity) {
  return activity == Activity::MoveToMinerals || activity == Activity::MiningMinerals ||
         activity == Activity::ReturnMinerals;
}

bool isGasActivity(Activity activity) {
  return activity == Activity::MoveToGas || activity == Activity::HarvestingGas || activity == Activity::ReturnGas;
}

}  // namespace host
