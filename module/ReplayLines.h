#pragma once
// What the bot says while it watches a replay.
#include <BWAPI.h>

// "The following players are in this replay:", then "%s, playing as a %s" for every player that
// has units and is not neutral, in the host's order.
void printReplayPlayers();

// "%.2d:%.2d: %s <verb> a %s": the time of the current frame (24 frames a second, minutes and
// seconds), the owner's name and the unit type's name.
void sendReplayEventLine(BWAPI::Unit* unit, const char* verb);
