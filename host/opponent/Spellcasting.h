#pragma once
// The army's special abilities, used as a player would: Psionic Storm, Ensnare and Irradiate on
// clusters of enemies, Parasite on a valuable enemy, cloaking when enemies are near, Siege Mode when
// ground enemies come within the tanks' reach (and back out when none are left), and Lurkers
// burrowing to fight.
#include <vector>

#include "host/opponent/Context.h"

namespace host::opponent {

class Spellcasting {
 public:
  void update(Context& ctx);

 private:
  bool cast(Context& ctx, HostUnit& caster, BWAPI::TechType tech, HostUnit* target, BWAPI::Position at);
  // The visible enemy (not a building) around which most enemies stand within `halfSide` pixels,
  // with at least `least` of them and at most `ownLimit` own units there; null if none.
  HostUnit* bestCluster(Context& ctx, const HostUnit& caster, int reach, int halfSide, int least, int ownLimit,
                        bool organicOnly) const;
  void storm(Context& ctx, HostUnit& templar);
  void queen(Context& ctx, HostUnit& queen);
  void vessel(Context& ctx, HostUnit& vessel);
  void cloak(Context& ctx, HostUnit& unit, BWAPI::TechType tech);
  void tank(Context& ctx, HostUnit& tank);
  void lurker(Context& ctx, HostUnit& lurker);
  bool recentlyTargeted(const Context& ctx, BWAPI::Position at) const;

  struct Cast {
    BWAPI::Position at;
    int frame;
  };
  std::vector<Cast> recent_;  // area spells cast lately, not to be doubled
};

// Whether a visible enemy stands within `reach` pixels of a position (ground units only if asked).
bool enemyWithin(const Context& ctx, BWAPI::Position at, int reach, bool groundOnly);

}  // namespace host::opponent
