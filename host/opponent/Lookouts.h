#pragma once
// Burrowed lookouts: once Burrowing is known, a Zerg player that plans it takes a few Zerglings off
// the army and buries them at empty base sites nearest the enemy, to see expansions and armies pass.
#include <map>

#include "host/opponent/Context.h"

namespace host::opponent {

class Lookouts {
 public:
  void update(Context& ctx);
  int posted() const { return static_cast<int>(posts_.size()); }

 private:
  std::map<int, HostUnit*> posts_;  // base index -> its Zergling
};

}  // namespace host::opponent
