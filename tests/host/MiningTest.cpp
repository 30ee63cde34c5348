// Mining through the interface the bot uses: right-click a patch, then read stock and states.
#include <gtest/gtest.h>

#include <algorithm>

#include "StartBase.h"
#include "host/rules/GameConstants.h"

using namespace BWAPI;
using testing_base::makeStartBase;
using testing_base::patchesByDistance;

namespace {

constexpr int kGameMinute = 1440;  // frames at the fastest speed

// Minerals gathered in one game minute by `workers` workers, `perPatch` sent to each of the nearest
// patches, from a start base of the race; the minute starts after `warmUp` frames of mining.
int mineOneMinute(Race race, int workers, int perPatch, int warmUp = 0) {
  host::Scenario s(host::openMap(48, 48));
  host::HostPlayer* player = s.self();
  if (race != Races::Terran) player = s.enemy();
  s.world().setViewer(player);
  auto base = makeStartBase(s, player);
  const UnitType worker = race.getWorker();
  while (static_cast<int>(base.workers.size()) < workers)
    base.workers.push_back(s.addAt(worker, base.workers.back()->getPosition(), player));
  const auto patches = patchesByDistance(base);
  for (int i = 0; i < workers; ++i)
    base.workers[static_cast<std::size_t>(i)]->rightClick(patches[static_cast<std::size_t>(i / perPatch) % patches.size()]);
  s.step(warmUp);
  const int before = player->minerals();
  s.step(kGameMinute);
  return player->minerals() - before;
}

struct RateCase {
  const char* race;
  Race type;
  double publicRate;  // minerals per worker per game minute, one worker per patch
};

}  // namespace

TEST(Mining, FourWorkersGatherAtThePublicRate) {
  const RateCase cases[] = {
      {"Terran", Races::Terran, 65.0},
      {"Protoss", Races::Protoss, 68.1},
      {"Zerg", Races::Zerg, 67.1},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.race);
    const double perWorker = mineOneMinute(c.type, 4, 1) / 4.0;
    EXPECT_NEAR(perWorker, c.publicRate, c.publicRate * 0.15);
    std::printf("%s: %.1f minerals per worker per minute\n", c.race, perWorker);
  }
}

TEST(Mining, SaturationStopsPayingAtAboutThreeWorkersPerPatch) {
  const int patches = static_cast<int>(std::size(testing_base::kPatchOffsets));
  // Measured once the workers have settled into their rounds.
  constexpr int kWarmUp = 480;
  const int one = mineOneMinute(Races::Terran, patches, 1, kWarmUp);
  const int three = mineOneMinute(Races::Terran, 3 * patches, 3, kWarmUp);
  const int four = mineOneMinute(Races::Terran, 4 * patches, 4, kWarmUp);
  std::printf("per base and minute: %d workers %d, %d workers %d, %d workers %d\n", patches, one, 3 * patches, three,
              4 * patches, four);
  // The public figures for a nine-patch base: 585 with one worker per patch, 1285 at the cap that
  // three per patch reach; a patch serves one worker at a time, so a fourth adds nothing.
  EXPECT_NEAR(one, 585, 585 * 0.15);
  EXPECT_NEAR(three, 1285, 1285 * 0.15);
  EXPECT_LE(four, three * 105 / 100);
}

TEST(Mining, WorkersSentToOnePatchSpreadOverFreePatches) {
  host::Scenario s(host::openMap(48, 48));
  auto base = makeStartBase(s, s.self());
  for (host::HostUnit* worker : base.workers) worker->rightClick(patchesByDistance(base).front());
  s.step(300);
  std::vector<host::HostUnit*> mined;
  for (host::HostUnit* worker : base.workers) {
    EXPECT_TRUE(worker->isGatheringMinerals());
    EXPECT_FALSE(worker->isIdle());
    mined.push_back(worker->orderTarget());
  }
  std::sort(mined.begin(), mined.end());
  EXPECT_EQ(std::unique(mined.begin(), mined.end()) - mined.begin(), 4);
}

TEST(Mining, TripStatesAndCargo) {
  host::Scenario s(host::openMap(48, 48));
  auto base = makeStartBase(s, s.self());
  host::HostUnit* worker = base.workers[0];
  host::HostUnit* patch = patchesByDistance(base).front();
  worker->rightClick(patch);
  EXPECT_TRUE(worker->isGatheringMinerals());
  EXPECT_TRUE(worker->isMoving());
  int frames = 0;
  while (worker->activity() != host::Activity::MiningMinerals && frames < 200) s.step(), ++frames;
  ASSERT_EQ(worker->activity(), host::Activity::MiningMinerals);
  EXPECT_FALSE(worker->isMoving());
  EXPECT_EQ(worker->getOrderTarget(), patch);
  s.step(host::rules::kMiningFrames + host::rules::kWorkerOrderDelayFrames);
  EXPECT_EQ(worker->carriedMinerals(), host::rules::kMineralsPerTrip);
  EXPECT_EQ(worker->activity(), host::Activity::ReturnMinerals);
  EXPECT_EQ(patch->getResources(), testing_base::kPatchAmount - host::rules::kMineralsPerTrip);
  EXPECT_TRUE(worker->isGatheringMinerals());
  const int stock = s.self()->minerals();
  while (worker->carriedMinerals() > 0 && frames < 400) s.step(), ++frames;
  EXPECT_EQ(s.self()->minerals(), stock + host::rules::kMineralsPerTrip);
  EXPECT_EQ(s.self()->gatheredMinerals, host::rules::kMineralsPerTrip);
}

TEST(Mining, APatchRunsOutAndVanishes) {
  host::Scenario s(host::openMap(48, 48));
  auto base = makeStartBase(s, s.self());
  host::HostUnit* patch = patchesByDistance(base).front();
  patch->setResources(10);
  base.workers[0]->rightClick(patch);
  s.world().takeEvents();
  s.step(600);
  EXPECT_FALSE(patch->exists());
  EXPECT_EQ(s.self()->gatheredMinerals % host::rules::kMineralsPerTrip, 2);  // the last trip took what was left
  bool destroyed = false;
  for (const host::Event& event : s.world().takeEvents())
    destroyed = destroyed || (event.kind == host::EventKind::UnitDestroy && event.unit == patch);
  EXPECT_TRUE(destroyed);
  // The worker went on with another patch.
  EXPECT_TRUE(base.workers[0]->isGatheringMinerals());
  EXPECT_NE(base.workers[0]->orderTarget(), patch);
}

TEST(Mining, CargoGoesToTheNearestCompletedDepot) {
  host::Scenario s(host::openMap(64, 48));
  auto base = makeStartBase(s, s.self());
  // A second, unfinished depot right beside the patches is passed over.
  host::HostUnit* unfinished = s.add(UnitTypes::Terran_Command_Center, {32, 20});
  unfinished->setCompleted(false);
  host::HostUnit* worker = base.workers[0];
  worker->setCarried(8, 0);
  worker->setPosition({33 * 32, 25 * 32});
  worker->rightClick(base.patches[0]);
  EXPECT_EQ(worker->activity(), host::Activity::ReturnMinerals);
  EXPECT_EQ(worker->orderTarget(), base.depot);
  unfinished->setCompleted(true);
  worker->rightClick(base.patches[0]);
  EXPECT_EQ(worker->orderTarget(), unfinished);
}

TEST(Mining, GasFromACompletedRefineryOnly) {
  host::Scenario s(host::openMap(48, 48));
  auto base = makeStartBase(s, s.self());
  host::HostUnit* refinery = base.geyser;
  s.world().morphUnit(refinery, UnitTypes::Terran_Refinery);
  s.world().changeOwner(refinery, s.self());
  refinery->setCompleted(false);
  // An unfinished refinery is no place to gather yet: a right-click goes to finish building it.
  ASSERT_TRUE(base.workers[0]->rightClick(refinery));
  EXPECT_FALSE(base.workers[0]->isGatheringGas());
  EXPECT_TRUE(base.workers[0]->isConstructing());
  refinery->setCompleted(true);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(base.workers[static_cast<std::size_t>(i)]->rightClick(refinery));
  EXPECT_TRUE(base.workers[0]->isGatheringGas());
  s.step(kGameMinute);
  const double perWorker = s.self()->gas() / 3.0;
  std::printf("gas: %.1f per worker per minute\n", perWorker);
  EXPECT_NEAR(perWorker, 103.0, 103.0 * 0.15);
  int carried = 0;
  for (host::HostUnit* worker : base.workers) carried += worker->carriedGas();
  EXPECT_EQ(refinery->getResources(), testing_base::kGeyserAmount - s.self()->gas() - carried);
}
