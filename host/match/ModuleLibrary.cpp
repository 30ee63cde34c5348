#include "host/match/ModuleLibrary.h"

#include <dlfcn.h>

namespace host {

ModuleLibrary::ModuleLibrary(const std::string& path) : path_(path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    throw ModuleLoadError("cannot load the module " + path + ": " + (why != nullptr ? why : "unknown error"));
  }
  void* symbol = dlsym(handle_, BWAPI::kNewAIModuleSymbol);
  if (symbol == nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
    throw ModuleLoadError("the library " + path + " has no function " + BWAPI::kNewAIModuleSymbol +
                          ": it is not a module");
  }
  factory_ = reinterpret_cast<BWAPI::NewAIModuleFunction>(symbol);
}

ModuleLibrary::~ModuleLibrary() {
  // The module's objects may still be referenced by static destructors of the library; keeping the
  // library mapped until the process ends is what the real host does too.
  (void)handle_;
}

BWAPI::AIModule* ModuleLibrary::createModule(BWAPI::Game* game) {
  BWAPI::AIModule* module = factory_(game);
  if (module == nullptr) throw ModuleLoadError("the module " + path_ + " returned no module object");
  return module;
}

}  // namespace host
