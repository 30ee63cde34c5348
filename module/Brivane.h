#pragma once
#include <string>

#include <BWAPI.h>

// The module the host loads. It holds no state: each handler asks the host whether this is a replay
// and hands the event to its receiver (the managers in a live game, a few printed or sent lines in
// a replay). Unit events of frames 0 and 1 are ignored: the managers' constructors count the
// starting units instead.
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
