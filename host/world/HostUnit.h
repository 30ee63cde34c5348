#pragma once
// A unit of the host's world. It answers the game interface for the world's viewing player (the
// bot's): a unit the viewer cannot see answers exists() == false, as in the real game. Every unit
// object lives as long as its world, so a handle stays valid after the unit died.
#include <cstdint>
#include <list>
#include <vector>

#include <BWAPI/Unit.h>

#include "host/world/Activity.h"

namespace host {

class World;
class HostPlayer;

// Timed effects on a unit, in frames left (0 = not affected).
struct StatusEffects {
  int stim = 0;
  int lockdown = 0;
  int ensnare = 0;
  int irradiate = 0;
  int plague = 0;
  int defensiveMatrix = 0;
  int defensiveMatrixHitPoints = 0;
  bool blind = false;         // Optical Flare lasts for good
  std::uint32_t parasitedBy = 0;  // the players (a bit per id) who parasited it: they share its sight
  int healedThisFrame = 0;    // frames since a medic last healed it (being healed while > 0)
};

class HostUnit final : public BWAPI::Unit {
 public:
  HostUnit(World& world, int id, HostPlayer* owner, BWAPI::UnitType type, BWAPI::Position position);

  // ---- The game interface (answers for the world's viewer) ----
  int getID() const override { return id_; }
  BWAPI::Player* getPlayer() const override;
  BWAPI::UnitType getType() const override { return type_; }
  BWAPI::Position getPosition() const override { return position_; }
  BWAPI::TilePosition getTilePosition() const override;
  int getHitPoints() const override { return hitPoints_; }
  int getShields() const override { return shields_; }
  int getEnergy() const override { return energy_; }
  int getResources() const override { return resources_; }
  double getDistance(BWAPI::Position target) const override;
  double getDistance(BWAPI::Unit* target) const override;
  std::list<BWAPI::UnitType> getTrainingQueue() const override { return trainingQueue_; }
  BWAPI::Unit* getTarget() const override;
  BWAPI::Unit* getOrderTarget() const override;
  std::list<BWAPI::Unit*> getLoadedUnits() const override;

  bool exists() const override;
  bool isCompleted() const override { return completed_; }
  bool isBeingConstructed() const override;
  bool isConstructing() const override;
  bool isIdle() const override;
  bool isMoving() const override;
  bool isAttacking() const override;
  bool isGatheringMinerals() const override;
  bool isGatheringGas() const override;
  bool isRepairing() const override { return activity_ == Activity::Repair; }
  bool isResearching() const override { return researching_ != BWAPI::TechTypes::None; }
  bool isUpgrading() const override { return upgrading_ != BWAPI::UpgradeTypes::None; }
  bool isLoaded() const override { return transport_ != nullptr; }
  bool isSieged() const override { return type_ == BWAPI::UnitTypes::Terran_Siege_Tank_Siege_Mode; }
  bool isStimmed() const override { return effects_.stim > 0; }
  bool isCloaked() const override { return cloaked_; }
  bool isBurrowed() const override { return burrowed_; }
  bool isDetected() const override;
  bool isVisible() const override;
  bool isBeingHealed() const override { return effects_.healedThisFrame > 0; }
  bool isBlind() const override { return effects_.blind; }
  bool isEnsnared() const override { return effects_.ensnare > 0; }
  bool isIrradiated() const override { return effects_.irradiate > 0; }
  bool isLockedDown() const override { return effects_.lockdown > 0; }
  bool isParasited() const override { return effects_.parasitedBy != 0; }
  bool isPlagued() const override { return effects_.plague > 0; }
  bool isDefenseMatrixed() const override { return effects_.defensiveMatrix > 0; }

  bool move(BWAPI::Position target) override;
  bool attack(BWAPI::Position target) override;
  bool attack(BWAPI::Unit* target) override;
  bool rightClick(BWAPI::Position target) override;
  bool rightClick(BWAPI::Unit* target) override;
  bool build(BWAPI::TilePosition target, BWAPI::UnitType type) override;
  bool buildAddon(BWAPI::UnitType type) override;
  bool train(BWAPI::UnitType type) override;
  bool research(BWAPI::TechType tech) override;
  bool upgrade(BWAPI::UpgradeType upgrade) override;
  bool repair(BWAPI::Unit* target) override;
  bool siege() override;
  bool unsiege() override;
  bool unburrow() override;
  bool load(BWAPI::Unit* target) override;
  bool holdPosition() override;
  bool stop() override;
  bool useTech(BWAPI::TechType tech) override;
  bool useTech(BWAPI::TechType tech, BWAPI::Unit* target) override;
  bool useTech(BWAPI::TechType tech, BWAPI::Position target) override;

  // ---- The host's side: true state, whoever looks ----
  World& world() const { return world_; }
  HostPlayer* owner() const { return owner_; }
  bool alive() const { return alive_; }
  Activity activity() const { return activity_; }
  HostUnit* orderTarget() const { return orderTarget_; }
  BWAPI::Position orderPosition() const { return orderPosition_; }
  BWAPI::TilePosition orderTile() const { return orderTile_; }
  BWAPI::UnitType orderType() const { return orderType_; }
  BWAPI::TechType orderTech() const { return orderTech_; }
  HostUnit* attackTarget() const { return attackTarget_; }
  HostUnit* transport() const { return transport_; }
  const std::vector<HostUnit*>& loadedUnits() const { return loaded_; }
  HostUnit* builder() const { return builder_; }        // the worker building this building
  HostUnit* addon() const { return addon_; }
  HostUnit* addonParent() const { return addonParent_; }
  BWAPI::TechType researchingTech() const { return researching_; }
  BWAPI::UpgradeType upgradingType() const { return upgrading_; }
  int progressFramesLeft() const { return progressLeft_; }  // construction / training / research
  const StatusEffects& effects() const { return effects_; }
  StatusEffects& effects() { return effects_; }
  int carriedMinerals() const { return carriedMinerals_; }
  int carriedGas() const { return carriedGas_; }
  int cooldown() const { return cooldown_; }
  int creationFrame() const { return creationFrame_; }
  // Footprint in pixels: left, top, right, bottom (inclusive-exclusive), from the type's extents.
  int left() const { return position_.x - type_.dimensionLeft(); }
  int top() const { return position_.y - type_.dimensionUp(); }
  int right() const { return position_.x + type_.dimensionRight() + 1; }
  int bottom() const { return position_.y + type_.dimensionDown() + 1; }
  std::list<BWAPI::UnitType>& trainingQueue() { return trainingQueue_; }
  const std::list<BWAPI::UnitType>& trainingQueue() const { return trainingQueue_; }

  // Setters for the rules and for test scenarios (a test can put a unit in any state).
  void setType(BWAPI::UnitType type) { type_ = type; }
  void setOwner(HostPlayer* owner);
  void setPosition(BWAPI::Position position) { position_ = position; }
  void setHitPoints(int hitPoints) { hitPoints_ = hitPoints; }
  void setShields(int shields) { shields_ = shields; }
  void setEnergy(int energy) { energy_ = energy; }
  void setResources(int resources) { resources_ = resources; }
  void setCompleted(bool completed) { completed_ = completed; }
  void setActivity(Activity activity, HostUnit* target = nullptr,
                   BWAPI::Position position = BWAPI::Positions::None);
  // Whether the unit is under way right now. An order that moves the unit sets it; the movement rules
  // clear it when the unit arrives, waits or stands working.
  void setMoving(bool moving) { moving_ = moving; }
  void setOrderTile(BWAPI::TilePosition tile, BWAPI::UnitType type) { orderTile_ = tile, orderType_ = type; }
  void setOrderTech(BWAPI::TechType tech) { orderTech_ = tech; }
  void setAttackTarget(HostUnit* target) { attackTarget_ = target; }
  void setBuilder(HostUnit* worker) { builder_ = worker; }
  void setAddon(HostUnit* addon) { addon_ = addon; }
  void setAddonParent(HostUnit* parent) { addonParent_ = parent; }
  void setTransport(HostUnit* transport) { transport_ = transport; }
  std::vector<HostUnit*>& loaded() { return loaded_; }
  void setResearching(BWAPI::TechType tech) { researching_ = tech; }
  void setUpgrading(BWAPI::UpgradeType upgrade) { upgrading_ = upgrade; }
  void setProgressFramesLeft(int frames) { progressLeft_ = frames; }
  void setCloaked(bool cloaked) { cloaked_ = cloaked; }
  void setBurrowed(bool burrowed) { burrowed_ = burrowed; }
  void setCarried(int minerals, int gas) { carriedMinerals_ = minerals, carriedGas_ = gas; }
  void setCooldown(int frames) { cooldown_ = frames; }
  void setCreationFrame(int frame) { creationFrame_ = frame; }
  void markDead() { alive_ = false; }
  // Whether a detector of the viewer's (or a scan) reveals this cloaked or burrowed unit now; set by
  // the vision rules.
  bool detectedByViewer = false;

 private:
  // Logs the order and hands it to the world's rules; returns what the rules answered.
  bool issue(struct Command command);

  World& world_;
  int id_;
  HostPlayer* owner_;
  BWAPI::UnitType type_;
  BWAPI::Position position_;
  int hitPoints_;
  int shields_;
  int energy_ = 0;
  int resources_ = 0;
  bool alive_ = true;
  bool completed_ = true;
  bool moving_ = false;
  bool cloaked_ = false;
  bool burrowed_ = false;
  Activity activity_ = Activity::Idle;
  HostUnit* orderTarget_ = nullptr;
  BWAPI::Position orderPosition_ = BWAPI::Positions::None;
  BWAPI::TilePosition orderTile_ = BWAPI::TilePositions::None;
  BWAPI::UnitType orderType_ = BWAPI::UnitTypes::None;
  BWAPI::TechType orderTech_ = BWAPI::TechTypes::None;
  HostUnit* attackTarget_ = nullptr;
  HostUnit* transport_ = nullptr;
  std::vector<HostUnit*> loaded_;
  HostUnit* builder_ = nullptr;
  HostUnit* addon_ = nullptr;
  HostUnit* addonParent_ = nullptr;
  std::list<BWAPI::UnitType> trainingQueue_;
  BWAPI::TechType researching_ = BWAPI::TechTypes::None;
  BWAPI::UpgradeType upgrading_ = BWAPI::UpgradeTypes::None;
  int progressLeft_ = 0;
  StatusEffects effects_;
  int carriedMinerals_ = 0;
  int carriedGas_ = 0;
  int cooldown_ = 0;
  int creationFrame_ = 0;
};

}  // namespace host
