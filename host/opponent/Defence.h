#pragma once
// Watching the bases: enemies seen near own buildings make a threat (where and how strong) that the
// army answers, and buildings losing hit points or shields mark the base as attacked. With no army
// at hand against a few raiders, nearby workers fight them and go back to work afterwards.
#include <map>
#include <set>

#include "host/opponent/Context.h"

namespace host::opponent {

class Defence {
 public:
  void update(Context& ctx);
  bool baseAttacked() const { return attacked_; }

 private:
  void pullWorkers(Context& ctx, const std::vector<HostUnit*>& raiders);
  void releaseWorkers(Context& ctx);

  std::map<int, int> health_;   // building id -> hit points plus shields at the last look
  std::set<int> fighters_;      // workers pulled into a fight
  bool attacked_ = false;
};

}  // namespace host::opponent
