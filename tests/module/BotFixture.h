#pragma once
// A scenario with the bot's module and its process-wide globals reset before and after each test,
// so that no test depends on what another left behind.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <BWTA.h>

#include "build/BuildManager.h"
#include "host/map/AsciiMap.h"
#include "host/scenario/Scenario.h"
#include "module/AnalysisOverlay.h"
#include "module/Brivane.h"
#include "module/MatchState.h"
#include "strategy/StrategyManager.h"
#include "support/BotGlobals.h"

// Waits until the analysis worker has published both flags (analysisJustFinished is its last
// write). False after the timeout.
inline bool waitForAnalysisWorker(std::chrono::seconds timeout = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!analysisJustFinished.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// How often a line was printed.
inline int timesPrinted(const host::Scenario& s, const std::string& line) {
  int count = 0;
  for (const std::string& printed : s.printed()) count += printed == line ? 1 : 0;
  return count;
}

// A small map with one start location, for tests that run the real analysis.
inline host::MapData smallMapWithStart() {
  return host::asciiMap({
      "################",
      "#..............#",
      "#.S............#",
      "#..............#",
      "#..............#",
      "#..........mm..#",
      "#..............#",
      "#.......gggg...#",
      "#.......gggg...#",
      "#..............#",
      "################",
  });
}

class BotTest : public ::testing::Test {
 protected:
  explicit BotTest(host::MapData map = host::openMap(32, 32)) : s(std::move(map)) { resetBotGlobals(); }
  ~BotTest() override { resetBotGlobals(); }

  // The two managers of a live match, without the overlay and so without the analysis worker.
  void createManagersWithoutWorker() {
    strategyManager = std::make_unique<StrategyManager>();
    buildManager = std::make_unique<BuildManager>();
  }

  host::Scenario s;
  Brivane bot;
};
