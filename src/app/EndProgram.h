#pragma once

#include <functional>

namespace modHelp {

// Unloads every window and ends the process with status 0. Called again
// from a window's unload while the first call runs, it leaves the work to
// that first call.
void EndProgram();
bool isEnding();

// Tests replace the end of the process with a recorder of the exit status;
// ending() is then left set until resetEnding().
void setProcessEnd(std::function<void(int status)> end);
void resetEnding();

} // namespace modHelp
