#pragma once
#include <list>

#include "BWAPI/HandleSet.h"
#include "BWAPI/Position.h"
#include "BWAPI/TechType.h"
#include "BWAPI/UnitType.h"
#include "BWAPI/UpgradeType.h"

namespace BWAPI {

class Player;

// A unit as the bot's own player sees it. The handle stays valid for the whole match: a unit that
// died, or that the player can no longer see, answers exists() == false and is then dropped by
// whoever holds it. Orders return whether the host accepted them; the bot reads only buildAddon's.
class Unit {
 public:
  virtual ~Unit() = default;

  virtual int getID() const = 0;
  virtual Player* getPlayer() const = 0;
  virtual UnitType getType() const = 0;
  virtual Position getPosition() const = 0;  // centre, in pixels
  virtual TilePosition getTilePosition() const = 0;  // top-left tile of the footprint for buildings
  virtual int getHitPoints() const = 0;
  virtual int getShields() const = 0;
  virtual int getEnergy() const = 0;
  virtual int getResources() const = 0;  // minerals or gas left in a resource
  // Exact Euclidean distance in pixels from this unit's centre to a position or another unit's centre.
  virtual double getDistance(Position target) const = 0;
  virtual double getDistance(Unit* target) const = 0;
  virtual std::list<UnitType> getTrainingQueue() const = 0;
  virtual Unit* getTarget() const = 0;       // the unit it is attacking (or healing, repairing ...)
  virtual Unit* getOrderTarget() const = 0;  // the unit its current order aims at
  virtual std::list<Unit*> getLoadedUnits() const = 0;

  virtual bool exists() const = 0;
  virtual bool isCompleted() const = 0;
  virtual bool isBeingConstructed() const = 0;  // a building that a worker is building right now
  virtual bool isConstructing() const = 0;      // a worker building, or a building making an add-on
  virtual bool isIdle() const = 0;
  virtual bool isMoving() const = 0;
  virtual bool isAttacking() const = 0;
  virtual bool isGatheringMinerals() const = 0;
  virtual bool isGatheringGas() const = 0;
  virtual bool isRepairing() const = 0;
  virtual bool isResearching() const = 0;
  virtual bool isUpgrading() const = 0;
  virtual bool isLoaded() const = 0;
  virtual bool isSieged() const = 0;
  virtual bool isStimmed() const = 0;
  virtual bool isCloaked() const = 0;
  virtual bool isBurrowed() const = 0;
  virtual bool isDetected() const = 0;
  virtual bool isVisible() const = 0;
  virtual bool isBeingHealed() const = 0;
  virtual bool isBlind() const = 0;
  virtual bool isEnsnared() const = 0;
  virtual bool isIrradiated() const = 0;
  virtual bool isLockedDown() const = 0;
  virtual bool isParasited() const = 0;
  virtual bool isPlagued() const = 0;
  virtual bool isDefenseMatrixed() const = 0;

  virtual bool move(Position target) = 0;
  virtual bool attack(Position target) = 0;  // attack-move
  virtual bool attack(Unit* target) = 0;
  virtual bool rightClick(Position target) = 0;
  virtual bool rightClick(Unit* target) = 0;
  virtual bool build(TilePosition target, UnitType type) = 0;
  virtual bool buildAddon(UnitType type) = 0;
  virtual bool train(UnitType type) = 0;
  virtual bool research(TechType tech) = 0;
  virtual bool upgrade(UpgradeType upgrade) = 0;
  virtual bool repair(Unit* target) = 0;
  virtual bool siege() = 0;
  virtual bool unsiege() = 0;
  virtual bool unburrow() = 0;
  virtual bool load(Unit* target) = 0;
  virtual bool holdPosition() = 0;
  virtual bool stop() = 0;
  virtual bool useTech(TechType tech) = 0;
  virtual bool useTech(TechType tech, Unit* target) = 0;
  virtual bool useTech(TechType tech, Position target) = 0;
};

}  // namespace BWAPI
