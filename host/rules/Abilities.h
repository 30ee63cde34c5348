#pragma once
// Techs used by units: Stim Packs, Siege Mode's neighbours, scans and the spells.
namespace host {
class World;
class HostUnit;
struct Command;
}  // namespace host

namespace host::rules {

// A use-tech order (with no target, on a unit, or at a position); false when refused.
bool useTech(World& world, HostUnit& unit, const Command& command);

}  // namespace host::rules
