/*
 * Turns one queued Event into the AIModule callback of its kind, handing over only the fields that
 * callback takes: the unit, the nuke position, the player and/or the text. No event is stored or
 * changed here.
 */
#include "host/match/EventDispatch.h"

#include "host/world/HostPlayer.h"
#include "host/world/HostUnit.h"

namespace host {

void deliverEvent(const Event& event, BWAPI::AIModule& module) {
  // A kind with no case below falls out of the switch, so the module gets no call for it.
  switch (event.kind) {
    case EventKind::UnitCreate: module.onUnitCreate(event.unit); break;
    case EventKind::UnitDestroy: module.onUnitDestroy(event.unit); break;
    case EventKind::UnitMorph: module.onUnitMorph(event.unit); break;
    case EventKind::UnitShow: module.onUnitShow(event.unit); break;
    case EventKind::UnitHide: module.onUnitHide(event.unit); break;
    case EventKind::UnitDiscover: module.onUnitDiscover(event.unit); break;
    case EventKind::UnitEvade: module.onUnitEvade(event.unit); break;
    case EventKind::UnitRenegade: module.onUnitRenegade(event.unit); break;
    case EventKind::NukeDetect: module.onNukeDetect(event.position); break;
    // Only ReceiveText passes both the sending player and the text. SendText and SaveGame pass the
    // text alone.
    case EventKind::ReceiveText: module.onReceiveText(event.player, event.text); break;
    case EventKind::PlayerLeft: module.onPlayerLeft(event.player); break;
    case EventKind::SendText: module.onSendText(event.text); break;
    case EventKind::SaveGame: module.onSaveGame(event.text); break;
  }
}

}  // namespace host
