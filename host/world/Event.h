#pragma once
// Something the module must hear about, queued by the world and delivered by the match loop.
#include <string>

#include <BWAPI/Position.h>

namespace host {

class HostPlayer;
class HostUnit;

enum class EventKind {
  UnitCreate,
  UnitDestroy,
  UnitMorph,
  UnitShow,
  UnitHide,
  UnitDiscover,
  UnitEvade,
  UnitRenegade,
  NukeDetect,
  ReceiveText,
  PlayerLeft,
  SendText,  // text typed by the local user
  SaveGame,
};

struct Event {
  EventKind kind;
  HostUnit* unit = nullptr;
  HostPlayer* player = nullptr;
  std::string text;
  BWAPI::Position position;
};

}  // namespace host
