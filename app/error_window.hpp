#pragma once
// When the window run cannot start (bad data, most often), the player who launched it from a
// desktop sees no terminal: the message is shown in a window of its own instead of the game
// vanishing. Standard error gets it too.
#include <filesystem>
#include <string>

#include "app/cli.hpp"

namespace voskari {

// Opens a window with `title` and `message` (wrapped to the window) and waits until it is closed,
// Escape or Enter is pressed, or --seconds have passed (then --screenshot is written, as for the
// game). Fonts come from the content folder, else the system's DejaVu fonts; with no font and no
// display it falls back to the desktop's message box, and with no display at all it does nothing.
void show_error_window(const Options& options, const std::string& title, const std::string& message);

// The message's lines wrapped at `columns` characters (breaking at spaces, long words cut).
std::string wrap_lines(const std::string& message, size_t columns);

}  // namespace voskari
