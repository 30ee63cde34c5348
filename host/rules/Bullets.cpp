// Bullets: a ranged shot flies from its source toward the target (following it) at its kind's speed
// and deals its damage where it lands; splash weapons hurt everything near the impact by distance.
// Melee weapons, and spells without a projectile, land at once. Psionic Storms are bullets that stand
// where they were cast and hurt what stands in them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

struct BulletSpeed {
  BWAPI::BulletType type;
  int speed;
};
constexpr BulletSpeed kBulletSpeeds[] = {
    {BWAPI::BulletTypes::Gemini_Missiles, kMissileSpeed},
    {BWAPI::BulletTypes::Longbolt_Missile, kMissileSpeed},
    {BWAPI::BulletTypes::Halo_Rockets, kMissileSpeed},
    {BWAPI::BulletTypes::Seeker_Spores, kMissileSpeed},
    {BWAPI::BulletTypes::Phase_Disruptor, kMissileSpeed},
    {BWAPI::BulletTypes::Glave_Wurm, kMissileSpeed},
    {BWAPI::BulletTypes::STA_STS_Cannon_Overlay, kMissileSpeed},
    {BWAPI::BulletTypes::Fragmentation_Grenade, kGrenadeSpeed},
    {BWAPI::BulletTypes::Lockdown, kSlowSpellSpeed},
    {BWAPI::BulletTypes::EMP_Missile, kSlowSpellSpeed},
    {BWAPI::BulletTypes::Yamato_Gun, kSlowSpellSpeed},
    {BWAPI::BulletTypes::Queen_Spell_Carrier, kSlowSpellSpeed},
    {BWAPI::BulletTypes::Plague_Cloud, kSlowSpellSpeed},
    {BWAPI::BulletTypes::Ensnare, kSlowSpellSpeed},
    {BWAPI::BulletTypes::Consume, kSlowSpellSpeed},
    {BWAPI::BulletTypes::Optical_Flare_Grenade, kSlowSpellSpeed},
};

int speedOf(BWAPI::BulletType type) {
  for (const BulletSpeed& entry : kBulletSpeeds)
    if (entry.type == type) return entry.speed;
  return kHitEffectSpeed;  // lasers, gauss rounds, tentacles: the hit shows at the target
}

bool isSpellExplosion(BWAPI::ExplosionType explosion) {
  return explosion != BWAPI::ExplosionTypes::Normal && explosion != BWAPI::ExplosionTypes::Radial_Splash &&
         explosion != BWAPI::ExplosionTypes::Enemy_Splash && explosion != BWAPI::ExplosionTypes::Air_Splash &&
         explosion != BWAPI::ExplosionTypes::Yamato_Gun && explosion != BWAPI::ExplosionTypes::None;
}

// Every unit near the impact takes the share of its distance band: inner full, median half, outer a
// quarter (burrowed units only the inner). Radial splash spares nobody; enemy and air splash spare
// the shooter's own units (but the target).
void splash(World& world, HostUnit* source, HostPlayer* owner, HostUnit* target, BWAPI::Position impact,
            BWAPI::WeaponType weapon, int hits) {
  const bool radial = weapon.explosionType() == BWAPI::ExplosionTypes::Radial_Splash;
  const int damage = weaponDamage(owner, weapon);
  std::vector<HostUnit*> victims;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    const BWAPI::UnitType type = unit->getType();
    if (unit->isLoaded() || type.isInvincible() || type.isSpell()) continue;
    if (type.isFlyer() ? !weapon.targetsAir() : !weapon.targetsGround()) continue;
    if (weapon.targetsNonBuilding() && type.isBuilding()) continue;
    if (!radial && unit != target && (unit->owner() == owner || unit == source)) continue;
    if (distanceToBox(impact, *unit) <= weapon.outerSplashRadius()) victims.push_back(unit);
  }
  for (HostUnit* unit : victims) {
    const double distance = distanceToBox(impact, *unit);
    int divisor = kOuterSplashDivisor;
    if (distance <= weapon.innerSplashRadius()) divisor = kInnerSplashDivisor;
    else if (unit->isBurrowed()) continue;
    else if (distance <= weapon.medianSplashRadius()) divisor = kMedianSplashDivisor;
    for (int hit = 0; hit < hits && unit->alive(); ++hit) dealDamage(world, source, *unit, damage / divisor, weapon);
  }
}

void land(World& world, HostUnit* source, HostPlayer* owner, HostUnit* target, BWAPI::Position impact,
          BWAPI::WeaponType weapon, int hits) {
  const BWAPI::ExplosionType explosion = weapon.explosionType();
  if (isSpellExplosion(explosion)) return applySpell(world, source, owner, weapon, target, impact);
  if (weapon.outerSplashRadius() > 0 && explosion != BWAPI::ExplosionTypes::Normal)
    return splash(world, source, owner, target, impact, weapon, hits);
  if (target == nullptr || !target->alive() || target->isLoaded()) return;
  const int damage = weaponDamage(owner, weapon);
  for (int hit = 0; hit < hits && target->alive(); ++hit) dealDamage(world, source, *target, damage, weapon);
}

// Velocity of one frame's flight from `from` toward `to` at `speed`, not past the target.
void aim(HostBullet& bullet, BWAPI::Position to, int speed) {
  const double dx = to.x - bullet.getPosition().x, dy = to.y - bullet.getPosition().y;
  const double length = std::hypot(dx, dy);
  if (length <= speed) bullet.setVelocity(dx, dy);
  else bullet.setVelocity(dx / length * speed, dy / length * speed);
}

}  // namespace

double distanceToBox(BWAPI::Position point, const HostUnit& unit) {
  const int dx = std::max({0, unit.left() - point.x, point.x - (unit.right() - 1)});
  const int dy = std::max({0, unit.top() - point.y, point.y - (unit.bottom() - 1)});
  return std::hypot(dx, dy);
}

void launch(World& world, HostUnit& source, HostUnit* target, BWAPI::Position position, BWAPI::WeaponType weapon,
            int hits) {
  const BWAPI::BulletType kind = weapon.bulletType();
  if (target != nullptr) position = target->getPosition();
  if (kind == BWAPI::BulletTypes::Melee || kind == BWAPI::BulletTypes::None)
    return land(world, &source, source.owner(), target, position, weapon, hits);
  HostBullet* bullet = world.addBullet(source.owner(), kind, source.getPosition());
  bullet->source = &source;
  bullet->target = target;
  bullet->targetPosition = position;
  bullet->weaponId = weapon.getID();
  bullet->hits = hits;
  aim(*bullet, position, speedOf(kind));
}

void placeStorm(World& world, HostPlayer* owner, BWAPI::Position position) {
  HostBullet* storm = world.addBullet(owner, BWAPI::BulletTypes::Psionic_Storm, position);
  storm->targetPosition = position;
  storm->weaponId = BWAPI::WeaponTypes::Psionic_Storm.getID();
  storm->framesLeft = kStormTicks * kStatusTick;
}

void advanceBullets(World& world) {
  // A snapshot: landing may launch or remove nothing else, but the set must not change under the walk.
  std::vector<HostBullet*> flying;
  for (BWAPI::Bullet* handle : world.bullets()) flying.push_back(static_cast<HostBullet*>(handle));
  for (HostBullet* bullet : flying) {
    const BWAPI::WeaponType weapon(bullet->weaponId);
    if (weapon == BWAPI::WeaponTypes::Psionic_Storm) {
      stepStorm(world, *bullet);
      if (--bullet->framesLeft <= 0) world.removeBullet(bullet);
      continue;
    }
    HostUnit* target = bullet->target;
    if (target != nullptr && target->alive() && !target->isLoaded()) bullet->targetPosition = target->getPosition();
    else target = nullptr;
    const int speed = speedOf(bullet->getType());
    aim(*bullet, bullet->targetPosition, speed);
    if (bullet->getPosition().getDistance(bullet->targetPosition) <= speed) {
      HostUnit* source = bullet->source != nullptr && bullet->source->alive() ? bullet->source : nullptr;
      land(world, source, bullet->owner(), target, bullet->targetPosition, weapon, bullet->hits);
      world.removeBullet(bullet);
      continue;
    }
    bullet->setPosition({bullet->getPosition().x + static_cast<int>(std::lround(bullet->getVelocityX())),
                         bullet->getPosition().y + static_cast<int>(std::lround(bullet->getVelocityY()))});
  }
}

}  // namespace host::rules
