#include "module/Startup.h"

void createManagers() {}
void* analysisThread(void*) { return nullptr; }
void stepFrame() {}
