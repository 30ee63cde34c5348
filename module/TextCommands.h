#pragma once
// What the local user types: a few commands, and everything else echoed.
#include <string>

// Compares the whole line, exactly and case-sensitively: "/show players" and "/show forces" print
// their listings; "/show bullets", "/show visibility" and "/analyze" are accepted and do nothing
// (the overlay always draws the same things); anything else is echoed as "You typed '%s'!".
void runTextCommand(const std::string& text);

// "Player [%d]: %s is in force: %s" for every player, in the host's order.
void showPlayers();
// "Force %s has the following players:" for every force, each followed by its players as
// "  - Player [%d]: %s".
void showForces();
