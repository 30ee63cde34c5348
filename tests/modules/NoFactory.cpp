// A library that is not a module: it loads, but has no newAIModule.
extern "C" __attribute__((visibility("default"))) int notAModule() { return 42; }
