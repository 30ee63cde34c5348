#pragma once
// Loads a module library by path, as the real host loads its module, and asks it for the module.
#include <stdexcept>
#include <string>

#include <BWAPI/AIModule.h>
#include <BWAPI/Game.h>

namespace host {

class ModuleLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ModuleLibrary {
 public:
  // Opens the library; throws ModuleLoadError when it cannot be opened or has no newAIModule.
  explicit ModuleLibrary(const std::string& path);
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  // Calls the library's newAIModule with the game; throws ModuleLoadError when it returns null.
  BWAPI::AIModule* createModule(BWAPI::Game* game);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  void* handle_ = nullptr;
  BWAPI::NewAIModuleFunction factory_ = nullptr;
};

}  // namespace host
