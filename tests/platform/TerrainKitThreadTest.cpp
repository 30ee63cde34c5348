// The kit's threads as the bot uses them: readMap on the game thread, analyze on a worker, queries
// on the game thread once the worker has published its result. Run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <BWTA.h>

#include "TerrainTestMaps.h"
#include "host/scenario/Scenario.h"

TEST(TerrainKitThread, ReadMapOnTheGameThreadAnalyzeOnAWorkerQueryAfter) {
  host::Scenario scenario(terrain_test::loadSharedMap("heartbreak-ridge"));
  scenario.addMapResources();
  BWTA::readMap();

  std::atomic<bool> analysed{false};
  std::thread worker([&] {
    BWTA::analyze();
    analysed.store(true, std::memory_order_release);
  });
  // The game goes on meanwhile: the host's units change under the worker, which must not read them.
  int frame = 0;
  while (!analysed.load(std::memory_order_acquire)) {
    scenario.setFrame(++frame);
    for (BWAPI::Unit* mineral : scenario.game().getMinerals())
      static_cast<host::HostUnit*>(mineral)->setResources(1000 + frame % 7);
    std::this_thread::yield();
  }
  worker.join();

  ASSERT_NE(BWTA::getTerrain(), nullptr);
  EXPECT_EQ(BWTA::getStartLocations().size(), scenario.game().getStartLocations().size());
  EXPECT_GE(BWTA::getBaseLocations().size(), 10u);
  // The bases hold the host's own resource handles, all of them from the game's lists.
  std::size_t minerals = 0;
  for (const BWTA::BaseLocation* base : BWTA::getBaseLocations()) {
    for (BWAPI::Unit* mineral : base->getMinerals()) EXPECT_EQ(scenario.game().getMinerals().count(mineral), 1u);
    for (BWAPI::Unit* geyser : base->getGeysers()) EXPECT_EQ(scenario.game().getGeysers().count(geyser), 1u);
    minerals += base->getMinerals().size();
  }
  EXPECT_GT(minerals, 50u);
  const BWTA::BaseLocation* home = BWTA::getStartLocation(scenario.self());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->getTilePosition(), scenario.game().getStartLocations().front());
  EXPECT_EQ(BWTA::getRegion(home->getTilePosition()), home->getRegion());
  const BWAPI::TilePosition a = scenario.game().getStartLocations().front();
  const BWAPI::TilePosition b = scenario.game().getStartLocations().back();
  EXPECT_GT(BWTA::getGroundDistance(a, b), 0.0);
  EXPECT_FALSE(BWTA::getShortestPath(a, b).empty());
  BWTA::setTerrain(nullptr);
}
