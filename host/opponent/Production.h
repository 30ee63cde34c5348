#pragma once
// Training: workers up to what the bases can feed, then the plan's army in its shares. Producers
// that the build order holds, and money it saves, are left alone. Zerg larvae go to drones or to
// the army by the same wants; Hydralisks near home turn into Lurkers once that is researched.
#include "host/opponent/Context.h"

namespace host::opponent {

class Production {
 public:
  void update(Context& ctx, int mineralPatches);

 private:
  int workerTarget(const Context& ctx, int mineralPatches) const;
  bool wantsWorker(const Context& ctx, int mineralPatches) const;
  // The army type this producer should make now, or None.
  BWAPI::UnitType chooseArmyUnit(Context& ctx, const HostUnit* producer, BWAPI::UnitType producerType) const;
  void trainAtDepots(Context& ctx, int mineralPatches);
  void trainArmy(Context& ctx);
  void useLarvae(Context& ctx, int mineralPatches);
  void morphLurkers(Context& ctx);
};

}  // namespace host::opponent
