/*
 * Forwards the game's requests to C functions that the page's JavaScript library implements,
 * keeping no state of its own; C linkage leaves their names unmangled, so the linker can match
 * them.
 */
#include "app/web/web_page.hpp"

extern "C" {
// web/library_voskari.js
void voskari_page_install();
void voskari_page_persist_if_changed(const char* folder);
int voskari_page_share(const char* file, const char* download_name, const char* title, const char* text);
void voskari_page_show_error(const char* message);
int voskari_page_width();
int voskari_page_height();
double voskari_page_device_ratio();
int voskari_page_draw_at(double ratio);
double voskari_page_fixed_ratio();
void voskari_page_mark(const char* name);
}

namespace voskari {

void web_page_install() { voskari_page_install(); }
// The pointer is good only while `folder` lives, so page code that carries on after this returns
// must have copied the text.
void web_page_persist_if_changed(const std::string& folder) { voskari_page_persist_if_changed(folder.c_str()); }
bool web_page_share(const std::string& file, const std::string& download_name, const std::string& title,
                    const std::string& text) {
  // Any nonzero result counts as shared.
  return voskari_page_share(file.c_str(), download_name.c_str(), title.c_str(), text.c_str()) != 0;
}
void web_page_show_error(const std::string& message) { voskari_page_show_error(message.c_str()); }
// Asks once per dimension, since a C function returns one number; both outputs are overwritten.
void web_page_size(int& width, int& height) {
  width = voskari_page_width();
  height = voskari_page_height();
}
double web_page_device_ratio() { return voskari_page_device_ratio(); }
bool web_page_draw_at(double ratio) { return voskari_page_draw_at(ratio) != 0; }
double web_page_fixed_ratio() { return voskari_page_fixed_ratio(); }
// A literal passes straight through, without building a string.
void web_page_mark(const char* name) { voskari_page_mark(name); }

}  // namespace voskari
