#include "build/Production.h"

#include "build/BuildManager.h"

void produce(BuildManager&) {}
