#pragma once
// Has the parent building of the add-on build it; diagnoses a refused order. (buildAt and
// buildRefinery are operations of the BuildManager.)
void buildAddon(int addonTypeId);
