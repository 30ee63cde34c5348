#pragma once
// The host waits, between frames, for threads that the module started during its callbacks, so that
// a worker thread's timing (the terrain analysis) can never change a match.

namespace host {

// Number of threads of this process right now.
int processThreadCount();

// Waits until the process is back to `baseline` threads or `timeoutSeconds` pass; returns false on
// timeout (a module thread that never ends).
bool waitForThreadsToEnd(int baseline, double timeoutSeconds);

}  // namespace host
