#include "build/Production.h"

#include "build/BuildManager.h"
#include "build/ProductionSteps.h"

// The order matters: a build order raises the construction latch, which idles every later step that
// wants it clear, so the steps earlier in this list get the one build order of a pass first.
void produce(BuildManager& manager) {
  produceCommandCenter(manager);
  produceComsatStation(manager);
  trainUnits(manager);
  produceRefinery(manager);
  produceSupplyDepot(manager);
  produceBarracks(manager);
  produceFactory(manager);
  produceMachineShop(manager);
  produceBunker(manager);
  produceMissileTurret(manager);
  produceAcademy(manager);
  produceEngineeringBay(manager);
  produceArmory(manager);
  produceStarport(manager);
  produceControlTower(manager);
  produceScienceFacility(manager);
  produceCovertOps(manager);
  trainScienceVessel(manager);
  orderResearch(manager);
}
