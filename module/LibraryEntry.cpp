// The shared library's entry: the loader runs libraryEntry when the library is mapped (standing in
// for the process-attach call of the original platform), and the host looks up newAIModule.
#include "module/NewAIModule.h"

namespace {

__attribute__((constructor)) void libraryEntry() { BWAPI::BWAPI_init(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) BWAPI::AIModule* newAIModule(BWAPI::Game* game) {
  return createBrivaneModule(game);
}
