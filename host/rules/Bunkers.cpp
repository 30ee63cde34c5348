// Loading: a unit walks to its player's completed bunker or transport and goes in while there is
// room (a Bunker takes four one-slot Terran infantry). Loaded units are inside: off the map, unseen,
// unable to take orders but stop. When the bunker or transport is gone, a bunker's passengers step
// out around where it stood, each on a spot of its own, as the game puts unloaded units side by side
// (those of a flying transport die with it).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "host/rules/Activities.h"
#include "host/rules/GameConstants.h"
#include "host/rules/Movement.h"
#include "host/rules/Pathing.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

int spaceUsed(const HostUnit& transport) {
  return std::accumulate(transport.loadedUnits().begin(), transport.loadedUnits().end(), 0,
                         [](int sum, const HostUnit* unit) { return sum + unit->getType().spaceRequired(); });
}

bool fits(const HostUnit& passenger, const HostUnit& transport) {
  const BWAPI::UnitType kind = passenger.getType();
  if (transport.getType() == BWAPI::UnitTypes::Terran_Bunker &&
      (kind.getRace() != BWAPI::Races::Terran || !kind.isOrganic() || kind.spaceRequired() != 1))
    return false;
  return kind.spaceRequired() > 0 && spaceUsed(transport) + kind.spaceRequired() <= transport.getType().spaceProvided();
}

void becomeIdle(World& world, HostUnit& unit) {
  halt(world, unit);
  unit.setActivity(Activity::Idle);
}

// Passengers look for a spot this far (pixels) around the bunker's box, on a lattice of this step.
constexpr int kUnloadReach = 3 * 32;
constexpr int kUnloadStep = 4;

PixelRect boxAt(BWAPI::UnitType type, BWAPI::Position centre) {
  return {centre.x - type.dimensionLeft(), centre.y - type.dimensionUp(), centre.x + type.dimensionRight() + 1,
          centre.y + type.dimensionDown() + 1};
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double gapBetween(const PixelRect& a, const PixelRect& b) {
  const int dx = std::max({0, b.left - a.right, a.left - b.right});
  const int dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

bool onOpenGround(World& world, const PixelRect& box) {
  const MapData& map = world.map();
  if (box.left < 0 || box.top < 0 || box.right > map.width * 32 || box.bottom > map.height * 32) return false;
  const std::vector<unsigned char>& passable = passableGrid(world);
  for (int y = box.top / 8; y <= (box.bottom - 1) / 8; ++y)
    for (int x = box.left / 8; x <= (box.right - 1) / 8; ++x)
      if (passable[static_cast<std::size_t>(y * map.walkWidth() + x)] == 0) return false;
  return true;
}

// Where each passenger of a fallen bunker steps out: the spots nearest the bunker's box (then nearest
// its centre) on open ground outside it, clear of every ground unit and of the passengers already out.
// When the ground around is that crowded, a spot clear of the other passengers only; failing that, the
// bunker's centre.
std::vector<BWAPI::Position> spotsAround(World& world, const HostUnit& bunker) {
  const PixelRect area = boxOf(bunker);
  const BWAPI::Position centre = bunker.getPosition();
  std::vector<PixelRect> standing;
  for (BWAPI::Unit* handle : world.liveUnits()) {
    const auto* unit = static_cast<const HostUnit*>(handle);
    if (unit->isLoaded() || unit->getType().isFlyer() || unit->getType().isBuilding() || unit->getType().isSpell()) continue;
    const PixelRect box = boxOf(*unit);
    if (gapBetween(box, area) <= kUnloadReach + 2 * kUnloadStep) standing.push_back(box);
  }
  std::vector<BWAPI::Position> spots;
  std::vector<PixelRect> placed;
  for (const HostUnit* passenger : bunker.loadedUnits()) {
    if (!passenger->alive()) {
      spots.push_back(centre);
      continue;
    }
    const BWAPI::UnitType type = passenger->getType();
    // Spots are taken ring by ring around the box (a lattice step wide), nearest the centre first.
    struct Candidate {
      int ring;
      double fromCentre;
      BWAPI::Position at;
    };
    std::vector<Candidate> candidates;
    for (int y = area.top - kUnloadReach; y <= area.bottom + kUnloadReach; y += kUnloadStep)
      for (int x = area.left - kUnloadReach; x <= area.right + kUnloadReach; x += kUnloadStep) {
        const BWAPI::Position at(x, y);
        const PixelRect box = boxAt(type, at);
        if (overlaps(box, area)) continue;
        candidates.push_back({static_cast<int>(gapBetween(box, area)) / kUnloadStep, at.getDistance(centre), at});
      }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      if (a.ring != b.ring) return a.ring < b.ring;
      if (a.fromCentre != b.fromCentre) return a.fromCentre < b.fromCentre;
      return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
    });
    BWAPI::Position chosen = BWAPI::Positions::None;
    for (bool avoidUnits : {true, false}) {
      for (const Candidate& candidate : candidates) {
        const PixelRect box = boxAt(type, candidate.at);
        const auto clashes = [&](const PixelRect& other) { return overlaps(box, other); };
        if (std::any_of(placed.begin(), placed.end(), clashes)) continue;
        if (avoidUnits && std::any_of(standing.begin(), standing.end(), clashes)) continue;
        if (!onOpenGround(world, box)) continue;
        chosen = candidate.at;
        break;
      }
      if (chosen != BWAPI::Positions::None) break;
    }
    if (chosen == BWAPI::Positions::None) chosen = centre;
    spots.push_back(chosen);
    placed.push_back(boxAt(type, chosen));
  }
  return spots;
}

}  // namespace

bool startLoad(World& world, HostUnit& passenger, HostUnit& transport) {
  if (&passenger == &transport || passenger.isLoaded() || !passenger.isCompleted() || !transport.isCompleted() ||
      transport.owner() != passenger.owner() || !passenger.getType().canMove() || !fits(passenger, transport))
    return false;
  halt(world, passenger);
  passenger.setActivity(Activity::Load, &transport, transport.getPosition());
  passenger.setAttackTarget(nullptr);
  return true;
}

void stepLoad(World& world, HostUnit& passenger) {
  HostUnit* transport = passenger.orderTarget();
  if (transport == nullptr || !transport->alive() || !fits(passenger, *transport)) return becomeIdle(world, passenger);
  if (approachUnit(world, passenger, *transport, kLoadReach) != MoveStatus::Arrived) return;
  becomeIdle(world, passenger);
  passenger.setTransport(transport);
  transport->loaded().push_back(&passenger);
  passenger.setPosition(transport->getPosition());
}

void stepTransport(World& world, HostUnit& transport) {
  if (transport.alive() || transport.loadedUnits().empty()) return;
  const bool bunker = transport.getType().isBuilding();
  const std::vector<BWAPI::Position> spots = bunker ? spotsAround(world, transport) : std::vector<BWAPI::Position>{};
  for (std::size_t i = 0; i < transport.loaded().size(); ++i) {
    HostUnit* passenger = transport.loaded()[i];
    passenger->setTransport(nullptr);
    if (!passenger->alive()) continue;
    if (bunker) placeAt(world, *passenger, spots[i]);
    else world.killUnit(passenger);
  }
  transport.loaded().clear();
}

}  // namespace host::rules
