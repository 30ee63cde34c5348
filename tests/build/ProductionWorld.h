#pragma once
// The world of the production, research and construction tests: a 64 by 64 open field cut into three
// regions side by side (home, natural, far) joined by two chokepoints, a start base with a geyser in
// the home region and a base with a geyser in the natural, the analysis marked finished, and a build
// manager with all counts and wishes at 0. A small patch in the top-right corner is unbuildable.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BWAPI.h>
#include <BWTA.h>

#include "build/BuildManager.h"
#include "host/scenario/Scenario.h"

class ProductionWorld : public ::testing::Test {
 protected:
  static constexpr int kMapSize = 64;
  // Tiles x in [56, 64), y in [0, 4) cannot be built on.
  static constexpr BWAPI::TilePosition kUnbuildableCorner{56, 0};
  static constexpr BWAPI::TilePosition kHomeBaseTile{8, 30};
  static constexpr BWAPI::TilePosition kHomeGeyserTile{2, 20};
  static constexpr BWAPI::TilePosition kNaturalBaseTile{32, 30};
  static constexpr BWAPI::TilePosition kNaturalGeyserTile{32, 20};
  // Where the tests' workers stand: clear of every footprint the tests build on.
  static constexpr BWAPI::TilePosition kWorkerTile{16, 56};
  // Where the tests put the buildings that the bot only needs to find, away from the build sites.
  static constexpr BWAPI::TilePosition kParentSite{10, 44};
  static constexpr BWAPI::TilePosition kSecondSite{16, 44};
  static constexpr BWAPI::TilePosition kThirdSite{10, 50};

  explicit ProductionWorld(BWAPI::Race enemyRace = BWAPI::Races::Zerg);
  ~ProductionWorld() override;

  host::HostUnit* add(BWAPI::UnitType type, BWAPI::TilePosition tile) { return s.add(type, tile); }
  host::HostUnit* addWorker() { return s.add(BWAPI::UnitTypes::Terran_SCV, kWorkerTile); }
  // An add-on beside its parent, where the game puts it (right side, bottom-aligned), joined to it.
  host::HostUnit* addAddon(host::HostUnit* parent, BWAPI::UnitType addon);
  // The orders of one kind, in the order given.
  std::vector<host::OrderRecord> ordersOfKind(host::OrderKind kind) const;
  // The training orders for one unit type, in the order given.
  std::vector<host::OrderRecord> trainOrders(BWAPI::UnitType type) const;
  // The one build order given, or a failure.
  host::OrderRecord onlyBuildOrder() const;
  void setStock(int minerals, int gas) {
    s.setMinerals(minerals);
    s.setGas(gas);
  }
  void setOwned(TerranUnitSlot slot, int count) { manager->owned[slot] = count; }
  void setWanted(TerranUnitSlot slot, int count) { manager->wanted[slot] = count; }

  host::Scenario s;
  BWTA::Region* home = nullptr;
  BWTA::Region* natural = nullptr;
  BWTA::Region* far = nullptr;
  BWTA::BaseLocation* homeBase = nullptr;
  BWTA::BaseLocation* naturalBase = nullptr;
  host::HostUnit* homeGeyser = nullptr;
  host::HostUnit* naturalGeyser = nullptr;
  std::unique_ptr<BuildManager> manager;
};

namespace BWAPI {
// Tiles in failure messages.
inline void PrintTo(const TilePosition& tile, std::ostream* os) { *os << "(" << tile.x << ", " << tile.y << ")"; }
}  // namespace BWAPI

// Names a parameterised case after its row's `name`, in test names and in failure messages.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& testInfo) const {
    return testInfo.param.name;
  }
};
template <class Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The same world against a Protoss enemy, whom the home guard wants Ghosts against.
class ProductionWorldVsProtoss : public ProductionWorld {
 protected:
  ProductionWorldVsProtoss() : ProductionWorld(BWAPI::Races::Protoss) {}
};
