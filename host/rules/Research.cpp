// Research and upgrades: one at a time per building, paid when started, done after the tech's or the
// level's time. A tech may need another building (Lurker Aspect a Lair) and an upgrade's later levels
// may too; a tech or upgrade level under way in one building cannot be started in another. A Lair
// or Hive does what a Hatchery (or Lair) researches.
#include "host/rules/Activities.h"
#include "host/rules/Rules.h"
#include "host/world/World.h"

namespace host::rules {
namespace {

template <class Test>
bool anyOwnUnit(const HostPlayer& player, Test test) {
  for (BWAPI::Unit* unit : player.ownUnits())
    if (test(*static_cast<const HostUnit*>(unit))) return true;
  return false;
}

}  // namespace

bool startResearch(World& world, HostUnit& building, BWAPI::TechType tech) {
  HostPlayer& player = *building.owner();
  if (!countsAs(building.getType(), tech.whatResearches()) || isBusy(building) || player.hasResearched(tech))
    return false;
  if (tech.requiredUnit() != BWAPI::UnitTypes::None && !ownsCompleted(player, tech.requiredUnit())) return false;
  if (anyOwnUnit(player, [&](const HostUnit& unit) { return unit.researchingTech() == tech; })) return false;
  if (!canPay(player, tech.mineralPrice(), tech.gasPrice())) return false;
  pay(player, tech.mineralPrice(), tech.gasPrice());
  building.setResearching(tech);
  building.setProgressFramesLeft(tech.researchTime());
  (void)world;
  return true;
}

bool startUpgrade(World& world, HostUnit& building, BWAPI::UpgradeType upgrade) {
  HostPlayer& player = *building.owner();
  const int level = player.upgradeLevel(upgrade) + 1;
  if (!countsAs(building.getType(), upgrade.whatUpgrades()) || isBusy(building) || level > upgrade.maxRepeats())
    return false;
  if (anyOwnUnit(player, [&](const HostUnit& unit) { return unit.upgradingType() == upgrade; })) return false;
  const BWAPI::UnitType needed = upgrade.whatsRequired(level);
  if (needed != BWAPI::UnitTypes::None && !ownsCompleted(player, needed)) return false;
  if (!canPay(player, upgrade.mineralPrice(level), upgrade.gasPrice(level))) return false;
  pay(player, upgrade.mineralPrice(level), upgrade.gasPrice(level));
  building.setUpgrading(upgrade);
  building.setProgressFramesLeft(upgrade.upgradeTime(level));
  (void)world;
  return true;
}

void stepResearch(World& world, HostUnit& building) {
  if (!building.isResearching() && !building.isUpgrading()) return;
  building.setProgressFramesLeft(building.progressFramesLeft() - 1);
  if (building.progressFramesLeft() > 0) return;
  HostPlayer& player = *building.owner();
  if (building.isResearching()) {
    player.setResearched(building.researchingTech(), true);
    building.setResearching(BWAPI::TechTypes::None);
  } else {
    player.setUpgradeLevel(building.upgradingType(), player.upgradeLevel(building.upgradingType()) + 1);
    building.setUpgrading(BWAPI::UpgradeTypes::None);
  }
  (void)world;
}

}  // namespace host::rules
