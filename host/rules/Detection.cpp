// Detection: a cloaked or burrowed unit is seen for what it is only by players with a completed
// detector (Missile Turret, Science Vessel, Scanner Sweep, Photon Cannon, Observer, Spore Colony,
// Overlord) whose sight reaches it (with the owner's sight upgrade), a blinded detector seeing only its
// blind range. Everyone else can neither target it nor, if it is the viewer, learn that it is detected.
#include <cassert>
#include <vector>

#include "host/rules/CombatRules.h"
#include "host/rules/CombatState.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

struct Detector {
  BWAPI::Position position;
  int range;
  std::uint32_t playerBit;
};

std::vector<Detector> detectors(const World& world) {
  std::vector<Detector> found;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    const auto* unit = static_cast<const HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (!type.isDetector() || !unit->isCompleted() || unit->isLoaded() || unit->owner() == nullptr) continue;
    if (unit->owner()->isNeutral() || isDisabled(*unit)) continue;
    assert(unit->owner()->getID() < 32);  // one bit per player
    found.push_back({unit->getPosition(), sightRangeOf(*unit), 1u << unit->owner()->getID()});
  }
  return found;
}

}  // namespace

void updateDetection(World& world) {
  const std::vector<Detector> all = detectors(world);
  const HostPlayer* viewer = world.viewer();
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    // Dark Templar and Observers are born cloaked and stay so.
    if (unit->getType().hasPermanentCloak() && !unit->isCloaked()) unit->setCloaked(true);
    if (!unit->isCloaked() && !unit->isBurrowed()) {
      unit->detectedByViewer = true;
      if (const CombatUnitState* state = findCombatState(world, *unit); state != nullptr && state->detectedBy != 0)
        combatState(world, *unit).detectedBy = 0;
      continue;
    }
    std::uint32_t mask = 0;
    for (const Detector& detector : all)
      if ((mask & detector.playerBit) == 0 && unit->getPosition().getDistance(detector.position) <= detector.range)
        mask |= detector.playerBit;
    combatState(world, *unit).detectedBy = mask;
    unit->detectedByViewer = viewer == nullptr || unit->owner() == viewer || (mask & (1u << viewer->getID())) != 0;
  }
}

}  // namespace host::rules
