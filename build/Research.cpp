#include "build/BuildManager.h"
#include "build/Production.h"

void orderResearch(BuildManager&) {}
