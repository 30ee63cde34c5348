#pragma once
// The build order: supply before it runs short, then the plan's steps in turn (buildings, add-ons,
// morphs, research, upgrades, expansions). A step already met is passed over, so a lost building is
// made again; a step that cannot start yet for want of what it requires is passed over for now; a
// step that waits only for money has the money saved for it, and later steps wait behind it.
#include <map>
#include <vector>

#include "host/opponent/Context.h"
#include "host/opponent/Placement.h"

namespace host::opponent {

class BuildOrder {
 public:
  void update(Context& ctx, int mineralPatches);
  // Base sites the build order is taking or has given up on for now.
  bool isTaking(int base) const;

 private:
  enum class Outcome { Started, Waiting, Skipped };
  struct Pending {
    HostUnit* worker;
    BWAPI::UnitType type;
    BWAPI::TilePosition tile;
    int since;
    int base = -1;         // an expansion's base index
    bool travelling = false;  // walking to a far site before the order is given
    int tries = 0;
  };

  void checkPending(Context& ctx);
  void resumeUnfinished(Context& ctx);
  int pendingCount(BWAPI::UnitType type) const;
  bool supplyNeeded(const Context& ctx) const;
  bool stepMet(const Context& ctx, const BuildStep& step) const;
  Outcome take(Context& ctx, const BuildStep& step);
  Outcome make(Context& ctx, BWAPI::UnitType type);
  Outcome build(Context& ctx, BWAPI::UnitType type);
  Outcome addon(Context& ctx, BWAPI::UnitType type);
  Outcome morph(Context& ctx, BWAPI::UnitType type);
  Outcome fromLarva(Context& ctx, BWAPI::UnitType type);
  Outcome research(Context& ctx, BWAPI::TechType tech);
  Outcome upgrade(Context& ctx, BWAPI::UpgradeType upgrade, int level);
  Outcome expand(Context& ctx);
  void save(Context& ctx, int minerals, int gas);
  HostUnit* pickWorker(Context& ctx, BWAPI::Position near) const;
  int depots(const Context& ctx) const;

  std::vector<Pending> pending_;
  std::map<int, int> blockedUntil_;  // base index -> frame
  std::map<int, int> noRoomUntil_;   // unit type id -> frame
};

// Whether the player owns what `type` requires besides its producer (buildings and tech).
bool requirementsMet(const Context& ctx, BWAPI::UnitType type);

}  // namespace host::opponent
