#pragma once
#include <string>

#include "BWAPI/Position.h"

namespace BWAPI {

class Player;
class Unit;

// The module base class: the host calls these on its game thread. Every handler does nothing
// unless a module overrides it.
class AIModule {
 public:
  AIModule() = default;
  virtual ~AIModule() = default;
  AIModule(const AIModule&) = delete;
  AIModule& operator=(const AIModule&) = delete;

  virtual void onStart() {}
  virtual void onEnd(bool isWinner) { (void)isWinner; }
  virtual void onFrame() {}
  virtual void onSendText(std::string text) { (void)text; }
  virtual void onReceiveText(Player* player, std::string text) { (void)player, (void)text; }
  virtual void onPlayerLeft(Player* player) { (void)player; }
  virtual void onNukeDetect(Position target) { (void)target; }
  virtual void onUnitDiscover(Unit* unit) { (void)unit; }
  virtual void onUnitEvade(Unit* unit) { (void)unit; }
  virtual void onUnitShow(Unit* unit) { (void)unit; }
  virtual void onUnitHide(Unit* unit) { (void)unit; }
  virtual void onUnitCreate(Unit* unit) { (void)unit; }
  virtual void onUnitDestroy(Unit* unit) { (void)unit; }
  virtual void onUnitMorph(Unit* unit) { (void)unit; }
  virtual void onUnitRenegade(Unit* unit) { (void)unit; }
  virtual void onSaveGame(std::string gameName) { (void)gameName; }
};

// The module library's one export. Stores the game pointer in Broodwar and returns a new module.
using NewAIModuleFunction = AIModule* (*)(class Game* game);
constexpr const char* kNewAIModuleSymbol = "newAIModule";

}  // namespace BWAPI
