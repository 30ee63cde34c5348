#include "BWTA/Region.h"

#include <algorithm>
#include <tuple>

#include "BWTA/BaseLocation.h"

namespace BWTA {

bool ChokepointOrder::operator()(const Chokepoint* a, const Chokepoint* b) const {
  if (region == nullptr) return a->getID() < b->getID();
  return std::make_tuple(region->chokepointRank(a), a->getID()) < std::make_tuple(region->chokepointRank(b), b->getID());
}

void Region::setChokepointOrder(std::vector<const Chokepoint*> order) {
  // The set's order changes with the ranks: take the chokepoints out, rank, and file them again.
  const std::vector<Chokepoint*> chokepoints(chokepoints_.begin(), chokepoints_.end());
  chokepoints_.clear();
  chokepointOrder_ = std::move(order);
  chokepoints_.insert(chokepoints.begin(), chokepoints.end());
}

std::size_t Region::chokepointRank(const Chokepoint* chokepoint) const {
  return static_cast<std::size_t>(std::find(chokepointOrder_.begin(), chokepointOrder_.end(), chokepoint) - chokepointOrder_.begin());
}

}  // namespace BWTA
