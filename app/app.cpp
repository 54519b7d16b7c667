/*
 * Turns the arguments into an Options, hands it to the headless, windowed or web run, and returns
 * that run's exit code. An exception from parsing or from the run ends here as a message on stderr
 * and a code.
 */
#include "app/app.hpp"

#include <iostream>
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "app/error_window.hpp"
#include "app/headless.hpp"
#include "app/session.hpp"
#include "app/windowed.hpp"
#ifdef __EMSCRIPTEN__
#include "app/web/web_loop.hpp"
#endif
#include "engine/core/fields.hpp"
#include "engine/data/replay.hpp"
#include "engine/data/script.hpp"

namespace voskari {

int run_app(int argc, char** argv) {
  Options options;
  try {
    // Drops the program name; with argc 0 nothing is skipped, so the range stays empty instead of
    // starting past its end.
    options = parse_command_line(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "voskari: " << e.what() << "\n\n" << usage_text();
    return 2;
  }
  if (options.help) {
    std::cout << usage_text();
    return 0;
  }
  try {
#ifdef __EMSCRIPTEN__
    if (!options.headless) return run_web(options);
#endif
    return options.headless ? run_headless(options) : run_windowed(options);
  } catch (const UsageError& e) {
    // The specific types must stay above std::exception: UsageError derives from it, so a wider
    // handler placed first would return 1 instead of 2.
    std::cerr << "voskari: " << e.what() << "\n";
    return 2;
  } catch (const eng::ScriptError& e) {
    std::cerr << "voskari: " << e.what() << "\n";
    return 2;
  } catch (const eng::ReplayError& e) {
    std::cerr << "voskari: cannot play the replay: " << e.what() << "\n";
    return 2;
  } catch (const eng::DataError& e) {
    std::cerr << "voskari: bad data: " << e.what() << "\n";
    if (!options.headless) show_error_window(options, "bad data", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "voskari: " << e.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "voskari: stopped by an unexpected failure\n";
    return 1;
  }
}

}  // namespace voskari
