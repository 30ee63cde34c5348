#include "build/BuildManager.h"

#include "defence/ChokeDefense.h"
#include "defence/GrupoAntiaereo.h"
#include "squads/AttackSquad.h"
#include "squads/HomeGuard.h"
#include "squads/Scouting.h"

BuildManager::BuildManager() = default;
BuildManager::~BuildManager() = default;
void BuildManager::updateBuildManager() {}
BWTA::Region* BuildManager::findExpansionRegion() { return nullptr; }
