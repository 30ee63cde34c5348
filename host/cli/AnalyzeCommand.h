#pragma once

namespace host::cli {

// `brivane-host analyze MAP [--json] [--png FILE]`: runs the terrain kit's analysis on a map and
// shows the result (argv[0] is "analyze"). Returns the exit status: 0 done, 1 the map could not be
// read or the picture not written, 2 bad usage; errors are explained on stderr.
int runAnalyzeCommand(int argc, char** argv);

}  // namespace host::cli
