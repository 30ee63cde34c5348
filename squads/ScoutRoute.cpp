// The Vultures' route over the map's base locations, nearest regions first.
#include <deque>
#include <set>

#include <BWTA.h>

#include "squads/Scouting.h"

namespace {

void appendTarget(std::list<std::unique_ptr<BWAPI::Position>>& targets, BWAPI::Position position) {
  targets.push_back(std::make_unique<BWAPI::Position>(position));
}

// The region across the chokepoint from the one being walked.
BWTA::Region* across(const BWTA::Chokepoint* chokepoint, const BWTA::Region* from) {
  const auto& [first, second] = chokepoint->getRegions();
  return first == from ? second : first;
}

}  // namespace

ScoutRoute::ScoutRoute() {
  const BWTA::BaseLocation* start = BWTA::getStartLocation(BWAPI::Broodwar->self());
  BWTA::Region* home = start != nullptr ? start->getRegion() : nullptr;
  if (home != nullptr) {
    // The home region's own bases are not visited: the walk starts beyond it. A region without
    // bases adds nothing but is still walked through, so the bases behind it are reached.
    std::deque<BWTA::Region*> queue{home};
    std::set<BWTA::Region*> visited{home};
    appendTarget(targets, home->getCenter());
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const BWTA::Region* region = queue[i];
      for (const BWTA::Chokepoint* chokepoint : region->getChokepoints()) {
        BWTA::Region* neighbour = across(chokepoint, region);
        if (neighbour == nullptr || !visited.insert(neighbour).second) continue;
        queue.push_back(neighbour);
        for (const BWTA::BaseLocation* base : neighbour->getBaseLocations()) appendTarget(targets, base->getPosition());
      }
    }
  }
  cursor = targets.end();
}

BWAPI::Position* ScoutRoute::restart() {
  cursor = targets.begin();
  return cursor == targets.end() ? nullptr : cursor->get();
}

BWAPI::Position* ScoutRoute::nextTarget() {
  // Past the end the cursor stays at the end rather than wrapping round to the first target.
  if (cursor == targets.end()) return nullptr;
  ++cursor;
  return cursor == targets.end() ? nullptr : cursor->get();
}
