#pragma once
#include <array>
#include <string>

#include <BWAPI/Force.h>
#include <BWAPI/Player.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UpgradeType.h>

namespace host {

class World;
class HostForce;
class HostUnit;

// A player of the world. Answers the game interface for the world's viewer: another player's
// units are those the viewer can see.
class HostPlayer final : public BWAPI::Player {
 public:
  HostPlayer(World& world, int id, std::string name, BWAPI::Race race, bool neutral);

  int getID() const override { return id_; }
  std::string getName() const override { return name_; }
  BWAPI::Race getRace() const override { return race_; }
  BWAPI::Force* getForce() const override;
  const BWAPI::UnitSet& getUnits() const override;
  bool isEnemy(BWAPI::Player* other) const override;
  bool isNeutral() const override { return neutral_; }
  BWAPI::TilePosition getStartLocation() const override { return startLocation_; }
  int minerals() const override { return minerals_; }
  int gas() const override { return gas_; }
  int supplyUsed() const override { return supplyUsed_; }
  // What the game shows: the providers' sum, capped at 200 (400 half units).
  int supplyTotal() const override;
  int allUnitCount(BWAPI::UnitType type) const override;
  int completedUnitCount(BWAPI::UnitType type) const override;

  // ---- The host's side ----
  World& world() const { return world_; }
  HostForce* force() const { return force_; }
  void setForce(HostForce* force) { force_ = force; }
  void setStartLocation(BWAPI::TilePosition tile) { startLocation_ = tile; }
  void setMinerals(int minerals) { minerals_ = minerals; }
  void setGas(int gas) { gas_ = gas; }
  void setSupply(int used, int total) { supplyUsed_ = used, supplyTotal_ = total; }
  // The providers' sum before the cap.
  int rawSupplyTotal() const { return supplyTotal_; }
  // Every living unit of the player (loaded ones included), whoever looks.
  const BWAPI::UnitSet& ownUnits() const { return units_; }
  // The player's units that the viewer sees; kept up to date by the world.
  BWAPI::UnitSet& visibleUnits() { return visibleUnits_; }
  void addUnit(HostUnit* unit);
  void removeUnit(HostUnit* unit);
  bool hasResearched(BWAPI::TechType tech) const;
  void setResearched(BWAPI::TechType tech, bool done);
  int upgradeLevel(BWAPI::UpgradeType upgrade) const;
  void setUpgradeLevel(BWAPI::UpgradeType upgrade, int level);
  bool hasLeft() const { return left_; }
  void setLeft(bool left) { left_ = left; }
  // Totals for the match summary.
  int gatheredMinerals = 0;
  int gatheredGas = 0;

 private:
  World& world_;
  int id_;
  std::string name_;
  BWAPI::Race race_;
  bool neutral_;
  bool left_ = false;
  HostForce* force_ = nullptr;
  BWAPI::TilePosition startLocation_ = BWAPI::TilePositions::None;
  int minerals_ = 0;
  int gas_ = 0;
  int supplyUsed_ = 0;
  int supplyTotal_ = 0;
  BWAPI::UnitSet units_;
  BWAPI::UnitSet visibleUnits_;
  std::array<bool, 64> researched_{};
  std::array<int, 64> upgradeLevels_{};
};

class HostForce final : public BWAPI::Force {
 public:
  HostForce(int id, std::string name) : id_(id), name_(std::move(name)) {}
  int getID() const override { return id_; }
  std::string getName() const override { return name_; }
  BWAPI::PlayerSet getPlayers() const override { return players_; }
  void addPlayer(HostPlayer* player) { players_.insert(player); }

 private:
  int id_;
  std::string name_;
  BWAPI::PlayerSet players_;
};

}  // namespace host
