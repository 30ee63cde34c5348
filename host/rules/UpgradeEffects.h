#pragma once
// Which of the upgrade table's effects the unit's owner has researched for the unit's type: the
// weapons, energy and sight rules ask here, so each effect is read from the one table.
#include <BWAPI/UpgradeType.h>

namespace host {
class HostUnit;
}  // namespace host

namespace host::rules {

// Whether the owner has an upgrade of this effect for the unit's own type; when it has, the upgrade's
// amount is added to `*amount` (when given). False for a unit without an owner.
bool hasUpgradeEffect(const HostUnit& unit, BWAPI::UpgradeEffect effect, int* amount = nullptr);

}  // namespace host::rules
