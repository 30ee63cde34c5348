#pragma once
#include <string>

#include <BWAPI.h>

// The module the host loads: decides live game or replay and hands each event to its receiver.
class Brivane : public BWAPI::AIModule {
 public:
  ~Brivane() override;
  void onStart() override;
  void onFrame() override;
  void onSendText(std::string text) override;
  void onReceiveText(BWAPI::Player* player, std::string text) override;
  void onPlayerLeft(BWAPI::Player* player) override;
  void onNukeDetect(BWAPI::Position target) override;
  void onUnitShow(BWAPI::Unit* unit) override;
  void onUnitCreate(BWAPI::Unit* unit) override;
  void onUnitDestroy(BWAPI::Unit* unit) override;
  void onUnitMorph(BWAPI::Unit* unit) override;
  void onUnitRenegade(BWAPI::Unit* unit) override;
  void onSaveGame(std::string gameName) override;
};
