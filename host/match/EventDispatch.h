#pragma once
#include <BWAPI/AIModule.h>

#include "host/world/Event.h"

namespace host {

// Calls the module's handler for one event.
void deliverEvent(const Event& event, BWAPI::AIModule& module);

}  // namespace host
