#include "engine/services/share_sheet.hpp"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/services/share_panel.hpp"

namespace eng {

std::string file_url(const std::filesystem::path& absolute) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char ch : absolute.generic_string()) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                       ch == '.' || ch == '_' || ch == '~' || ch == '/';
    if (plain) {
      out += static_cast<char>(ch);
    } else {
      // The byte is unsigned, so the shift stays within the 16 digits even above 127: 0xC3 becomes
      // %C3.
      out += '%';
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out;
}

bool desktop_has_display() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

void DesktopShareSheet::share(const ShareRequest& request) {
  if (!desktop_has_display()) return;  // headless: the file is written, nothing is opened
  Scene* scene = engine_->scene();
  // The template is asked for only once its file is known to exist.
  if (!scene || !std::filesystem::exists(engine_->content().path("templates/SharePanel.json"))) return;
  GameObject* o = scene->try_instantiate(engine_->content().template_named("SharePanel"), {0, 0});
  if (!o) return;  // a full scene: the file is written all the same
  if (SharePanel* panel = o->get_component_in_children<SharePanel>())
    panel->show(request.file, request.subject, request.text);
  ++shown_;
}

}  // namespace eng
