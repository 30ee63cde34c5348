// Plain movement orders: move and attack-move to a position, follow a unit, close in on an attack
// target. Fighting itself belongs to the combat rules; here the unit only gets where it is told.
#include <algorithm>

#include "host/rules/Activities.h"
#include "host/rules/Movement.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// A move order ends when the unit is this close to the point (it cannot stop on a fraction of a pixel).
constexpr int kArrivalReach = 1;
// A following unit keeps this far (edge to edge) behind its leader.
constexpr int kFollowReach = 16;

int weaponReach(const HostUnit& unit, const HostUnit& target) {
  const BWAPI::WeaponType weapon = target.getType().isFlyer() ? unit.getType().airWeapon() : unit.getType().groundWeapon();
  return std::max(0, weapon.maxRange());
}

void becomeIdle(World& world, HostUnit& unit) {
  halt(world, unit);
  unit.setActivity(Activity::Idle);
}

}  // namespace

void stepMoveOrder(World& world, HostUnit& unit) {
  HostUnit* target = unit.orderTarget();
  switch (unit.activity()) {
    case Activity::Move:
    case Activity::AttackMove:
      if (approachPosition(world, unit, unit.orderPosition(), kArrivalReach) != MoveStatus::Moving)
        becomeIdle(world, unit);
      return;
    case Activity::Follow:
      if (target == nullptr || !target->alive() || target->isLoaded()) return becomeIdle(world, unit);
      if (approachUnit(world, unit, *target, kFollowReach) != MoveStatus::Moving) unit.setMoving(false);
      return;
    case Activity::AttackUnit:
      if (target == nullptr || !target->alive()) {
        unit.setAttackTarget(nullptr);
        return becomeIdle(world, unit);
      }
      if (unit.getType().canMove()) approachUnit(world, unit, *target, weaponReach(unit, *target));
      return;
    default:
      return;
  }
}

}  // namespace host::rules
