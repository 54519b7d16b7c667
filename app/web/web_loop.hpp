#pragma once
// The browser's game loop (the web build only): the same session as the desktop's window, with
// each frame run from the browser's animation frame instead of a loop of its own.
#include "app/cli.hpp"

namespace voskari {

// Starts the game in the page's canvas and returns at once; the browser then calls the frames.
// Throws as run_windowed does when the game cannot start.
int run_web(const Options& options);

}  // namespace voskari
