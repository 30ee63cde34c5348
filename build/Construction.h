#pragma once
// Has the parent building of the add-on build it; diagnoses a refused order. (buildAt and
// buildRefinery are operations of the BuildManager.) Ids outside Machine Shop, Comsat Station,
// Control Tower and Covert Ops are ignored. Never touches the construction latch.
void buildAddon(int addonTypeId);
