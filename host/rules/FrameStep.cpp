// One frame of the world: the rules run in a fixed order.
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

void countDownEffects(HostUnit& unit) {
  StatusEffects& effects = unit.effects();
  for (int* timer : {&effects.stim, &effects.lockdown, &effects.ensnare, &effects.irradiate, &effects.plague,
                     &effects.defensiveMatrix, &effects.healedThisFrame})
    if (*timer > 0) --*timer;
}

}  // namespace

void advanceFrame(World& world) {
  for (BWAPI::Unit* unit : world.liveUnits()) countDownEffects(*static_cast<HostUnit*>(unit));
}

}  // namespace host::rules
