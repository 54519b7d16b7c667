#pragma once
#include "app/cli.hpp"

namespace voskari {

// Runs the simulation without window or sound device with a fixed frame time of 1/fps, as fast as
// it can (or at wall-clock pace with --realtime). Returns the exit code; throws on failure.
int run_headless(const Options& options);

}  // namespace voskari
