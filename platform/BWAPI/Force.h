#pragma once
#include <string>

#include "BWAPI/HandleSet.h"

namespace BWAPI {

// A team of players as the host reports it.
class Force {
 public:
  virtual ~Force() = default;
  virtual int getID() const = 0;
  virtual std::string getName() const = 0;
  // The players of the force, by value.
  virtual PlayerSet getPlayers() const = 0;
};

}  // namespace BWAPI
