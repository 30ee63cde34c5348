#include "module/Brivane.h"

Brivane::~Brivane() = default;
void Brivane::onStart() {}
void Brivane::onFrame() {}
void Brivane::onSendText(std::string) {}
void Brivane::onReceiveText(BWAPI::Player*, std::string) {}
void Brivane::onPlayerLeft(BWAPI::Player*) {}
void Brivane::onNukeDetect(BWAPI::Position) {}
void Brivane::onUnitShow(BWAPI::Unit*) {}
void Brivane::onUnitCreate(BWAPI::Unit*) {}
void Brivane::onUnitDestroy(BWAPI::Unit*) {}
void Brivane::onUnitMorph(BWAPI::Unit*) {}
void Brivane::onUnitRenegade(BWAPI::Unit*) {}
void Brivane::onSaveGame(std::string) {}
