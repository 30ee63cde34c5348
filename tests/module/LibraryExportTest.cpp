// The built module library as the host loads it: dlopen by path, newAIModule its only export, and a
// module that answers through the game it was given.
#include <dlfcn.h>

#include "module/BotFixture.h"

namespace {

class LoadedLibrary : public ::testing::Test {
 protected:
  LoadedLibrary() : handle(dlopen(BRIVANE_MODULE_PATH, RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedLibrary() override {
    if (handle != nullptr) dlclose(handle);
  }
  void* handle;
};

TEST_F(LoadedLibrary, ExportsNewAIModule) {
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_NE(dlsym(handle, BWAPI::kNewAIModuleSymbol), nullptr);
}

TEST_F(LoadedLibrary, ExportsNothingElseOfTheBot) {
  ASSERT_NE(handle, nullptr) << dlerror();
  const char* internal[] = {
      "_Z14createManagersv",                       // createManagers()
      "_Z9stepFramev",                             // stepFrame()
      "_Z19createBrivaneModulePN5BWAPI4GameE",     // createBrivaneModule(BWAPI::Game*)
      "_ZN5BWAPI8BroodwarE",                       // BWAPI::Broodwar
      "_ZN5BWAPI10BWAPI_initEv",                   // BWAPI::BWAPI_init()
      "_ZN4BWTA7analyzeEv",                        // BWTA::analyze()
      "strategyState",
  };
  for (const char* symbol : internal) {
    SCOPED_TRACE(symbol);
    EXPECT_EQ(dlsym(handle, symbol), nullptr);
  }
}

TEST_F(LoadedLibrary, ModuleAnswersThroughTheGameItWasGiven) {
  ASSERT_NE(handle, nullptr) << dlerror();
  auto newAIModule = reinterpret_cast<BWAPI::NewAIModuleFunction>(dlsym(handle, BWAPI::kNewAIModuleSymbol));
  ASSERT_NE(newAIModule, nullptr);
  host::Scenario s(host::openMap(16, 16));
  BWAPI::AIModule* module = newAIModule(&s.game());
  ASSERT_NE(module, nullptr);
  module->onSendText("hello");
  module->onSendText("/show bullets");
  EXPECT_EQ(s.printed(), std::vector<std::string>{"You typed 'hello'!"});
  delete module;
}

}  // namespace
