#pragma once
// The common shape of the game's small type identifiers (unit, tech, upgrade, weapon ... types):
// a plain int id with comparisons. Each family derives from it with its own table accessors, so a
// UnitType never compares equal to a TechType by accident.

namespace BWAPI {

template <class Derived>
class TypeId {
 public:
  constexpr explicit TypeId(int id) : id_(id) {}
  constexpr int getID() const { return id_; }

  friend constexpr bool operator==(Derived a, Derived b) { return a.id_ == b.id_; }
  friend constexpr bool operator!=(Derived a, Derived b) { return a.id_ != b.id_; }
  friend constexpr bool operator<(Derived a, Derived b) { return a.id_ < b.id_; }

 protected:
  int id_;
};

}  // namespace BWAPI
