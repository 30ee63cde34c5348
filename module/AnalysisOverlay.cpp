#include "module/AnalysisOverlay.h"

#include "module/MatchState.h"
#include "module/Startup.h"

namespace {

constexpr int kOwnBulletColor = 117;
constexpr int kOtherBulletColor = 111;
constexpr int kTileBoxColor = 179;
// The square drawTileBox marks, in tiles.
constexpr int kTileBoxSize = 2;

}  // namespace

AnalysisOverlay::AnalysisOverlay() {
  // A worker of an earlier match still owns the kit's input and terrain and may yet write
  // homeRegion: only one analysis runs at a time.
  waitForAnalysisWorkerToEnd();
  // The kit copies the map out of the game here, on the game thread; the worker then only analyses.
  BWTA::readMap();
  // An earlier match's home region dies with its terrain when this analysis ends; on a map without
  // an own start location nothing would replace it.
  homeRegion = nullptr;
  mapAnalyzed.store(false, std::memory_order_relaxed);
  analysisJustFinished.store(false, std::memory_order_relaxed);
  startAnalysisWorker();
}

void drawOverlay() {
  // The worker sets this just after mapAnalyzed; whichever frame sees it first prints, once.
  if (analysisJustFinished.exchange(false, std::memory_order_acq_rel))
    BWAPI::Broodwar->printf("Finished analyzing map.");
  drawBullets();
}

void drawBullets() {
  const BWAPI::BulletSet bullets = BWAPI::Broodwar->getBullets();
  const BWAPI::Player* self = BWAPI::Broodwar->self();
  for (BWAPI::Bullet* bullet : bullets) {
    const BWAPI::Position p = bullet->getPosition();
    const double vx = bullet->getVelocityX();
    const double vy = bullet->getVelocityY();
    const bool own = bullet->getPlayer() == self;
    BWAPI::Broodwar->drawLineMap(p.x, p.y, p.x + static_cast<int>(vx), p.y + static_cast<int>(vy),
                                 own ? kOwnBulletColor : kOtherBulletColor);
    const char* name = bullet->getType().getName().c_str();
    if (own)
      BWAPI::Broodwar->drawTextMap(p.x, p.y, "\x07%s", name);
    else
      BWAPI::Broodwar->drawTextMap(p.x, p.y, "\x06%s", name);
  }
}

void drawTileBox(BWAPI::TilePosition tile) {
  const int tileSize = BWAPI::TILE_SIZE;
  BWAPI::Broodwar->drawBoxMap(tile.x * tileSize, tile.y * tileSize, (tile.x + kTileBoxSize) * tileSize,
                              (tile.y + kTileBoxSize) * tileSize, kTileBoxColor, false);
}

void drawUnitBox(BWAPI::Unit* unit, int color) {
  if (unit == nullptr) return;
  const BWAPI::Position p = unit->getPosition();
  const BWAPI::UnitType type = unit->getType();
  BWAPI::Broodwar->drawBoxMap(p.x - 2 * type.dimensionLeft(), p.y - 2 * type.dimensionUp(),
                              p.x + 2 * type.dimensionRight(), p.y + 2 * type.dimensionDown(), color, false);
}
