// One frame of motion along a planned path. Speeds are the type table's pixels per frame; units
// whose table acceleration is above 1 speed up and slow down at that many 1/256 pixels per frame per
// frame, the others (whose motion the game drives by animation) move at their average speed at once.
#include "host/rules/Movement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/rules/GameConstants.h"
#include "host/rules/Pathing.h"
#include "host/rules/WorldState.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

// A goal that moved less than this since the path was planned keeps the path.
constexpr int kReplanDistance = 16;
constexpr double kFullTurn = 256;  // directions in a whole turn
// A unit turns in place until it faces its way within this many directions, then moves.
constexpr double kFacingTolerance = 16;

// Turns toward the next waypoint at the type's turn rate; true when the unit faces it closely enough to move.
bool turnToward(const HostUnit& unit, UnitState& state, BWAPI::Position next) {
  const double dx = next.x - state.x, dy = next.y - state.y;
  if (dx == 0 && dy == 0) return true;
  const double wanted = std::fmod(std::atan2(dx, -dy) / (2 * std::numbers::pi) * kFullTurn + kFullTurn, kFullTurn);
  double difference = std::fmod(wanted - state.facing + 1.5 * kFullTurn, kFullTurn) - kFullTurn / 2;
  const double rate = unit.getType().turnRadius();
  if (rate <= 0 || std::abs(difference) <= rate) {
    state.facing = wanted;
    return true;
  }
  state.facing = std::fmod(state.facing + (difference > 0 ? rate : -rate) + kFullTurn, kFullTurn);
  difference = std::fmod(wanted - state.facing + 1.5 * kFullTurn, kFullTurn) - kFullTurn / 2;
  return std::abs(difference) <= kFacingTolerance;
}

struct SpeedUpgrade {
  BWAPI::UnitType unit;
  BWAPI::UpgradeType upgrade;
};
constexpr SpeedUpgrade kSpeedUpgrades[] = {
    {BWAPI::UnitTypes::Terran_Vulture, BWAPI::UpgradeTypes::Ion_Thrusters},
};

void syncExact(UnitState& state, const HostUnit& unit) {
  const BWAPI::Position shown(static_cast<int>(std::lround(state.x)), static_cast<int>(std::lround(state.y)));
  if (!state.exact || shown != unit.getPosition()) {
    // Someone (a test, a rule) put the unit somewhere: start from there.
    state.x = unit.getPosition().x, state.y = unit.getPosition().y;
    state.exact = true;
  }
}

void plan(World& world, HostUnit& unit, UnitState& state, BWAPI::Position goal, BWAPI::Position key,
          const PixelRect& goalArea) {
  state.path.clear();
  state.pathIndex = 0;
  state.facedIndex = static_cast<std::size_t>(-1);
  state.pathGoal = key;
  state.pathVersion = world.blockersVersion();
  state.unreachable = false;
  const BWAPI::Position from = unit.getPosition();
  if (unit.getType().isFlyer() || lineClear(world, from, goal, goalArea)) {
    state.path.push_back(goal);
    return;
  }
  state.unreachable = !findPath(world, from, goal, goalArea, state.path);
}

bool needsPlan(const World& world, const UnitState& state, BWAPI::Position key) {
  if (state.pathIndex >= state.path.size()) return true;
  if (state.pathGoal.getDistance(key) > kReplanDistance) return true;
  return state.pathVersion != world.blockersVersion();
}

// Advances along the path by this frame's speed; true when the path's end was reached.
bool advance(World& world, HostUnit& unit, UnitState& state) {
  const BWAPI::UnitType type = unit.getType();
  if (state.facedIndex != state.pathIndex) {
    if (!turnToward(unit, state, state.path[state.pathIndex])) {
      state.speed = 0;
      return false;
    }
    state.facedIndex = state.pathIndex;
  }
  const double top = topSpeedOf(unit);
  const BWAPI::Position end = state.path.back();
  const double toEnd = std::sqrt((end.x - state.x) * (end.x - state.x) + (end.y - state.y) * (end.y - state.y));
  if (type.acceleration() > 1) {
    const double accel = static_cast<double>(type.acceleration()) / kFixedOne;
    const bool lastLeg = state.pathIndex + 1 == state.path.size();
    const double stopping = state.speed * state.speed / (2 * accel);
    if (lastLeg && toEnd <= stopping) state.speed = std::max(accel, state.speed - accel);
    else state.speed = std::min(top, state.speed + accel);
  } else {
    state.speed = top;
  }
  double budget = state.speed;
  while (budget > 0 && state.pathIndex < state.path.size()) {
    const BWAPI::Position next = state.path[state.pathIndex];
    const double dx = next.x - state.x, dy = next.y - state.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= budget) {
      state.x = next.x, state.y = next.y;
      budget -= length;
      ++state.pathIndex;
    } else {
      state.x += dx / length * budget;
      state.y += dy / length * budget;
      budget = 0;
    }
  }
  unit.setPosition({static_cast<int>(std::lround(state.x)), static_cast<int>(std::lround(state.y))});
  (void)world;
  return state.pathIndex >= state.path.size();
}

// `key` names the goal for replanning: the goal point itself, or the centre of the unit or area
// approached (whose nearest point shifts as the unit moves).
MoveStatus stepToward(World& world, HostUnit& unit, BWAPI::Position goal, BWAPI::Position key, const PixelRect& goalArea) {
  if (topSpeedOf(unit) <= 0) return MoveStatus::Unreachable;
  UnitState& state = unitState(world, unit);
  syncExact(state, unit);
  if (needsPlan(world, state, key)) plan(world, unit, state, goal, key, goalArea);
  unit.setMoving(true);
  if (advance(world, unit, state)) {
    const bool unreachable = state.unreachable;
    halt(world, unit);
    return unreachable ? MoveStatus::Unreachable : MoveStatus::Arrived;
  }
  return MoveStatus::Moving;
}

BWAPI::Position clampInto(BWAPI::Position p, const PixelRect& rect) {
  return {std::clamp(p.x, rect.left, rect.right - 1), std::clamp(p.y, rect.top, rect.bottom - 1)};
}

}  // namespace

double topSpeedOf(const HostUnit& unit) {
  double speed = unit.getType().topSpeed();
  bool boosted = unit.isStimmed();
  for (const SpeedUpgrade& entry : kSpeedUpgrades)
    if (entry.unit == unit.getType() && unit.owner() != nullptr && unit.owner()->upgradeLevel(entry.upgrade) > 0)
      boosted = true;
  if (boosted && speed > 0) speed = std::max(kMinBoostedSpeed, speed * kSpeedBoostFactor);
  if (unit.isEnsnared()) speed /= 2;
  return speed;
}

double edgeDistance(const HostUnit& a, const HostUnit& b) {
  const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
  const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

MoveStatus approachPosition(World& world, HostUnit& unit, BWAPI::Position goal, int reach) {
  if (unit.getPosition().getDistance(goal) <= reach) {
    halt(world, unit);
    return MoveStatus::Arrived;
  }
  return stepToward(world, unit, goal, goal, {});
}

MoveStatus approachUnit(World& world, HostUnit& unit, const HostUnit& target, int reach) {
  if (edgeDistance(unit, target) <= reach) {
    halt(world, unit);
    return MoveStatus::Arrived;
  }
  const PixelRect box = boxOf(target);
  const MoveStatus status = stepToward(world, unit, clampInto(unit.getPosition(), box), target.getPosition(), box);
  if (status != MoveStatus::Moving) return edgeDistance(unit, target) <= reach ? MoveStatus::Arrived : status;
  if (edgeDistance(unit, target) <= reach) {
    halt(world, unit);
    return MoveStatus::Arrived;
  }
  return MoveStatus::Moving;
}

MoveStatus approachArea(World& world, HostUnit& unit, int left, int top, int right, int bottom, int reach) {
  const PixelRect area{left, top, right, bottom};
  auto gap = [&] {
    const int dx = std::max({0, left - unit.right(), unit.left() - right});
    const int dy = std::max({0, top - unit.bottom(), unit.top() - bottom});
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
  };
  if (gap() <= reach) {
    halt(world, unit);
    return MoveStatus::Arrived;
  }
  const MoveStatus status =
      stepToward(world, unit, clampInto(unit.getPosition(), area), {(left + right) / 2, (top + bottom) / 2}, area);
  if (gap() <= reach) {
    halt(world, unit);
    return MoveStatus::Arrived;
  }
  return status;
}

void halt(World& world, HostUnit& unit) {
  UnitState& state = unitState(world, unit);
  state.speed = 0;
  state.path.clear();
  state.pathIndex = 0;
  state.facedIndex = static_cast<std::size_t>(-1);
  state.pathGoal = BWAPI::Positions::None;
  unit.setMoving(false);
}

void placeAt(World& world, HostUnit& unit, BWAPI::Position position) {
  unit.setPosition(position);
  UnitState& state = unitState(world, unit);
  state.x = position.x, state.y = position.y;
  state.exact = true;
  halt(world, unit);
}

}  // namespace host::rules
