#pragma once
#include "BWAPI/Position.h"
#include "BWAPI/WeaponType.h"

namespace BWAPI {

class Player;

// A projectile in flight.
class Bullet {
 public:
  virtual ~Bullet() = default;
  virtual int getID() const = 0;
  virtual Player* getPlayer() const = 0;  // the owner, or null
  virtual BulletType getType() const = 0;
  virtual Position getPosition() const = 0;
  virtual double getVelocityX() const = 0;  // pixels per frame
  virtual double getVelocityY() const = 0;
};

}  // namespace BWAPI
