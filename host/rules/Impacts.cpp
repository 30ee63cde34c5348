// Impacts: what a shot does where it lands. A plain shot hurts its target. A splash weapon hurts
// every unit near the blast by its distance band; radial splash spares nobody, enemy and air splash
// spare the shooter's own units (but its target). A missed shot never hurts the unit it missed,
// though its splash may hurt others where it lands. Two weapons spread their blast their own way: a
// Lurker's spines strike once every unit along a line from the Lurker toward where they were aimed,
// to the weapon's reach; a Firebat's flame bursts in three spots along its line of fire, centred on
// the target.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "host/rules/CombatConstants.h"
#include "host/rules/CombatParts.h"
#include "host/rules/CombatRules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

bool isSpellExplosion(BWAPI::ExplosionType explosion) {
  return explosion != BWAPI::ExplosionTypes::Normal && explosion != BWAPI::ExplosionTypes::Radial_Splash &&
         explosion != BWAPI::ExplosionTypes::Enemy_Splash && explosion != BWAPI::ExplosionTypes::Air_Splash &&
         explosion != BWAPI::ExplosionTypes::Yamato_Gun && explosion != BWAPI::ExplosionTypes::None;
}

// Whether the blast may hurt the unit at all, wherever it stands.
bool exposed(const Impact& impact, const HostUnit& unit) {
  const BWAPI::UnitType type = unit.getType();
  const BWAPI::WeaponType weapon = impact.weapon;
  if (unit.isLoaded() || type.isInvincible() || type.isSpell() || &unit == impact.missed) return false;
  if (type.isFlyer() ? !weapon.targetsAir() : !weapon.targetsGround()) return false;
  if (weapon.targetsNonBuilding() && type.isBuilding()) return false;
  if (weapon.explosionType() == BWAPI::ExplosionTypes::Radial_Splash || &unit == impact.target) return true;
  return unit.owner() != impact.owner && &unit != impact.source;
}

// Every exposed unit takes `hits` hits of its band's share, at the distance `distanceOf` measures
// from the blast to it.
template <typename Distance>
void splash(World& world, const Impact& impact, int hits, Distance distanceOf) {
  const int damage = weaponDamage(impact.owner, impact.weapon) / impact.share;
  std::vector<std::pair<HostUnit*, int>> victims;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    auto* unit = static_cast<HostUnit*>(handle);
    if (!exposed(impact, *unit)) continue;
    const int divisor = splashDivisor(impact.weapon, distanceOf(*unit), unit->isBurrowed());
    if (divisor > 0) victims.emplace_back(unit, divisor);
  }
  for (const auto& [unit, divisor] : victims)
    for (int hit = 0; hit < hits && unit->alive(); ++hit)
      dealDamage(world, impact.source, *unit, damage / divisor, impact.weapon);
}

void splashAround(World& world, const Impact& impact, BWAPI::Position spot, int hits) {
  splash(world, impact, hits, [spot](const HostUnit& unit) { return distanceToBox(spot, unit); });
}

// The unit vector from the shot's origin toward where it lands (east when the two meet).
std::pair<double, double> lineOfFire(const Impact& impact) {
  const double dx = impact.at.x - impact.origin.x, dy = impact.at.y - impact.origin.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return {1.0, 0.0};
  return {dx / length, dy / length};
}

// The spines reach as every weapon does, edge to edge: the weapon's range beyond the Lurker's own
// box. The target stands on the line it was aimed along; every other unit within the splash radius
// of the line is struck too, each once.
void spineLine(World& world, const Impact& impact) {
  const auto [ux, uy] = lineOfFire(impact);
  const BWAPI::UnitType lurker = impact.weapon.whatUses();
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const double toEdgeX = ux == 0 ? kNever : (ux > 0 ? lurker.dimensionRight() : lurker.dimensionLeft()) / std::abs(ux);
  const double toEdgeY = uy == 0 ? kNever : (uy > 0 ? lurker.dimensionDown() : lurker.dimensionUp()) / std::abs(uy);
  const int range = impact.source != nullptr ? weaponRange(*impact.source, impact.weapon) : impact.weapon.maxRange();
  const double reach = range + std::min(toEdgeX, toEdgeY);
  const BWAPI::Position end(static_cast<int>(std::lround(impact.origin.x + ux * reach)),
                            static_cast<int>(std::lround(impact.origin.y + uy * reach)));
  splash(world, impact, impact.hits, [&](const HostUnit& unit) {
    return &unit == impact.target ? 0.0 : distanceToBox(impact.origin, end, unit);
  });
}

// The flame's bursts, one per hit, a fixed step apart along the line of fire, the middle one where
// the shot lands.
void flameBursts(World& world, const Impact& impact) {
  const auto [ux, uy] = lineOfFire(impact);
  for (int burst = 0; burst < impact.hits; ++burst) {
    const double offset = (burst - (impact.hits - 1) / 2.0) * kFlameBurstSpacing;
    splashAround(world, impact,
                 {static_cast<int>(std::lround(impact.at.x + ux * offset)),
                  static_cast<int>(std::lround(impact.at.y + uy * offset))},
                 1);
  }
}

double distanceToSegment(double px, double py, BWAPI::Position from, BWAPI::Position to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double along = lengthSquared == 0 ? 0 : ((px - from.x) * dx + (py - from.y) * dy) / lengthSquared;
  const double t = std::clamp(along, 0.0, 1.0);
  return std::hypot(px - (from.x + t * dx), py - (from.y + t * dy));
}

// Whether the segment passes through the box [left, right] x [top, bottom] (clipped against each side).
bool crossesBox(BWAPI::Position from, BWAPI::Position to, double left, double top, double right, double bottom) {
  double enter = 0, leave = 1;
  const double dx = to.x - from.x, dy = to.y - from.y;
  const std::array<std::pair<double, double>, 4> sides = {
      std::pair{-dx, from.x - left}, {dx, right - from.x}, {-dy, from.y - top}, {dy, bottom - from.y}};
  for (const auto& [towards, room] : sides) {
    if (towards == 0) {
      if (room < 0) return false;
      continue;
    }
    const double t = room / towards;
    if (towards < 0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

int splashDivisor(BWAPI::WeaponType weapon, double distance, bool burrowed) {
  if (distance <= weapon.innerSplashRadius()) return kInnerSplashDivisor;
  if (burrowed || distance > weapon.outerSplashRadius()) return 0;
  return distance <= weapon.medianSplashRadius() ? kMedianSplashDivisor : kOuterSplashDivisor;
}

double distanceToBox(BWAPI::Position point, const HostUnit& unit) {
  const int dx = std::max({0, unit.left() - point.x, point.x - (unit.right() - 1)});
  const int dy = std::max({0, unit.top() - point.y, point.y - (unit.bottom() - 1)});
  return std::hypot(dx, dy);
}

double distanceToBox(BWAPI::Position from, BWAPI::Position to, const HostUnit& unit) {
  const int left = unit.left(), top = unit.top(), right = unit.right() - 1, bottom = unit.bottom() - 1;
  if (crossesBox(from, to, left, top, right, bottom)) return 0;
  // Apart, the nearest two points are an end of the segment and the box, or a corner and the segment.
  double nearest = std::min(distanceToBox(from, unit), distanceToBox(to, unit));
  for (const int x : {left, right})
    for (const int y : {top, bottom}) nearest = std::min(nearest, distanceToSegment(x, y, from, to));
  return nearest;
}

void land(World& world, const Impact& impact) {
  const BWAPI::WeaponType weapon = impact.weapon;
  const BWAPI::ExplosionType explosion = weapon.explosionType();
  if (isSpellExplosion(explosion)) return applySpell(world, impact.source, impact.owner, weapon, impact.target, impact.at);
  if (weapon.bulletType() == BWAPI::BulletTypes::Subterranean_Spines) return spineLine(world, impact);
  if (weapon == BWAPI::WeaponTypes::Flame_Thrower) return flameBursts(world, impact);
  if (weapon.outerSplashRadius() > 0 && explosion != BWAPI::ExplosionTypes::Normal)
    return splashAround(world, impact, impact.at, impact.hits);
  HostUnit* target = impact.target;
  if (target == nullptr || !target->alive() || target->isLoaded()) return;
  const int damage = weaponDamage(impact.owner, weapon) / impact.share;
  for (int hit = 0; hit < impact.hits && target->alive(); ++hit)
    dealDamage(world, impact.source, *target, damage, weapon);
}

}  // namespace host::rules
