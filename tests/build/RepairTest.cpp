/*
 * Checks how the build manager picks a worker to repair a unit and to resume an unfinished
 * building. A parameterised table sets each of the two repair slots to free, idle, repairing or
 * dead, chooses a target, calls repairUnit, and compares the one Repair order, the printed message
 * and the slots afterwards. The fixture adds a constructing worker, a repairing worker and a spare
 * one in that order, so the spare is the first worker that is neither. Two further tests cover
 * having no spare worker and resumeConstruction.
 */
#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

// What a repair slot holds before the call.
enum class Slot { Free, Idle, Repairing, Dead };
// What is to be repaired.
enum class Target { DamagedBarracks, DamagedTank, Marine, DestroyedBarracks, Scv, Null };
// Who is told to repair: nobody, the worker of slot 0 or 1, or the first spare worker.
enum class Repairer { Nobody, Slot0, Slot1, Spare };

struct RepairCase {
  const char* name;
  Slot slot0, slot1;
  Target target;
  Repairer repairer;
  // Whether the manager prints its cannot-repair line during the call.
  bool cannotRepairMessage;
};
void PrintTo(const RepairCase& row, std::ostream* out) { *out << row.name; }

class RepairSlots : public ManagerScenario, public ::testing::WithParamInterface<RepairCase> {
 protected:
  // Free leaves the slot null; the others add an SCV at (x, 10), which for Dead is killed but
  // stays in the slot.
  host::HostUnit* slotWorker(Slot state, int x) {
    if (state == Slot::Free) return nullptr;
    host::HostUnit* worker = s.add(Types::Terran_SCV, {x, 10});
    if (state == Slot::Repairing) worker->setActivity(host::Activity::Repair, elsewhere);
    if (state == Slot::Dead) s.world().killUnit(worker);
    return worker;
  }
  Unit* target(Target kind) {
    host::HostUnit* unit = nullptr;
    switch (kind) {
      case Target::DamagedBarracks:
      case Target::DestroyedBarracks: unit = s.add(Types::Terran_Barracks, {20, 20}); break;
      case Target::DamagedTank: unit = s.add(Types::Terran_Siege_Tank_Tank_Mode, {20, 20}); break;
      case Target::Marine: unit = s.add(Types::Terran_Marine, {20, 20}); break;
      case Target::Scv: unit = s.add(Types::Terran_SCV, {20, 20}); break;
      case Target::Null: return nullptr;
    }
    // Halved so the target is damaged, a Barracks going from 1000 to 500 hit points; Null has
    // already returned.
    unit->setHitPoints(unit->getHitPoints() / 2);
    if (kind == Target::DestroyedBarracks) s.world().killUnit(unit);
    return unit;
  }

  // Busy workers come first in the set: the spare worker is the first that is neither repairing
  // nor constructing.
  host::HostUnit* elsewhere = s.add(Types::Terran_Supply_Depot, {40, 40});
  // Members start in declaration order, so elsewhere exists before repairing targets it, and the
  // three workers enter the set in the order the comment above needs.
  host::HostUnit* builder = [this] {
    host::HostUnit* worker = s.add(Types::Terran_SCV, {1, 1});
    worker->setActivity(host::Activity::Constructing);
    return worker;
  }();
  host::HostUnit* repairing = [this] {
    host::HostUnit* worker = s.add(Types::Terran_SCV, {2, 1});
    worker->setActivity(host::Activity::Repair, elsewhere);
    return worker;
  }();
  host::HostUnit* spare = s.add(Types::Terran_SCV, {3, 1});
};

TEST_P(RepairSlots, UseAnIdleSlotFirstThenFillAFreeOne) {
  const RepairCase& c = GetParam();
  BuildManager manager;
  host::HostUnit* workers[2] = {slotWorker(c.slot0, 5), slotWorker(c.slot1, 6)};
  manager.repairers = {workers[0], workers[1]};
  Unit* toRepair = target(c.target);
  // Drops the set-up's log entries so only repairUnit's orders are checked.
  s.clearLog();

  manager.repairUnit(toRepair);

  std::vector<host::OrderRecord> expectedOrders;
  // Nobody maps to null, which expects no order at all.
  const Unit* expectedRepairer = c.repairer == Repairer::Slot0   ? workers[0]
                                 : c.repairer == Repairer::Slot1 ? workers[1]
                                 : c.repairer == Repairer::Spare ? spare
                                                                 : nullptr;
  if (expectedRepairer == nullptr) {
    EXPECT_TRUE(s.orders().empty());
  } else {
    ASSERT_EQ(s.orders().size(), 1u);
    EXPECT_EQ(s.orders()[0].kind, host::OrderKind::Repair);
    EXPECT_EQ(s.orders()[0].unitId, expectedRepairer->getID());
    EXPECT_EQ(s.orders()[0].targetId, toRepair->getID());
  }
  const std::vector<std::string> message{"No se puede reparar esa unidad"};
  EXPECT_EQ(s.printed(), c.cannotRepairMessage ? message : std::vector<std::string>{});

  // Only a new repairer takes a slot: the first free one.
  std::array<Unit*, 2> expectedSlots{workers[0], workers[1]};
  // The spare takes slot 0 when that slot is free, otherwise slot 1; every table row with a spare
  // has one of these free.
  if (c.repairer == Repairer::Spare) expectedSlots[c.slot0 == Slot::Free ? 0 : 1] = spare;
  EXPECT_EQ(manager.repairers, expectedSlots);
}

// An idle slot is reused before a free one is filled; a busy or dead slot is passed over. Organic
// and destroyed targets get no order, and whether the message prints depends on the slots: an
// organic target reports with an idle or free slot but not with both busy, a destroyed one only
// with a free slot. Damaged SCVs and null targets are silent.
INSTANTIATE_TEST_SUITE_P(
    Repair, RepairSlots,
    ::testing::Values(
        RepairCase{"FreeSlotsTakeTheFirstSpareWorker", Slot::Free, Slot::Free, Target::DamagedBarracks, Repairer::Spare, false},
        RepairCase{"MachinesAreRepairedToo", Slot::Free, Slot::Free, Target::DamagedTank, Repairer::Spare, false},
        RepairCase{"IdleFirstSlotIsReusedBeforeAFreeOne", Slot::Idle, Slot::Free, Target::DamagedBarracks, Repairer::Slot0, false},
        RepairCase{"IdleSecondSlotAfterABusyFirst", Slot::Repairing, Slot::Idle, Target::DamagedBarracks, Repairer::Slot1, false},
        RepairCase{"BusyFirstSlotFillsTheSecond", Slot::Repairing, Slot::Free, Target::DamagedBarracks, Repairer::Spare, false},
        RepairCase{"DeadFirstSlotFillsTheSecond", Slot::Dead, Slot::Free, Target::DamagedBarracks, Repairer::Spare, false},
        RepairCase{"BusyAndDeadSlotsDoNothing", Slot::Repairing, Slot::Dead, Target::DamagedBarracks, Repairer::Nobody, false},
        RepairCase{"OrganicTargetWithAnIdleSlot", Slot::Idle, Slot::Free, Target::Marine, Repairer::Nobody, true},
        RepairCase{"OrganicTargetWithAFreeSlot", Slot::Free, Slot::Free, Target::Marine, Repairer::Nobody, true},
        RepairCase{"OrganicTargetWithBothSlotsBusy", Slot::Repairing, Slot::Repairing, Target::Marine, Repairer::Nobody, false},
        RepairCase{"DestroyedTargetWithAnIdleSlotIsQuiet", Slot::Idle, Slot::Free, Target::DestroyedBarracks, Repairer::Nobody, false},
        RepairCase{"DestroyedTargetWithAFreeSlotIsReported", Slot::Free, Slot::Free, Target::DestroyedBarracks, Repairer::Nobody, true},
        RepairCase{"DamagedScvIsLeftAlone", Slot::Idle, Slot::Free, Target::Scv, Repairer::Nobody, false},
        RepairCase{"NullTargetIsLeftAlone", Slot::Idle, Slot::Free, Target::Null, Repairer::Nobody, false}),
    buildmgr_test::RowName());

// Both slots are free, but the only worker is constructing, so nobody is ordered and the slots
// stay empty.
TEST_F(ManagerScenario, RepairWithFreeSlotsAndNoSpareWorkerDoesNothing) {
  BuildManager manager;
  s.add(Types::Terran_SCV, {1, 1})->setActivity(host::Activity::Constructing);
  host::HostUnit* barracks = s.add(Types::Terran_Barracks, {20, 20});
  barracks->setHitPoints(10);
  manager.repairUnit(barracks);
  EXPECT_TRUE(s.orders().empty());
  EXPECT_EQ(manager.repairers, (std::array<Unit*, 2>{nullptr, nullptr}));
}

TEST_F(ManagerScenario, ResumeSendsTheFirstSpareWorkerToTheBuilding) {
  BuildManager manager;
  host::HostUnit* depot = s.add(Types::Terran_Supply_Depot, {20, 20});
  depot->setCompleted(false);
  s.add(Types::Terran_SCV, {1, 1})->setActivity(host::Activity::Constructing);
  // This worker already repairs the depot yet is still skipped, since only a worker neither
  // constructing nor repairing is sent.
  s.add(Types::Terran_SCV, {2, 1})->setActivity(host::Activity::Repair, depot);
  host::HostUnit* miner = s.add(Types::Terran_SCV, {3, 1});
  miner->setActivity(host::Activity::MiningMinerals);
  manager.resumeConstruction(depot);
  ASSERT_EQ(s.orders().size(), 1u);
  EXPECT_EQ(s.orders()[0].kind, host::OrderKind::RightClickUnit);
  EXPECT_EQ(s.orders()[0].unitId, miner->getID());
  EXPECT_EQ(s.orders()[0].targetId, depot->getID());

  s.clearLog();
  // Once the miner is constructing no spare remains, so a second call gives no order.
  miner->setActivity(host::Activity::Constructing);
  manager.resumeConstruction(depot);
  EXPECT_TRUE(s.orders().empty());
}

}  // namespace
