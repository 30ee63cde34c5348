#pragma once
// Gathering: every idle worker goes to work at the base whose minerals are least crowded, the gas
// buildings get their three workers once enough workers mine, and crowded bases hand workers to
// bases that have room.
#include <map>

#include "host/opponent/Context.h"

namespace host::opponent {

class Economy {
 public:
  void update(Context& ctx);
  // Workers now on minerals, for the decision to train more.
  int mineralWorkers() const { return mineralWorkers_; }
  // Mineral fields still worth a worker at the player's bases.
  int patches() const { return patches_; }

 private:
  struct Job {
    HostUnit* target;  // the mineral field or gas building
    int base;          // index in MapKnowledge::bases()
  };
  void forgetLost(Context& ctx);
  void sendToMinerals(Context& ctx, HostUnit& worker);
  bool fillGas(Context& ctx);
  void balance(Context& ctx);
  int baseOfDepot(const Context& ctx, const HostUnit& depot) const;

  std::map<int, Job> jobs_;  // by worker id
  std::vector<int> ownBases_;  // bases with a completed depot of ours, nearest to home first
  int mineralWorkers_ = 0;
  int patches_ = 0;
};

}  // namespace host::opponent
