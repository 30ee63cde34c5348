#pragma once

namespace host::cli {

// `brivane-host batch`: many matches over maps x opponent races x strengths x seeds, one process each.
int runBatchCommand(int argc, char** argv);

}  // namespace host::cli
