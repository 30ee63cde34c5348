#pragma once
// Which of the attack squad's machines a Medic's Restoration is for: those held by an effect it lifts
// and that keeps them from fighting or moving with the squad. Both the squad's per-frame casts and
// its formation keeping queue them.
#include <BWAPI.h>

inline bool needsRestoration(BWAPI::Unit* unit) {
  return unit->isLockedDown() || unit->isParasited() || unit->isEnsnared() || unit->isBlind() || unit->isPlagued();
}
