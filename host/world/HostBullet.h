#pragma once
#include <BWAPI/Bullet.h>

namespace host {

class HostPlayer;
class HostUnit;

// A projectile in flight: it moves by its velocity every frame until it reaches its target.
class HostBullet final : public BWAPI::Bullet {
 public:
  HostBullet(int id, HostPlayer* owner, BWAPI::BulletType type, BWAPI::Position position)
      : id_(id), owner_(owner), type_(type), position_(position) {}

  int getID() const override { return id_; }
  BWAPI::Player* getPlayer() const override;
  BWAPI::BulletType getType() const override { return type_; }
  BWAPI::Position getPosition() const override { return position_; }
  double getVelocityX() const override { return velocityX_; }
  double getVelocityY() const override { return velocityY_; }

  HostPlayer* owner() const { return owner_; }
  void setPosition(BWAPI::Position position) { position_ = position; }
  void setVelocity(double vx, double vy) { velocityX_ = vx, velocityY_ = vy; }
  // What the rules need to land it.
  HostUnit* source = nullptr;
  HostUnit* target = nullptr;
  BWAPI::Position targetPosition;
  int weaponId = -1;
  int framesLeft = 0;
  int hits = 1;  // hits the weapon deals when it lands (projectiles per shot times hits per attack)
  BWAPI::Position origin;      // where it was fired from
  HostUnit* missed = nullptr;  // the unit a missed shot was aimed at: it lands beside it, harmless to it
  int bounces = 0;             // (Glave Wurms) bounces made before this flight
  HostUnit* bouncedFrom = nullptr;  // (Glave Wurms) the unit this bounce left from, struck already

 private:
  int id_;
  HostPlayer* owner_;
  BWAPI::BulletType type_;
  BWAPI::Position position_;
  double velocityX_ = 0;
  double velocityY_ = 0;
};

}  // namespace host
