// Loading: a unit walks to its player's completed bunker or transport and goes in while there is
// room (a Bunker takes four one-slot Terran infantry). Loaded units are inside: off the map, unseen,
// unable to take orders but stop. When the bunker or transport is gone, a bunker's passengers step
// out where it stood (those of a flying transport die with it).
#include <numeric>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

int spaceUsed(const HostUnit& transport) {
  return std::accumulate(transport.loadedUnits().begin(), transport.loadedUnits().end(), 0,
                         [](int sum, const HostUnit* unit) { return sum + unit->getType().spaceRequired(); });
}

bool fits(const HostUnit& passenger, const HostUnit& transport) {
  const BWAPI::UnitType kind = passenger.getType();
  if (transport.getType() == BWAPI::UnitTypes::Terran_Bunker &&
      (kind.getRace() != BWAPI::Races::Terran || !kind.isOrganic() || kind.spaceRequired() != 1))
    return false;
  return kind.spaceRequired() > 0 && spaceUsed(transport) + kind.spaceRequired() <= transport.getType().spaceProvided();
}

void becomeIdle(World& world, HostUnit& unit) {
  halt(world, unit);
  unit.setActivity(Activity::Idle);
}

}  // namespace

bool startLoad(World& world, HostUnit& passenger, HostUnit& transport) {
  if (&passenger == &transport || passenger.isLoaded() || !passenger.isCompleted() || !transport.isCompleted() ||
      transport.owner() != passenger.owner() || !passenger.getType().canMove() || !fits(passenger, transport))
    return false;
  halt(world, passenger);
  passenger.setActivity(Activity::Load, &transport, transport.getPosition());
  passenger.setAttackTarget(nullptr);
  return true;
}

void stepLoad(World& world, HostUnit& passenger) {
  HostUnit* transport = passenger.orderTarget();
  if (transport == nullptr || !transport->alive() || !fits(passenger, *transport)) return becomeIdle(world, passenger);
  if (approachUnit(world, passenger, *transport, kLoadReach) != MoveStatus::Arrived) return;
  becomeIdle(world, passenger);
  passenger.setTransport(transport);
  transport->loaded().push_back(&passenger);
  passenger.setPosition(transport->getPosition());
}

void stepTransport(World& world, HostUnit& transport) {
  if (transport.alive() || transport.loadedUnits().empty()) return;
  const bool bunker = transport.getType().isBuilding();
  for (HostUnit* passenger : transport.loaded()) {
    passenger->setTransport(nullptr);
    if (!passenger->alive()) continue;
    if (bunker) placeAt(world, *passenger, transport.getPosition());
    else world.killUnit(passenger);
  }
  transport.loaded().clear();
}

}  // namespace host::rules
