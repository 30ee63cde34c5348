#pragma once
// Ordered sets of host handles. A set iterates by the handle's id (for units: creation order),
// never by address, so that every walk over the host's sets is the same on every run.
#include <set>

namespace BWAPI {

template <class T>
struct ByID {
  bool operator()(const T* a, const T* b) const { return a->getID() < b->getID(); }
};

template <class T>
using HandleSet = std::set<T*, ByID<T>>;

class Unit;
class Player;
class Force;
class Bullet;
using UnitSet = HandleSet<Unit>;
using PlayerSet = HandleSet<Player>;
using ForceSet = HandleSet<Force>;
using BulletSet = HandleSet<Bullet>;

}  // namespace BWAPI
