#include "build/Trainers.h"

#include "build/BuildManager.h"

void trainWorker(BuildManager&) {}
void trainMarine() {}
void trainMedic() {}
void trainGhost() {}
void trainGoliath() {}
void trainVulture() {}
void trainSiegeTank() {}
