#pragma once
// The disabling effects a unit can suffer, put on a host unit by name, for the tests of who gets
// Restoration.
#include "host/world/HostUnit.h"

namespace squads_test {

enum class Effect { None, LockedDown, Blind, Irradiated, Plagued, Ensnared, Parasited };

inline void afflict(host::HostUnit* unit, Effect effect) {
  host::StatusEffects& e = unit->effects();
  switch (effect) {
    case Effect::None: break;
    case Effect::LockedDown: e.lockdown = 1000; break;
    case Effect::Blind: e.blind = true; break;
    case Effect::Irradiated: e.irradiate = 1000; break;
    case Effect::Plagued: e.plague = 1000; break;
    case Effect::Ensnared: e.ensnare = 1000; break;
    case Effect::Parasited: e.parasitedBy = 1; break;
  }
}

}  // namespace squads_test
