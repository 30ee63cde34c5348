#include "ManagerScenario.h"

using namespace BWAPI;
using buildmgr_test::ManagerScenario;
namespace Types = BWAPI::UnitTypes;

namespace {

// One worker per letter, in the host's order: g gathering gas, m gathering minerals, i idle,
// b building, v moving (a scout, say). The expected result names each worker's new order:
// G sent to gas, M sent to minerals, - left alone.
struct BalanceCase {
  const char* name;
  const char* workers;
  int gas, minerals;
  bool finishedRefinery;
  const char* expected;
};
void PrintTo(const BalanceCase& row, std::ostream* out) { *out << row.name; }

class WorkerBalance : public ManagerScenario, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(WorkerBalance, SendsWorkersToGasUpToTheTargetAndTheRestToMinerals) {
  const BalanceCase& c = GetParam();
  s.add(Types::Terran_Command_Center, {10, 10});
  host::HostUnit* field = s.add(Types::Resource_Mineral_Field, {10, 5}, s.neutral());
  host::HostUnit* refinery = s.add(Types::Terran_Refinery, {20, 5});
  refinery->setResources(5000);
  refinery->setCompleted(c.finishedRefinery);
  s.add(Types::Terran_Marine, {30, 30});  // not a worker: never moved
  std::vector<host::HostUnit*> workers;
  for (const char* w = c.workers; *w != '\0'; ++w) {
    host::HostUnit* worker = s.add(Types::Terran_SCV, {static_cast<int>(workers.size()), 20});
    switch (*w) {
      case 'g': worker->setActivity(host::Activity::HarvestingGas, refinery); break;
      case 'm': worker->setActivity(host::Activity::MiningMinerals, field); break;
      case 'b': worker->setActivity(host::Activity::Constructing); break;
      case 'v': worker->setActivity(host::Activity::Move, nullptr, {900, 900}); break;
      default: break;
    }
    workers.push_back(worker);
  }
  s.setGas(c.gas);
  s.setMinerals(c.minerals);
  BuildManager manager;
  manager.workerBalanceCounter = 100;
  manager.constructionPending = 3;
  s.setFrame(1);  // off every other period

  manager.updateBuildManager();

  std::string sent;
  for (host::HostUnit* worker : workers) {
    const auto clicks = ordersOf(worker, host::OrderKind::RightClickUnit);
    sent += clicks.empty() ? '-' : clicks.back().targetId == refinery->getID() ? 'G' : 'M';
  }
  EXPECT_EQ(sent, c.expected);
  EXPECT_EQ(s.orders().size(), static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](char o) {
              return o != '-';
            }))) << "nobody else is ordered";
  EXPECT_EQ(manager.workerBalanceCounter, 0);
  EXPECT_EQ(manager.constructionPending, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WorkerBalance, WorkerBalance,
    ::testing::Values(
        // Five SCVs or fewer: gas and idle workers mine minerals, never gas.
        BalanceCase{"FiveScvsOnlyMineMinerals", "gimvb", 0, 500, true, "MM---"},
        BalanceCase{"SixScvsFillTheGasTarget", "mmmmmi", 0, 500, true, "GGGG-M"},
        BalanceCase{"EqualStockKeepsTargetFour", "mmmmmm", 100, 100, true, "GGGG--"},
        // More gas than minerals: one gas worker; each further one is sent back, the count never drops.
        BalanceCase{"GasRichKeepsOneGasWorker", "ggmgim", 100, 50, true, "-M-MM-"},
        BalanceCase{"GasWorkersBeyondTheTargetGoBack", "gggggmg", 0, 500, true, "----M-M"},
        // Miners sent to gas early count too, so gas workers met later are sent back.
        BalanceCase{"GasWorkersMetAfterTheFillGoBack", "gmmmgg", 0, 500, true, "-GGGMM"},
        BalanceCase{"BuildersAndScoutsStay", "bvmmmmm", 0, 500, true, "--GGGG-"},
        BalanceCase{"NoRefineryStillCapsGasWorkers", "ggggggi", 0, 500, false, "----MMM"},
        BalanceCase{"UnfinishedRefineryCountsAsNone", "mmmmmi", 0, 500, false, "-----M"}),
    buildmgr_test::RowName());

TEST_F(ManagerScenario, WorkerBalanceRunsOnTheHundredAndFirstStepAndEveryHundredAndFirstAfter) {
  s.add(Types::Terran_Command_Center, {10, 10});
  s.add(Types::Resource_Mineral_Field, {10, 5}, s.neutral());
  host::HostUnit* idle = s.add(Types::Terran_SCV, {1, 20});
  BuildManager manager;
  s.setFrame(1);
  std::vector<int> balancedOn;
  for (int call = 1; call <= 202; ++call) {
    manager.constructionPending = 1;
    idle->setActivity(host::Activity::Idle);
    s.clearLog();
    manager.updateBuildManager();
    if (!ordersOf(idle, host::OrderKind::RightClickUnit).empty()) {
      balancedOn.push_back(call);
      EXPECT_EQ(manager.constructionPending, 0);
    } else {
      EXPECT_EQ(manager.constructionPending, 1) << "the latch is cleared only with the balance";
    }
  }
  EXPECT_EQ(balancedOn, (std::vector<int>{101, 202}));
}

}  // namespace
