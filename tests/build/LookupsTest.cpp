/*
 * Tests for findFreeWorker and findOwnUnit, each of which returns the first matching unit of the
 * player or null.
 */
#include "build/Lookups.h"

#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

using Lookups = ManagerScenario;

TEST_F(Lookups, FreeWorkerIsTheFirstWorkerNotConstructing) {
  s.add(Types::Terran_Command_Center, {10, 10});
  host::HostUnit* builder = s.add(Types::Terran_SCV, {1, 1});
  builder->setActivity(host::Activity::Constructing);
  host::HostUnit* walking = s.add(Types::Terran_SCV, {2, 1});
  walking->setActivity(host::Activity::MoveToBuild);
  host::HostUnit* repairing = s.add(Types::Terran_SCV, {3, 1});
  repairing->setActivity(host::Activity::Repair);
  // The builder and the worker walking to a site are skipped, so the repairer, added before the
  // idle fourth SCV, is the first free one.
  s.add(Types::Terran_SCV, {4, 1});
  // Repairing (or gathering, or scouting) does not keep a worker from being free.
  EXPECT_EQ(findFreeWorker(), repairing);
}

TEST_F(Lookups, NoFreeWorkerWhenEveryWorkerIsConstructing) {
  s.add(Types::Terran_SCV, {1, 1})->setActivity(host::Activity::Constructing);
  s.add(Types::Terran_SCV, {2, 1})->setActivity(host::Activity::MoveToBuild);
  // A Marine is not a worker, so with both SCVs building there is nothing to return.
  s.add(Types::Terran_Marine, {3, 1});
  EXPECT_EQ(findFreeWorker(), nullptr);
}

TEST_F(Lookups, DeadWorkersAreNotFree) {
  host::HostUnit* dead = s.add(Types::Terran_SCV, {1, 1});
  host::HostUnit* alive = s.add(Types::Terran_SCV, {2, 1});
  s.world().killUnit(dead);
  EXPECT_EQ(findFreeWorker(), alive);
}

TEST_F(Lookups, OwnUnitIsTheFirstOfItsTypeWhateverItsState) {
  s.add(Types::Terran_Barracks, {1, 1});
  host::HostUnit* unfinished = s.add(Types::Terran_Command_Center, {10, 10});
  unfinished->setCompleted(false);
  s.add(Types::Terran_Command_Center, {20, 10});
  // The Barracks is skipped by type, and the unfinished Command Center, added before the finished
  // one, is returned. A type with no unit gives null.
  s.add(Types::Terran_Command_Center, {30, 10}, s.enemy());
  EXPECT_EQ(findOwnUnit(Types::Terran_Command_Center.getID()), unfinished);
  EXPECT_EQ(findOwnUnit(Types::Terran_Comsat_Station.getID()), nullptr);
}

}  // namespace
