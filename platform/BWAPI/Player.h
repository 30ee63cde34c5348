#pragma once
#include <string>

#include "BWAPI/HandleSet.h"
#include "BWAPI/Position.h"
#include "BWAPI/SmallTypes.h"
#include "BWAPI/UnitType.h"

namespace BWAPI {

class Force;

// A player of the match as the bot's own player sees it.
class Player {
 public:
  virtual ~Player() = default;
  virtual int getID() const = 0;
  virtual std::string getName() const = 0;
  virtual Race getRace() const = 0;
  virtual Force* getForce() const = 0;
  // The player's units that the viewing player can see (all of them for the own player).
  virtual const UnitSet& getUnits() const = 0;
  virtual bool isEnemy(Player* other) const = 0;
  virtual bool isNeutral() const = 0;
  virtual TilePosition getStartLocation() const = 0;
  virtual int minerals() const = 0;
  virtual int gas() const = 0;
  // Supply in half units, as the game counts it (a Marine takes 2, the cap is 400).
  virtual int supplyUsed() const = 0;
  virtual int supplyTotal() const = 0;
  // Units of a type, unfinished ones included / finished ones only.
  virtual int allUnitCount(UnitType type) const = 0;
  virtual int completedUnitCount(UnitType type) const = 0;
};

}  // namespace BWAPI
