#pragma once
class BuildManager;

// Every 24 frames: turns owned against wanted into orders, then the research orders.
void produce(BuildManager& manager);
// The sixteen research and upgrade orders.
void orderResearch(BuildManager& manager);
