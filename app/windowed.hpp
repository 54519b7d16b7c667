#pragma once
#include "app/cli.hpp"

namespace voskari {

// Opens the window on the scene and runs until it is closed, or until --seconds / --frames have
// passed (taking the --screenshot then). Real frame times; the sound device when there is one.
// Returns the exit code; throws on failure (RunError when no window can be opened).
int run_windowed(const Options& options);

}  // namespace voskari
