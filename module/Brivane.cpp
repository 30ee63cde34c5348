#include "module/Brivane.h"

#include "build/BuildManager.h"
#include "module/ReplayLines.h"
#include "module/Startup.h"
#include "module/TextCommands.h"
#include "strategy/StrategyManager.h"

namespace {

// Units shown, created or destroyed on frames 0 and 1 are the starting ones; the managers'
// constructors have counted them already.
bool pastStartingFrames() { return BWAPI::Broodwar->getFrameCount() > 1; }

bool isReplay() { return BWAPI::Broodwar->isReplay(); }

// A replay reports buildings of the players, not the map's neutral ones.
bool isPlayersBuilding(const BWAPI::Unit* unit) {
  return unit->getType().isBuilding() && !unit->getPlayer()->isNeutral();
}

// The strategy manager counts first, then the build manager files the unit. Both exist from the
// start of every live match; the checks only keep an event that comes before onStart harmless.
void countAndFileCreated(BWAPI::Unit* unit) {
  if (strategyManager) strategyManager->countCreated(unit);
  if (buildManager) buildManager->onUnitCreated(unit);
}

}  // namespace

Brivane::~Brivane() = default;

void Brivane::onStart() {
  if (isReplay())
    printReplayPlayers();
  else
    createManagers();
}

void Brivane::onFrame() {
  if (!isReplay()) stepFrame();
}

void Brivane::onSendText(std::string text) { runTextCommand(text); }

void Brivane::onReceiveText(BWAPI::Player* player, std::string text) {
  BWAPI::Broodwar->printf("%s said '%s'", player->getName().c_str(), text.c_str());
}

void Brivane::onPlayerLeft(BWAPI::Player* player) {
  BWAPI::Broodwar->sendText("%s left the game.", player->getName().c_str());
}

void Brivane::onNukeDetect(BWAPI::Position target) {
  if (target == BWAPI::Positions::Unknown) {
    BWAPI::Broodwar->printf("Nuclear Launch Detected");
    return;
  }
  BWAPI::Broodwar->printf("Nuclear Launch Detected at (%d,%d)", target.x, target.y);
  if (!isReplay() && buildManager) buildManager->reactToNuke(target);
}

void Brivane::onUnitShow(BWAPI::Unit* unit) {
  if (!isReplay() && pastStartingFrames() && buildManager) buildManager->onEnemySighted(unit);
}

void Brivane::onUnitCreate(BWAPI::Unit* unit) {
  if (!pastStartingFrames()) return;
  if (!isReplay())
    countAndFileCreated(unit);
  else if (isPlayersBuilding(unit))
    sendReplayEventLine(unit, "creates");
}

void Brivane::onUnitDestroy(BWAPI::Unit* unit) {
  if (isReplay() || !pastStartingFrames()) return;
  if (strategyManager) strategyManager->countDestroyed(unit);
  if (buildManager) buildManager->onUnitDestroyed(unit);
}

void Brivane::onUnitMorph(BWAPI::Unit* unit) {
  // No frame test: the host reports a new Refinery as a morph of its geyser, and that morph is the
  // Refinery's only creation event.
  if (!isReplay()) {
    if (unit->getType() == BWAPI::UnitTypes::Terran_Refinery) countAndFileCreated(unit);
  } else if (isPlayersBuilding(unit)) {
    sendReplayEventLine(unit, "morphs");
  }
}

void Brivane::onUnitRenegade(BWAPI::Unit* unit) {
  if (isReplay()) return;
  // The unit's id stands for its handle: stable for the whole match and the same on every run.
  BWAPI::Broodwar->sendText("A %s [%x] is now owned by %s", unit->getType().getName().c_str(),
                            static_cast<unsigned>(unit->getID()), unit->getPlayer()->getName().c_str());
}

void Brivane::onSaveGame(std::string gameName) {
  BWAPI::Broodwar->printf("The game was saved to \"%s\".", gameName.c_str());
}
