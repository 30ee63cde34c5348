#pragma once

namespace host::cli {

// `brivane-host play`: one match of the module against a built-in opponent.
int runPlayCommand(int argc, char** argv);

}  // namespace host::cli
