// Bullets: a ranged shot flies from its source toward the target (following it) at its kind's speed
// and lands (Impacts.cpp) when it gets there; a shot whose target died or went inside flies on to
// where the target was last and lands there, with no target to hurt. A missed shot flies to its spot
// beside the target. A Glave Wurm bounces on from the unit it struck, twice. Melee weapons, and spells
// without a projectile, land at once. Psionic Storms are bullets that stand where they were cast and
// hurt what stands in them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/rules/Movement.h"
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

// Velocity of one frame's flight from `from` toward `to` at `speed`, not past the target.
void aim(HostBullet& bullet, BWAPI::Position to, int speed) {
  const double dx = to.x - bullet.getPosition().x, dy = to.y - bullet.getPosition().y;
  const double length = std::hypot(dx, dy);
  if (length <= speed) bullet.setVelocity(dx, dy);
  else bullet.setVelocity(dx / length * speed, dy / length * speed);
}

HostBullet* fly(World& world, HostPlayer* owner, HostUnit* source, BWAPI::Position from, HostUnit* target,
                BWAPI::Position position, BWAPI::WeaponType weapon, int hits) {
  HostBullet* bullet = world.addBullet(owner, weapon.bulletType(), from);
  bullet->source = source;
  bullet->target = target;
  bullet->targetPosition = position;
  bullet->origin = from;
  bullet->weaponId = weapon.getID();
  bullet->hits = hits;
  aim(*bullet, position, speedOf(weapon.bulletType()));
  return bullet;
}

// The damage divisor of a glave's flight after its bounces: a third, then a ninth.
int glaveShare(int bounces) {
  int share = 1;
  for (int bounce = 0; bounce < bounces; ++bounce) share *= kGlaveBounceDivisor;
  return share;
}

// A Glave Wurm that struck its target bounces on to the nearest unit it may strike within its range of
// the struck one, never back to a unit it struck before.
void bounceGlave(World& world, const HostBullet& glave, HostUnit& struck) {
  if (glave.bounces >= kGlaveBounces) return;
  const BWAPI::WeaponType weapon(glave.weaponId);
  HostUnit* next = nullptr;
  double nearest = 0;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (unit == &struck || unit == glave.bouncedFrom || !canStrike(world, glave.owner(), weapon, *unit)) continue;
    const double distance = edgeDistance(struck, *unit);
    if (distance > weapon.maxRange() || (next != nullptr && distance >= nearest)) continue;
    next = unit, nearest = distance;
  }
  if (next == nullptr) return;
  HostBullet* bounce =
      fly(world, glave.owner(), glave.source, struck.getPosition(), next, next->getPosition(), weapon, glave.hits);
  bounce->bounces = glave.bounces + 1;
  bounce->bouncedFrom = &struck;
}

}  // namespace

void launch(World& world, HostUnit& source, HostUnit* target, BWAPI::Position position, BWAPI::WeaponType weapon,
            int hits, HostUnit* missed) {
  const BWAPI::BulletType kind = weapon.bulletType();
  if (target != nullptr) position = target->getPosition();
  if (kind == BWAPI::BulletTypes::Melee || kind == BWAPI::BulletTypes::None) {
    return land(world, {.source = &source, .owner = source.owner(), .target = target, .missed = missed,
                        .origin = source.getPosition(), .at = position, .weapon = weapon, .hits = hits});
  }
  fly(world, source.owner(), &source, source.getPosition(), target, position, weapon, hits)->missed = missed;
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
      land(world, {.source = source, .owner = bullet->owner(), .target = target, .missed = bullet->missed,
                   .origin = bullet->origin, .at = bullet->targetPosition, .weapon = weapon, .hits = bullet->hits,
                   .share = glaveShare(bullet->bounces)});
      if (weapon == BWAPI::WeaponTypes::Glave_Wurm && target != nullptr) bounceGlave(world, *bullet, *target);
      world.removeBullet(bullet);
      continue;
    }
    bullet->setPosition({bullet->getPosition().x + static_cast<int>(std::lround(bullet->getVelocityX())),
                         bullet->getPosition().y + static_cast<int>(std::lround(bullet->getVelocityY()))});
  }
}

}  // namespace host::rules
