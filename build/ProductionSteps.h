#pragma once
// The steps of the production pass, grouped by kind. `produce` (Production.cpp) calls them in the
// pass's fixed order; each step makes its own tests and ends quietly when one fails.
class BuildManager;

// Bases: a lost main rebuilt or a new base (step 1), refineries at home or at the expansion (step 10).
void produceCommandCenter(BuildManager& manager);
void produceRefinery(BuildManager& manager);

// Add-ons (steps 2, 14, 21, 23).
void produceComsatStation(BuildManager& manager);
void produceMachineShop(BuildManager& manager);
void produceControlTower(BuildManager& manager);
void produceCovertOps(BuildManager& manager);

// Units: SCVs and the army from Barracks and Factories (steps 3 to 9), Science Vessels (step 24).
void trainUnits(BuildManager& manager);
void trainScienceVessel(BuildManager& manager);

// Buildings placed by the placement searches (steps 11 to 13, 17 to 20, 22).
void produceSupplyDepot(BuildManager& manager);
void produceBarracks(BuildManager& manager);
void produceFactory(BuildManager& manager);
void produceAcademy(BuildManager& manager);
void produceEngineeringBay(BuildManager& manager);
void produceArmory(BuildManager& manager);
void produceStarport(BuildManager& manager);
void produceScienceFacility(BuildManager& manager);

// Defences: bunkers for the chokepoints (step 15), missile turrets for them and the ring (step 16).
void produceBunker(BuildManager& manager);
void produceMissileTurret(BuildManager& manager);
