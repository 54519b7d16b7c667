#pragma once

namespace voskari {

// The whole program: reads the flags, runs the window or the headless loop, and turns failures into
// a message on stderr and the exit code (0 done, 1 could not run, 2 bad flag or script, 3 bad data).
int run_app(int argc, char** argv);

}  // namespace voskari
