/*
 * Tests BuildManager's constructor and its per-frame step, updateBuildManager, inside a scenario
 * world `s` that holds units, the frame and the stock, and records orders, drawings and printed
 * lines. Each test places units, builds a manager, drives it with stepAt at chosen frames, then
 * checks the manager's fields or what the world recorded. Shared names used unqualified
 * (scoutUnit, mapAnalyzed, analyseMap, home, entrance, outside) are the state the step reads and
 * writes alongside the manager. The periods pinned here are production every 24 frames, repair and
 * resume every 26, defence manning every 150 and guard purging every 45.
 */
#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

class BuildManagerStep : public ManagerScenario {
 protected:
  // The frame is set before the update because the step's periodic passes test the current frame,
  // so a test can jump straight to a chosen frame such as 450 without stepping through the frames
  // before it.
  void stepAt(BuildManager& manager, int frame) {
    s.setFrame(frame);
    manager.updateBuildManager();
  }
};

// ---- Construction ----

TEST_F(BuildManagerStep, ConstructionTakesTheFirstDepotAndTheStartingCounts) {
  // Own units are mixed with a foreign one so the counts can be checked. Three Command Centers
  // give CommandCenter 2 because the third is the enemy's. Three SCVs give SCV 2 because the third
  // is unfinished. The Barracks leaves every other slot at zero.
  s.add(Types::Terran_Barracks, {1, 1});
  s.add(Types::Terran_SCV, {8, 1});
  host::HostUnit* first = s.add(Types::Terran_Command_Center, {10, 10});
  s.add(Types::Terran_Command_Center, {30, 10});
  s.add(Types::Terran_SCV, {9, 1});
  s.add(Types::Terran_SCV, {10, 1})->setCompleted(false);
  s.add(Types::Terran_Command_Center, {40, 40}, s.enemy());

  // The home is the first own Command Center added, at (10,10), not the later one at (30,10).
  BuildManager manager;
  EXPECT_EQ(manager.homeCommandCenter, first);
  ASSERT_NE(manager.homeTile, nullptr);
  EXPECT_EQ(*manager.homeTile, TilePosition(10, 10));
  UnitCounts expected;
  expected[TerranUnitSlot::SCV] = 2;
  expected[TerranUnitSlot::CommandCenter] = 2;
  EXPECT_EQ(manager.owned.values, expected.values);
  EXPECT_EQ(manager.wanted.values, UnitCounts().values);
  EXPECT_EQ(manager.researchOrdered.values, ResearchFlags().values);
  // Easy and homeGuard exist from construction, while every map-dependent object below stays null
  // until an analysed step creates it.
  EXPECT_NE(manager.Easy, nullptr);
  EXPECT_NE(manager.homeGuard, nullptr);
  EXPECT_EQ(manager.mainDefense, nullptr);
  EXPECT_EQ(manager.naturalDefense, nullptr);
  EXPECT_EQ(manager.scoutRoute, nullptr);
  EXPECT_EQ(manager.scoutState, nullptr);
  EXPECT_EQ(manager.antiAir, nullptr);
  EXPECT_EQ(manager.enemyRegion, nullptr);
  EXPECT_TRUE(manager.enemyBaseUnknown);
  EXPECT_FALSE(manager.analysisSeen);
  EXPECT_EQ(manager.repairers, (std::array<Unit*, 2>{nullptr, nullptr}));
}

TEST_F(BuildManagerStep, WithoutADepotAtTheStartTheHomeStaysUnknown) {
  s.add(Types::Terran_SCV, {8, 1});
  BuildManager manager;
  EXPECT_EQ(manager.homeCommandCenter, nullptr);
  EXPECT_EQ(manager.homeTile, nullptr);
  // A depot that appears after construction is never adopted, even over 60 steps, so the home is
  // fixed when the manager is built.
  s.add(Types::Terran_Command_Center, {10, 10});
  for (int frame = 0; frame < 60; ++frame) stepAt(manager, frame);
  EXPECT_EQ(manager.homeCommandCenter, nullptr);
}

TEST_F(BuildManagerStep, AManagerBuiltWithoutAnOwnPlayerStaysEmpty) {
  s.add(Types::Terran_Command_Center, {10, 10});
  // In replay mode the manager has no own player, so even an existing Command Center gives no home
  // and all-zero counts.
  s.setReplay(true);
  BuildManager manager;
  EXPECT_EQ(manager.homeCommandCenter, nullptr);
  EXPECT_EQ(manager.owned.values, UnitCounts().values);
}

// ---- The standing objects ----

TEST_F(BuildManagerStep, BeforeTheAnalysisNothingOfTheMapIsCreated) {
  s.add(Types::Terran_SCV, {8, 1});
  BuildManager manager;
  // State 5 is set so that even the natural-defence condition on the strategy is met, yet nothing
  // is created while the map is unanalysed.
  manager.strategyStateCopy = 5;
  for (int frame = 0; frame < 60; ++frame) stepAt(manager, frame);
  EXPECT_FALSE(manager.analysisSeen);
  EXPECT_EQ(manager.scoutRoute, nullptr);
  EXPECT_EQ(manager.scoutState, nullptr);
  EXPECT_EQ(manager.mainDefense, nullptr);
  EXPECT_EQ(manager.antiAir, nullptr);
  EXPECT_EQ(scoutUnit, nullptr);
}

TEST_F(BuildManagerStep, RouteDefenceAndRingOnTheFirstAnalysedFrameTheScoutOnTheNext) {
  host::HostUnit* builder = s.add(Types::Terran_SCV, {8, 1});
  builder->setActivity(host::Activity::Constructing);
  host::HostUnit* free = s.add(Types::Terran_SCV, {9, 1});
  BuildManager manager;
  // Frame 5 runs before analyseMap, so creation must wait for frame 6, the first step after the
  // analysis.
  stepAt(manager, 5);
  analyseMap();

  stepAt(manager, 6);
  EXPECT_TRUE(manager.analysisSeen);
  EXPECT_NE(manager.scoutRoute, nullptr);
  ASSERT_NE(manager.mainDefense, nullptr);
  EXPECT_EQ(manager.mainDefense->region, home);
  EXPECT_NE(manager.antiAir, nullptr);
  // The scout state is deliberately absent on the same frame that creates the route; it appears
  // one step later.
  EXPECT_EQ(manager.scoutState, nullptr);
  ChokeDefense* mainDefense = manager.mainDefense.get();
  GrupoAntiaereo* ring = manager.antiAir.get();

  stepAt(manager, 7);
  ASSERT_NE(manager.scoutState, nullptr);
  // The constructing builder is skipped, so the idle SCV becomes the scout.
  EXPECT_EQ(scoutUnit, free);
  ScoutState* state = manager.scoutState.get();

  // A further step reuses every object, so these are created once and then kept.
  stepAt(manager, 8);
  EXPECT_EQ(manager.scoutState.get(), state);
  EXPECT_EQ(manager.mainDefense.get(), mainDefense);
  EXPECT_EQ(manager.antiAir.get(), ring);
}

TEST_F(BuildManagerStep, NoScoutingStateWithoutAFreeWorkerUntilOneIsFree) {
  host::HostUnit* builder = s.add(Types::Terran_SCV, {8, 1});
  builder->setActivity(host::Activity::Constructing);
  BuildManager manager;
  analyseMap();
  for (int frame = 1; frame <= 4; ++frame) stepAt(manager, frame);
  EXPECT_EQ(manager.scoutState, nullptr);
  EXPECT_EQ(scoutUnit, nullptr);
  // Freeing the builder lets the very next step create the scout state and take that worker.
  builder->setActivity(host::Activity::Idle);
  stepAt(manager, 5);
  EXPECT_NE(manager.scoutState, nullptr);
  EXPECT_EQ(scoutUnit, builder);
}

// The analysis found no own start location: the main defence is still made on the first analysed
// frame, without an entrance and so without a line, and keeps running; there is no ring to lay out.
TEST_F(BuildManagerStep, WithoutAHomeRegionTheMainDefenceHasNoLineAndThereIsNoRing) {
  s.add(Types::Terran_SCV, {8, 1});
  BuildManager manager;
  // Only the flag is raised, so the defence is built with a null chokepoint, region, bunker tile
  // and rally point.
  mapAnalyzed.store(true);
  stepAt(manager, 1);
  ASSERT_NE(manager.mainDefense, nullptr);
  ChokeDefense& mainDefense = *manager.mainDefense;
  EXPECT_EQ(mainDefense.chokepoint, nullptr);
  EXPECT_EQ(mainDefense.region, nullptr);
  EXPECT_EQ(mainDefense.bunkerTile, nullptr);
  EXPECT_EQ(mainDefense.rallyPoint, nullptr);
  EXPECT_EQ(manager.antiAir, nullptr);

  // New defenders are taken in and stay where they are; the manning frames pass without a line.
  host::HostUnit* marine = s.add(Types::Terran_Marine, {4, 4});
  host::HostUnit* tank = s.add(Types::Terran_Siege_Tank_Tank_Mode, {6, 6});
  // onUnitCreated hands the new Marine and tank to the main defence, which the counts of 1
  // confirm.
  manager.onUnitCreated(marine);
  manager.onUnitCreated(tank);
  // Frames 2 to 150 include the manning frame 150, yet the defenders get no orders because there
  // is no line to send them to.
  for (int frame = 2; frame <= 150; ++frame) stepAt(manager, frame);
  EXPECT_EQ(manager.mainDefense.get(), &mainDefense);
  EXPECT_EQ(mainDefense.countMarines(), 1);
  EXPECT_EQ(mainDefense.countTanks(), 1);
  EXPECT_TRUE(s.ordersOf(marine).empty());
  EXPECT_TRUE(s.ordersOf(tank).empty());
  EXPECT_EQ(mainDefense.getBunkerPosition(), nullptr);
  EXPECT_EQ(mainDefense.getTurretPosition(), nullptr);
  EXPECT_NE(manager.scoutState, nullptr);
}

TEST_F(BuildManagerStep, TheNaturalDefenceWaitsForStateFiveAndAKnownEnemy) {
  // A natural east of home: two chokepoints and a base with a geyser.
  auto terrain = std::make_unique<BWTA::Terrain>(64, 64);
  BWTA::Region* homeArea = terrain->addRegion(square(0, 0, 320), {160, 160});
  BWTA::Region* natural = terrain->addRegion(square(320, 0, 320), {480, 160});
  BWTA::Region* beyond = terrain->addRegion(square(640, 0, 320), {800, 160});
  terrain->addChokepoint(homeArea, natural, {320, 140}, {320, 180});
  terrain->addChokepoint(natural, beyond, {640, 140}, {640, 180});
  terrain->addBaseLocation({12, 2}, natural, false)
      ->addGeyser(s.add(Types::Resource_Vespene_Geyser, {12, 6}, s.neutral()));
  terrain->connectReachableRegions();
  BWTA::setTerrain(std::move(terrain));
  homeRegion = homeArea;
  mapAnalyzed.store(true);
  BuildManager manager;

  // Step 1 has a known enemy but state 4, and step 2 has state 5 but no enemy. Neither creates the
  // natural defence; only step 3, with both, does.
  manager.strategyStateCopy = 4;
  manager.enemyRegion = beyond;
  stepAt(manager, 1);
  manager.strategyStateCopy = 5;
  manager.enemyRegion = nullptr;
  stepAt(manager, 2);
  EXPECT_EQ(manager.naturalDefense, nullptr);

  manager.enemyRegion = beyond;
  stepAt(manager, 3);
  ASSERT_NE(manager.naturalDefense, nullptr);
  // The natural is the region between the two chokepoints east of home, with a base and geyser.
  // Finding it prints nothing.
  EXPECT_EQ(manager.naturalDefense->region, natural);
  EXPECT_TRUE(s.printed().empty());
}

TEST_F(BuildManagerStep, WithNoPlaceForTheNaturalTheSearchComplainsEveryFrame) {
  analyseMap();  // home and one dead end east of it
  BuildManager manager;
  manager.strategyStateCopy = 5;
  manager.enemyRegion = outside;
  // The analysed map has no second base site, so each of the three steps repeats the search and
  // prints the message again, giving three identical lines.
  for (int frame = 1; frame <= 3; ++frame) stepAt(manager, frame);
  EXPECT_EQ(manager.naturalDefense, nullptr);
  EXPECT_EQ(s.printed(), std::vector<std::string>(3, "No hay lugar para una nueva base..."));
}

TEST_F(BuildManagerStep, AMissingSquadIsReportedEveryFrameAndTheStepGoesOn) {
  host::HostUnit* idle = s.add(Types::Terran_SCV, {8, 1});
  s.add(Types::Terran_Command_Center, {10, 10});
  s.add(Types::Resource_Mineral_Field, {10, 5}, s.neutral());
  BuildManager manager;
  // With Easy gone, each step prints the error but carries on. The primed balance counter still
  // lets the idle SCV receive exactly one right-click over the two steps.
  manager.Easy.reset();
  manager.workerBalanceCounter = 99;
  stepAt(manager, 1);
  stepAt(manager, 2);
  EXPECT_EQ(s.printed(), std::vector<std::string>(2, "ERROR: Easy es NULL"));
  EXPECT_EQ(ordersOf(idle, host::OrderKind::RightClickUnit).size(), 1u) << "the worker balance still ran";
}

// ---- The step's periods and the standing groups' upkeep ----

TEST_F(BuildManagerStep, TheProductionPassRunsOnMultiplesOfTwentyFour) {
  host::HostUnit* commandCenter = s.add(Types::Terran_Command_Center, {10, 10});
  BuildManager manager;
  manager.wanted[TerranUnitSlot::SCV] = 20;
  std::vector<int> trainedOn;
  for (int frame = 0; frame <= 100; ++frame) {
    s.clearLog();
    // The stock and the training queue are reset every frame so that only the period decides
    // whether a Train order appears: from 0 to 100 that gives 0, 24, 48, 72 and 96.
    s.setMinerals(500);
    commandCenter->trainingQueue().clear();
    stepAt(manager, frame);
    if (!ordersOf(commandCenter, host::OrderKind::Train).empty()) trainedOn.push_back(frame);
  }
  EXPECT_EQ(trainedOn, (std::vector<int>{0, 24, 48, 72, 96}));
}

// Frame 450 is a manning frame of the defences (every 150) and a purge frame of the guard (every 45):
// the step's upkeep sends each defence's tank to its spot and drops the guard's dead.
TEST_F(BuildManagerStep, TheStepKeepsBothDefencesAndTheGuardRunning) {
  analyseMap();
  BuildManager manager;
  stepAt(manager, 1);
  ASSERT_NE(manager.mainDefense, nullptr);
  // The natural defence is installed by hand, skipping its usual wait for state 5 and a known
  // enemy.
  manager.naturalDefense = std::make_unique<ChokeDefense>(entrance, outside);
  const Position mainSpot(200, 200);
  const Position naturalSpot(800, 200);
  host::HostUnit* mainTank = s.add(Types::Terran_Siege_Tank_Tank_Mode, {2, 2});
  host::HostUnit* naturalTank = s.add(Types::Terran_Siege_Tank_Tank_Mode, {3, 2});
  // Each tank is paired with its own spot, so a tank sent to the other defence's spot would fail
  // the check.
  manager.mainDefense->tanks.emplace_back(std::make_unique<Position>(mainSpot), mainTank);
  manager.naturalDefense->tanks.emplace_back(std::make_unique<Position>(naturalSpot), naturalTank);
  host::HostUnit* fallen = s.add(Types::Terran_Marine, {4, 2});
  s.world().killUnit(fallen);
  // A dead Marine in the guard must be gone after the purge frame.
  manager.homeGuard->marines.push_back(fallen);

  stepAt(manager, 450);

  const auto sentTo = [this](const host::HostUnit* tank) {
    const std::vector<host::OrderRecord> moves = ordersOf(tank, host::OrderKind::Move);
    // Anything other than exactly one Move, whether none or a repeat, maps to None and fails.
    return moves.size() == 1 ? moves[0].position : Positions::None;
  };
  EXPECT_EQ(sentTo(mainTank), mainSpot);
  EXPECT_EQ(sentTo(naturalTank), naturalSpot);
  EXPECT_TRUE(manager.homeGuard->marines.empty());
}

// ---- Repairers ----

TEST_F(BuildManagerStep, OnlyALivingRepairerThatHasFinishedFreesItsSlot) {
  host::HostUnit* depot = s.add(Types::Terran_Supply_Depot, {20, 20});
  host::HostUnit* finished = s.add(Types::Terran_SCV, {1, 1});
  host::HostUnit* working = s.add(Types::Terran_SCV, {2, 1});
  working->setActivity(host::Activity::Repair, depot);
  host::HostUnit* dead = s.add(Types::Terran_SCV, {3, 1});
  s.world().killUnit(dead);
  BuildManager manager;

  // The idle SCV has finished and frees its slot. The one repairing the depot keeps its slot.
  manager.repairers = {finished, working};
  stepAt(manager, 1);
  EXPECT_EQ(manager.repairers, (std::array<Unit*, 2>{nullptr, working}));
  // Both living repairers were boxed in colour 61 before the finished one's slot was freed.
  std::vector<int> boxedX;
  for (const host::Drawing& drawing : s.drawings())
    if (drawing.kind == host::Drawing::Kind::Box && drawing.color == 61) boxedX.push_back(drawing.x1);
  // Each box starts at the unit's x less twice the SCV's left dimension, which is the x1 recorded
  // for a repairer's box.
  const int left = 2 * Types::Terran_SCV.dimensionLeft();
  EXPECT_EQ(boxedX, (std::vector<int>{finished->getPosition().x - left, working->getPosition().x - left}));
  s.clearLog();

  // A dead repairer keeps its slot and is not boxed. The finished one still frees its slot,
  // leaving a single drawing.
  manager.repairers = {dead, finished};
  stepAt(manager, 2);
  EXPECT_EQ(manager.repairers, (std::array<Unit*, 2>{dead, nullptr}));
  EXPECT_EQ(s.drawings().size(), 1u) << "a dead repairer is not boxed";
}

// ---- The repair and resume pass ----

enum class Scout { None, Dead, Alive, IsTheCandidate };

struct RepairPassCase {
  const char* name;
  int minerals;
  Scout scout;
  bool completed;
  bool damaged;
  bool organic;  // a damaged Marine instead of a machine
  bool repaired;
};
// Lets gtest print a row by its name in failure messages.
void PrintTo(const RepairPassCase& row, std::ostream* out) { *out << row.name; }

class RepairPass : public BuildManagerStep, public ::testing::WithParamInterface<RepairPassCase> {};

TEST_P(RepairPass, RepairsDamagedMachinesAndBuildingsWhileAScoutLives) {
  const RepairPassCase& c = GetParam();
  host::HostUnit* repairer = s.add(Types::Terran_SCV, {1, 1});
  // The candidate is a tank (a machine); whatever unit scouts may be the candidate itself.
  host::HostUnit* candidate = s.add(c.organic ? Types::Terran_Marine : Types::Terran_Siege_Tank_Tank_Mode, {20, 20});
  candidate->setCompleted(c.completed);
  if (c.damaged) candidate->setHitPoints(candidate->getHitPoints() - 1);
  host::HostUnit* scout = s.add(Types::Terran_SCV, {2, 1});
  // The scout is kept moving, so the SCV at (1,1) is the idle worker that can receive the repair.
  scout->setActivity(host::Activity::Move, nullptr, {900, 900});
  if (c.scout == Scout::Dead) s.world().killUnit(scout);
  // IsTheCandidate makes the damaged unit itself the scout, and Dead leaves a killed SCV as the
  // scout.
  scoutUnit = c.scout == Scout::None ? nullptr : c.scout == Scout::IsTheCandidate ? candidate : scout;
  s.setMinerals(c.minerals);
  BuildManager manager;

  // Frame 26 is the first repair frame after 0.
  stepAt(manager, 26);

  const auto repairs = ordersOf(repairer, host::OrderKind::Repair);
  EXPECT_EQ(repairs.size(), c.repaired ? 1u : 0u);
  if (c.repaired) {
    EXPECT_EQ(repairs[0].targetId, candidate->getID());
  }
}

// Stock must exceed 70: 71 repairs and 70 does not. A living scout that is not the candidate is
// required, and the candidate must be a finished, damaged machine.
INSTANTIATE_TEST_SUITE_P(
    BuildManagerStep, RepairPass,
    ::testing::Values(RepairPassCase{"Repaired", 71, Scout::Alive, true, true, false, true},
                      RepairPassCase{"SeventyMineralsAreNotEnough", 70, Scout::Alive, true, true, false, false},
                      RepairPassCase{"NoScoutNoRepair", 500, Scout::None, true, true, false, false},
                      RepairPassCase{"DeadScoutNoRepair", 500, Scout::Dead, true, true, false, false},
                      RepairPassCase{"TheScoutIsNeverRepaired", 500, Scout::IsTheCandidate, true, true, false, false},
                      RepairPassCase{"UndamagedIsLeftAlone", 500, Scout::Alive, true, false, false, false},
                      RepairPassCase{"UnfinishedIsNotRepaired", 500, Scout::Alive, false, true, false, false},
                      RepairPassCase{"OrganicIsNotACandidate", 500, Scout::Alive, true, true, true, false}),
    buildmgr_test::RowName());

TEST_F(BuildManagerStep, AbandonedBuildingsAreResumedWhateverTheStockAndTheScout) {
  host::HostUnit* abandoned = s.add(Types::Terran_Supply_Depot, {20, 20});
  abandoned->setCompleted(false);
  host::HostUnit* rising = s.add(Types::Terran_Supply_Depot, {30, 20});
  rising->setCompleted(false);
  host::HostUnit* builder = s.add(Types::Terran_SCV, {1, 1});
  builder->setActivity(host::Activity::Constructing, rising);
  // The depot with a builder is under way; only the builderless one counts as abandoned.
  rising->setBuilder(builder);
  host::HostUnit* spare = s.add(Types::Terran_SCV, {2, 1});
  s.setMinerals(0);
  BuildManager manager;

  // Frame 52 is a repair frame. With zero minerals and no scout the resume still happens, so those
  // two conditions gate only repairs.
  stepAt(manager, 52);

  const auto clicks = ordersOf(spare, host::OrderKind::RightClickUnit);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].targetId, abandoned->getID());
  EXPECT_TRUE(s.ordersOf(builder).empty());
}

TEST_F(BuildManagerStep, TheRepairPassRunsOnMultiplesOfTwentySix) {
  host::HostUnit* abandoned = s.add(Types::Terran_Supply_Depot, {20, 20});
  abandoned->setCompleted(false);
  host::HostUnit* spare = s.add(Types::Terran_SCV, {2, 1});
  BuildManager manager;
  std::vector<int> resumedOn;
  for (int frame = 0; frame <= 80; ++frame) {
    s.clearLog();
    // Resetting the spare and the builder each frame lets every repair frame issue a fresh resume:
    // 0, 26, 52 and 78 within 0 to 80.
    spare->setActivity(host::Activity::Idle);
    abandoned->setBuilder(nullptr);
    stepAt(manager, frame);
    if (!ordersOf(spare, host::OrderKind::RightClickUnit).empty()) resumedOn.push_back(frame);
  }
  EXPECT_EQ(resumedOn, (std::vector<int>{0, 26, 52, 78}));
}

TEST_F(BuildManagerStep, OnACoincidingFrameRepairsComeBeforeTheWorkerBalance) {
  // Frame 312 is a multiple of both 26 and 24.
  s.add(Types::Terran_Command_Center, {10, 10});
  s.add(Types::Resource_Mineral_Field, {10, 5}, s.neutral());
  host::HostUnit* barracks = s.add(Types::Terran_Barracks, {20, 20});
  // 100 hit points leave the Barracks damaged, making it a repair candidate.
  barracks->setHitPoints(100);
  host::HostUnit* first = s.add(Types::Terran_SCV, {1, 1});
  host::HostUnit* second = s.add(Types::Terran_SCV, {2, 1});
  scoutUnit = s.add(Types::Terran_SCV, {3, 1});
  // scoutUnit is held as a base pointer, so it is cast back to set its activity.
  static_cast<host::HostUnit*>(scoutUnit)->setActivity(host::Activity::Move, nullptr, {900, 900});
  s.setMinerals(500);
  BuildManager manager;
  // The counter is primed so that the worker balance also runs on frame 312, letting both passes
  // be checked for order.
  manager.workerBalanceCounter = 100;

  stepAt(manager, 312);

  // Exactly two orders, in this order: the first SCV repairs and is recorded as repairer 0, then
  // the balance right-clicks with the second SCV.
  ASSERT_EQ(s.orders().size(), 2u);
  EXPECT_EQ(s.orders()[0].kind, host::OrderKind::Repair);
  EXPECT_EQ(s.orders()[0].unitId, first->getID());
  EXPECT_EQ(s.orders()[1].kind, host::OrderKind::RightClickUnit);
  EXPECT_EQ(s.orders()[1].unitId, second->getID()) << "the repairer is no longer idle for the balance";
  EXPECT_EQ(manager.repairers[0], first);
}

}  // namespace
