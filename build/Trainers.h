#pragma once
class BuildManager;

// An SCV at the home Command Center.
void trainWorker(BuildManager& manager);
// One unit at the first Barracks or Factory that can make it and has room in its queue.
void trainMarine();
void trainMedic();
void trainGhost();
void trainGoliath();
void trainVulture();
void trainSiegeTank();
