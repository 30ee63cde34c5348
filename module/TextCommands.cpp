/*
 * Maps a typed line to a command through a fixed table and runs it. Player or force listings are
 * printed locally, entries marked Ignored do nothing, and any other line is echoed back.
 */
#include "module/TextCommands.h"

#include <BWAPI.h>

namespace {

// Ignored marks accepted lines that print nothing; Echo is only returned for unmatched text and
// never appears in the table.
enum class TextCommand { Ignored, ShowPlayers, ShowForces, Echo };

struct CommandLine {
  const char* text;
  TextCommand command;
};

// Tried in this order; the first exact match wins.
constexpr CommandLine kCommands[] = {
    {"/show bullets", TextCommand::Ignored},   {"/show players", TextCommand::ShowPlayers},
    {"/show forces", TextCommand::ShowForces}, {"/show visibility", TextCommand::Ignored},
    {"/analyze", TextCommand::Ignored},
};

// A linear scan over five entries. "/show Players" differs in case, matches nothing and falls
// through to Echo.
TextCommand commandOf(const std::string& text) {
  for (const CommandLine& line : kCommands)
    if (text == line.text) return line.command;
  return TextCommand::Echo;
}

// The host leaves the neutral player outside every force; its line then names no force.
std::string forceNameOf(const BWAPI::Player* player) {
  const BWAPI::Force* force = player->getForce();
  return force != nullptr ? force->getName() : std::string();
}

}  // namespace

void runTextCommand(const std::string& text) {
  switch (commandOf(text)) {
    case TextCommand::Ignored: break;
    case TextCommand::ShowPlayers: showPlayers(); break;
    case TextCommand::ShowForces: showForces(); break;
    // The typed text is passed as an argument rather than as the format, so a % in it prints as
    // typed.
    case TextCommand::Echo: BWAPI::Broodwar->printf("You typed '%s'!", text.c_str()); break;
  }
}

void showPlayers() {
  // The host's set is copied before the walk; players come out ordered by id.
  const BWAPI::PlayerSet players = BWAPI::Broodwar->getPlayers();
  for (const BWAPI::Player* player : players)
    BWAPI::Broodwar->printf("Player [%d]: %s is in force: %s", player->getID(), player->getName().c_str(),
                            forceNameOf(player).c_str());
}

void showForces() {
  const BWAPI::ForceSet forces = BWAPI::Broodwar->getForces();
  for (const BWAPI::Force* force : forces) {
    BWAPI::Broodwar->printf("Force %s has the following players:", force->getName().c_str());
    const BWAPI::PlayerSet players = force->getPlayers();
    for (const BWAPI::Player* player : players)
      BWAPI::Broodwar->printf("  - Player [%d]: %s", player->getID(), player->getName().c_str());
  }
}
