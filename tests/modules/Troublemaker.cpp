// A module for the runner's tests that misbehaves on purpose, chosen by the opponent's race, so
// that one batch holds matches that end every way:
//   terran:  plays along: prints a strategy line, sends a Latin-1 line, draws every kind of shape
//   zerg:    aborts the process at frame 20 (a crash)
//   protoss: never returns from onFrame at frame 20 (a hang)
// Typing "throw" lets an exception escape onFrame.
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <BWAPI/AIModule.h>
#include <BWAPI/Color.h>
#include <BWAPI/Game.h>
#include <BWAPI/Player.h>

namespace {

constexpr int kTroubleFrame = 20;

class Troublemaker final : public BWAPI::AIModule {
 public:
  explicit Troublemaker(BWAPI::Game* game) : game_(game) {}

  void onStart() override {
    BWAPI::Player* enemy = game_->enemy();
    race_ = enemy != nullptr ? enemy->getRace() : BWAPI::Races::Terran;
    game_->printf("Troublemaker against %s", race_.getName().c_str());
  }

  void onFrame() override {
    const int frame = game_->getFrameCount();
    if (throwNow_) throw std::runtime_error("asked to throw");
    if (frame == kTroubleFrame && race_ == BWAPI::Races::Zerg) std::abort();
    if (frame == kTroubleFrame && race_ == BWAPI::Races::Protoss)
      while (true) std::this_thread::sleep_for(std::chrono::seconds(1));
    if (frame == 10) game_->printf("Pase al estado 1 en el strategy manager");
    if (frame == 11) game_->sendText("Espa\xF1" "a gan\xF3");
    BWAPI::Player* self = game_->self();
    if (self == nullptr || self->getStartLocation().x > 1000) return;
    const int x = self->getStartLocation().x * 32, y = self->getStartLocation().y * 32;
    game_->drawBoxMap(x - 64, y - 64, x + 192, y + 160, BWAPI::Colors::Yellow, false);
    game_->drawBoxMap(x + 200, y, x + 232, y + 32, BWAPI::Colors::Red, true);
    game_->drawLineMap(x, y, x + 320, y + 320, BWAPI::Colors::Green);
    game_->drawDotMap(x + 300, y + 40, BWAPI::Colors::White);
    game_->drawTextMap(x, y - 80, "\x07" "frame %d", frame);
  }

  void onSendText(std::string text) override {
    if (text == "throw") throwNow_ = true;
  }

 private:
  BWAPI::Game* game_;
  BWAPI::Race race_ = BWAPI::Races::Terran;
  bool throwNow_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) BWAPI::AIModule* newAIModule(BWAPI::Game* game) {
  BWAPI::Broodwar = game;
  return new Troublemaker(game);
}
