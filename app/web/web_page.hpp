#pragma once
// What the game asks of the page around it (web/library_voskari.js).
#include <string>

namespace voskari {

// Sets up the page's side: resuming the sound on the first tap, the flush when the page is hidden
// or closed, the error panel.
void web_page_install();
// Writes the save folder (below an IDBFS mount) to the browser's IndexedDB, in one transaction,
// when a file in it changed since the last write. A write asked for while one is running follows
// it, so the last state always arrives.
void web_page_persist_if_changed(const std::string& folder);
// Shares the file (Web Share API, else a download named `download_name`). False if it cannot be read.
bool web_page_share(const std::string& file, const std::string& download_name, const std::string& title,
                    const std::string& text);
// Shows the reason the game stopped on the page.
void web_page_show_error(const std::string& message);
// The page's size in CSS pixels.
void web_page_size(int& width, int& height);
// The device's pixels per CSS pixel.
double web_page_device_ratio();
// Makes the canvas's drawing buffer `ratio` pixels per CSS pixel now (blank until drawn). False
// when it was that already.
bool web_page_draw_at(double ratio);
// The pixel ratio the address asks to draw at (?pixel-ratio=R), or 0 to adapt it.
double web_page_fixed_ratio();
// Notes when a part of the start ended (the page's voskari.startTimes()).
void web_page_mark(const char* name);

}  // namespace voskari
